/*
 * Holds, in one table row per linear component, what a composite needs to know about it.
 */
#include "symbology/databar/composite_model.h"

#include <algorithm>
#include <array>

namespace glyphor {
namespace {

using enum LinearEncoderId;

constexpr std::array<CompositeTraits, 12> kTraits = {{
    {None, 4, 4, 4},    // Omnidirectional
    {None, 4, 4, 4},    // Truncated
    {None, 2, -1, -1},  // Stacked
    {None, 2, -1, -1},  // Stacked Omnidirectional
    {None, 3, -1, 9},   // Limited
    {None, 4, -2, -2},  // Expanded
    {None, 4, -2, -2},  // Expanded Stacked
    {Ean13, 4, 3, 3},
    {Ean8, 3, 4, 14},
    {UpcA, 4, 3, 3},
    {UpcE, 2, 3, 3},
    {Ean128C, 4, 0, 0},
}};

}  // namespace

const CompositeTraits& GetCompositeTraits(int model) {
    // Models 1 and 2 share row 0. The clamp also serves a valid model: 25 gives 24 / 2 = 12, which
    // is past the last row, 11.
    return kTraits[std::clamp((model - 1) / 2, 0, int(kTraits.size()) - 1)];
}

}  // namespace glyphor
