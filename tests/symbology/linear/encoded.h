/*
 * Runs the linear encoder once and keeps its status, elements and text for the tests. ReadAs draws
 * the elements and scans them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/linear_symbols.h"
#include "support/reader.h"
#include "symbology/linear/linear_encoder.h"

namespace glyphor::test {

using Id = LinearEncoderId;

struct Encoded {
    Encoded(Id id, std::string_view data, const LinearOptions& options = {}) : elements(2048) {
        HriText hriText;
        const LinearResult result = EncodeLinear(data, id, options, elements, hriText);
        status = result.status;
        // Cuts the 2048 places down to those used; a failure leaves none.
        elements.resize(result.elementCount);
        text = hriText.view();
    }

    Reading ReadAs(std::string_view format) const {
        // These formats tell only narrow from wide.
        const bool hasRatio = format == "Codabar" || format == "ITF" || format == "Code39Std";
        return Read(ImageOfElements(elements, hasRatio ? 3 : 2), format);
    }

    Status status;
    std::vector<uint8_t> elements;
    std::string text;
};

}  // namespace glyphor::test
