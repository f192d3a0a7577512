#pragma once

#include <string>

#include "control/properties.h"
#include "host/control.h"
#include "support/random_data.h"

namespace glyphor::test {

// The code types that have an encoder are those below this.
constexpr int kCodeTypeCount = kAztec;

// Data of the kind that the control's code type and model take, which mostly fit.
std::string SuitableData(const Control& control, RandomData& random);

// Gives the control a symbol of that code type, with a text and a small picture, if its other settings are sound.
void ShowSample(const Control& control, int codeType, RandomData& random);

}  // namespace glyphor::test
