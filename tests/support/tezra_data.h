#pragma once

#include <string>
#include <string_view>

#include "support/random_data.h"

namespace glyphor::test {

// Text thick with what can go wrong in Tezra: escapes, phrases, and pairs whose trail bytes look like either.
std::string AwkwardTezraData(RandomData& random, int pieces);

// What data stand for with AtMark on.
std::string WithoutTezraEscapes(std::string_view data, int codePage);

}  // namespace glyphor::test
