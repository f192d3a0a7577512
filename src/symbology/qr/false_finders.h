#pragma once

#include "symbology/common/mask_penalty.h"

namespace glyphor::qr {

// 40 points wherever a line looks like a cut through a finder pattern of any scale n: runs of n, n, 3n, n and n
// modules, dark first, with 4n light modules before or behind them. The quiet zone is light.
int FalseFinderPenalty(LineBundle bundle);

}  // namespace glyphor::qr
