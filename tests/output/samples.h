#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "control/properties.h"
#include "host/pictures.h"
#include "support/image_geometry.h"
#include "support/tezra_reader.h"

// A symbol of every code type and model, and how to read each back from its picture.

namespace glyphor::test {

constexpr ImageScale kScale{.module = 4, .quietZone = 5};
constexpr int kRowHeight = 4;  // the default of PDF417XYratio

// A control whose dots are the screen's pixels, kScale to the module.
Control OnScreen(int codeType, const Settings& settings = {});

// Besides the outside reader's formats: for the codes that have no reader, which read as narrow and wide bars
// (N, W) and spaces (n, w); and for Tezra.
constexpr std::string_view kBarsAndSpaces = "bars and spaces";
constexpr std::string_view kTezraFormat = "Tezra";

// What the picture says. A composite says the data of its linear component, a '|' and those of its 2D component;
// it must be upright, as must Tezra, MaxiCode and the codes without a reader.
std::string ScanPicture(const Image& image, int codeType, std::string_view format);
TezraReading ReadTezraIn(const Image& image);

struct Sample {
    std::string name;
    int codeType;
    Settings settings;
    std::string data;
    std::string_view format;
    std::string scanned = data;

    Control Make() const;
    std::string Scan(const Image& image) const { return ScanPicture(image, codeType, format); }
};

// The model is a value of RssModel or CompositeModel. Both show a GTIN that ends in 123459, if they can.
Sample DataBarSample(int model);
Sample CompositeSample(int model);

const std::vector<Sample>& AllSamples();

}  // namespace glyphor::test
