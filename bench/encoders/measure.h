#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/random_data.h"
#include "symbology/common/status.h"
#include "symbology/common/symbol.h"

namespace glyphor::bench {

// Defining one at namespace scope adds a row to the table.
struct Measurement {
    using MakeInput = std::function<std::string(test::RandomData&)>;
    using Encode = std::function<Status(std::string_view data, SymbolBlock out)>;

    Measurement(const char* name, double targetMicroseconds, MakeInput makeInput, Encode encode);
};

}  // namespace glyphor::bench
