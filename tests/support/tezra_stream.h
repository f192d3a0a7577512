#pragma once

#include <stdexcept>
#include <string>

#include "support/tezra_layout.h"
#include "support/tezra_reader.h"

// The second half of the Tezra reader: from data bits to data.

namespace glyphor::test {

// Ends the reading; ReadTezra reports the complaint.
inline void RequireOfTezra(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// `bits` holds a '0' or '1' for every data bit of the symbol.
void ParseTezraStream(const std::string& bits, const TezraVersion& version, TezraReading& reading);

}  // namespace glyphor::test
