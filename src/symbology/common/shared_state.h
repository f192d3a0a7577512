#pragma once

#include <mutex>

namespace glyphor {

// Guards all that controls on different threads share: theQRgen, theTezragen and DefaultFaceName.
inline std::mutex theSharedStateLock;

}  // namespace glyphor
