#pragma once

#include <string_view>

#include "symbology/common/hri_text.h"
#include "symbology/common/status.h"
#include "symbology/common/symbol.h"
#include "symbology/pdf417/pdf417_encoder.h"

namespace glyphor {

struct CompositeOptions {
    int model = 1;            // see composite_model.h
    int segmentsPerRow = 4;   // of DataBar Expanded Stacked
    int eccSetting = 0;       // of a CC-C
    Pdf417OptionWord layout;  // of a CC-C; the other components only check the row height
};

// Makes a GS1 Composite symbol (ISO/IEC 24723) and writes it to `out` as a CompositeSymbolBlock. The data are those
// of the linear component, a carriage return with or without a line feed, and the 2D component's element strings.
//
// `size` is that of the 2D component. Without a symbol it is 0 and the block is empty; data that still lack a
// component are no failure. `text` becomes the texts of the components that could be made, with CR LF between.
Status EncodeComposite(std::string_view data, const CompositeOptions& options, SymbolBlock out, SymbolSizeWord& size,
                       HriText& text);

}  // namespace glyphor
