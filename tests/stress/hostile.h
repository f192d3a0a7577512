#pragma once

#include <functional>
#include <string>

#include "host/control.h"
#include "support/random_data.h"

// What no careful host would hand the control.

namespace glyphor::test {

// Mostly at or just beyond the end of some property's range.
int ExtremeShort(RandomData& random);
int ExtremeLong(RandomData& random);

// Of any type, though mostly an ExtremeShort.
Value HostileValue(RandomData& random);

// Empty, very long, or thick with zero bytes, line ends and escapes.
std::string HostileData(RandomData& random);

// With bytes changed, added or cut off.
std::string Damaged(std::string bytes, RandomData& random);

// The control may refuse anything, but not for want of memory or by an exception that it did not mean.
void AllowRefusal(const std::function<void()>& work);

// Short enough for a journal.
std::string Describe(const Value& value);

}  // namespace glyphor::test
