#pragma once

#include <optional>
#include <string>

#include "host/control.h"

namespace glyphor::test {

// The bytes that the control holds as its data.
std::string DataOf(const Control& control);

// What ReadBack must give for the control's symbol, worked out from its data and settings by the rules that users
// are told. Nothing where no reader knows the symbol, or where the data use an escape that readers do not pass on.
std::optional<std::string> MeaningOf(const Control& control);

}  // namespace glyphor::test
