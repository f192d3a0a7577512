#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/container.h"

namespace glyphor::test {

// The size of the host's surface, and where on it the symbol is wanted.
struct Placement {
    POINT corner{0, 0};
    SIZE size{200, 200};
};

// A way out of the control. It throws when a call fails, and lets go of what it gets.
struct Output {
    std::string name;
    std::function<void(const Control&, const Placement&)> take;
    // The pixels of the bitmap that it hands out. A host that asks for many must bear their time and memory.
    std::function<double(const Control&)> pixels = [](const Control&) { return 0; };

    bool IsAffordable(const Control& control) const { return pixels(control) <= 2e6; }
};

const std::vector<Output>& EveryOutput();

// Shows the embedded control in its window, and has that painted at once.
void PaintWindow(const Control& control, Container& container);

}  // namespace glyphor::test
