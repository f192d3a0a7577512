#pragma once

#include "symbology/pdf417/codewords.h"

namespace glyphor::pdf417 {

// Appends `count` Reed-Solomon codewords, at most 512, over GF(929) (ISO/IEC 15438). There must be room for them.
void AddPdf417Ecc(Codewords& codewords, int count);

}  // namespace glyphor::pdf417
