#pragma once

#include "framework/property_page.h"

namespace glyphor {

// The page "General".
class CGlyphorPropPage final : public COlePropertyPage {
public:
    CGlyphorPropPage();
};

}  // namespace glyphor
