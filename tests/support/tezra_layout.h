#pragma once

#include <array>
#include <string>
#include <vector>

// The Tezra format as the test reader knows it, kept apart from the encoder on purpose. See docs/tezra.md.

namespace glyphor::test {

struct TezraVersion {
    std::string name;  // "1" to "61", "R1" to "R15"
    int number = 0;
    int rows = 0;
    int columns = 0;
    std::array<int, 4> countWidths{};    // numeric, alphanumeric, byte, double-byte
    std::array<int, 5> dataCodewords{};  // by level; 0 where the level does not exist
    std::array<int, 5> blocks{};

    bool HasInformation() const { return rows == columns ? number >= 11 : number >= 9; }
};

const std::vector<TezraVersion>& TezraVersions();

// Where the rings lie along a side of 31 modules or more.
const std::vector<int>& TezraRingCentres(int side);

// A row of characters for each row of modules: '#' dark, '.' light, and ' ' where the codewords go.
using TezraPicture = std::vector<std::string>;

// The function modules. Level and mask matter only in the versions that have format information.
TezraPicture TezraFunctionModules(const TezraVersion& version, int level, int mask);

bool TezraMaskInverts(int mask, int row, int column);

}  // namespace glyphor::test
