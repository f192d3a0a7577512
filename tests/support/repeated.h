#pragma once

#include <string>
#include <string_view>

namespace glyphor::test {

inline std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

// The last repetition is cut short.
inline std::string RepeatedToLength(std::string_view text, size_t length) {
    return Repeated(text, int(length / text.size()) + 1).substr(0, length);
}

}  // namespace glyphor::test
