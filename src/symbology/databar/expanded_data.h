#pragma once

#include <string_view>

#include "symbology/common/hri_text.h"
#include "symbology/common/status.h"
#include "symbology/databar/expanded_symbol.h"

namespace glyphor::databar {

// Turns element strings into the padded words of an Expanded symbol with rows of `segmentsPerRow` characters.
// Replaces `text` unless the status is BadData.
Status EncodeDataBarExpandedData(std::string_view data, int segmentsPerRow, bool linkage, DataWords& words,
                                 HriText& text);

}  // namespace glyphor::databar
