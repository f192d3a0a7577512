#pragma once

// A fuzzer's first inputs: the cases of the tests' tables, turned into the bytes from which FuzzedDataProvider
// gives back the same options and data.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glyphor::fuzz {

// Takes the values in the order in which the fuzzer consumes them. FuzzedDataProvider takes integers from the
// end of its input, most significant byte first, and the remaining bytes from the front.
class SeedInput {
public:
    SeedInput& InRange(int64_t low, int64_t high, int64_t value) {
        const auto range = uint64_t(high - low), offset = uint64_t(value - low);
        int bytes = 0;
        while (bytes < 8 && range >> 8 * bytes) ++bytes;
        while (bytes > 0) end_.push_back(uint8_t(offset >> 8 * --bytes));
        return *this;
    }
    SeedInput& Bool(bool value) { return InRange(0, 255, value); }
    SeedInput& Pick(size_t index, size_t count) { return InRange(0, int64_t(count) - 1, int64_t(index)); }
    SeedInput& Int16(int16_t value) { return InRange(INT16_MIN, INT16_MAX, value); }
    // As glyphor::Option in options.h takes it: an ordinary value, not a hostile one.
    SeedInput& Option(int low, int high, int value) { return InRange(0, 15, 0).InRange(low, high, value); }

    // The whole input, with `data` as the bytes that remain.
    std::string Bytes(std::string_view data) const { return std::string(data).append(end_.rbegin(), end_.rend()); }

private:
    std::vector<uint8_t> end_;
};

// For LLVMFuzzerInitialize: writes each input into the first corpus folder on the command line, as a file
// named after its content, so that each is written once however often the fuzzer starts.
void WriteSeeds(int argc, char** argv, const std::vector<std::string>& inputs);

}  // namespace glyphor::fuzz
