#pragma once

#include "symbology/databar/databar_block.h"
#include "symbology/linear/linear_encoder.h"
#include "symbology/pdf417/pdf417_encoder.h"

// The values of CompositeModel run through twelve linear components, each first with a CC-A and then with a CC-B.
// The last is EAN-128 with a CC-C.

namespace glyphor {

constexpr int kCompositeModelCount = 25;

constexpr bool IsCompositeModel(int model) {
    return InRange(model, 1, kCompositeModelCount);
}

enum class LinearFamily { DataBar, EanUpc, Ean128 };

constexpr LinearFamily GetCompositeFamily(int model) {
    if (model <= 14) return LinearFamily::DataBar;
    return model <= 22 ? LinearFamily::EanUpc : LinearFamily::Ean128;
}

// For the DataBar family.
constexpr DataBarModel GetCompositeDataBarType(int model) {
    return DataBarModel((model - 1) / 2 + 1);
}

constexpr Pdf417Model GetCompositeComponent(int model) {
    if (model == kCompositeModelCount) return Pdf417Model::CcC;
    return model % 2 != 0 ? Pdf417Model::CcA : Pdf417Model::CcB;
}

// What goes with a linear component (ISO/IEC 24723).
struct CompositeTraits {
    LinearEncoderId encoder;  // None for DataBar
    int columns;              // of a CC-A or CC-B
    int offsetUnderCcA;       // see CompositeLayout::leftOffset; EAN-128 is centred instead
    int offsetUnderCcB;
};

// A model that does not exist gets those of the nearest one.
const CompositeTraits& GetCompositeTraits(int model);

}  // namespace glyphor
