#pragma once

#include <string>

#include "host/control.h"

namespace glyphor::test {

// How many symbols the control shows: more than one for a series drawn whole.
int SymbolCount(const Control& control);

// Whether a QR Code may use the Korean, Traditional Chinese or Thai mode, which the outside reader does not know.
bool MayHavePrivateModes(const Control& control);

// What readers make of the control's ImageData, which no look can spoil. The symbols of a series are joined, and the
// components of a composite have a carriage return between them.
std::string ReadBack(const Control& control);

}  // namespace glyphor::test
