#pragma once

#include <string_view>

#include "symbology/linear/element_writer.h"
#include "symbology/linear/linear_encoder.h"

namespace glyphor::linear {

struct Request {
    std::string_view data;
    LinearEncoderId id;
    LinearOptions options;
};

// Starts with no elements and an empty text. A bad option is reported before a bad length, and that before a bad
// character.
using Encoder = Status(const Request& request, ElementWriter& elements, HriText& text);

Encoder EncodeEanUpc;
Encoder EncodeUpcE;
Encoder EncodeNw7;
Encoder EncodeItf;
Encoder EncodeStf;
Encoder EncodeCode39;
Encoder EncodeCode93;
Encoder EncodeCode128;
Encoder EncodeMsi;
Encoder EncodeCode11;
Encoder EncodePlessey;

}  // namespace glyphor::linear
