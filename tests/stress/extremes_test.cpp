/*
 * Takes controls to chosen limits of size and position rather than random ones. Each case loads
 * its settings into a new control, makes sure that there is a symbol, paints it and then tries
 * every affordable output, with the journal and the memory limit watching. A second test pins down
 * the exact pitch at which DrawQrImage begins to refuse.
 */
#include <gtest/gtest.h>

#include "control/properties.h"
#include "host/pictures.h"
#include "host/stores.h"
#include "stress/gauges.h"
#include "stress/hostile.h"
#include "stress/journal.h"
#include "stress/outputs.h"

namespace glyphor::test {
namespace {

struct Case {
    const char* name;
    Settings keys;
    // Left out by the cases whose settings alone are extreme.
    Placement at = {};
};

Settings MaxiCodeOf(int unit, int pitch) {
    return {{"CodeType", kMaxiCode}, {"MaxiCodeMode", 3}, {"Unit", unit}, {"CellPitch", pitch}};
}

void TakeEveryOutput(const Case& extreme, Container& container) {
    Journal journal(extreme.name);
    const Control control;
    container.Embed(control);
    Require(LoadKeys(control, extreme.keys), "Load");
    // Without a symbol the outputs would have nothing extreme to draw, and the case would pass for
    // no reason.
    ASSERT_NE(control.Text("ImageData"), "");
    PaintWindow(control, container);
    for (const Output& output : EveryOutput()) {
        journal.Note(output.name);
        // Each output may refuse on its own, and the ones after it are still tried.
        if (output.IsAffordable(control)) AllowRefusal([&] { output.take(control, extreme.at); });
    }
    container.Dismiss(control);
}

TEST(Extremes, GoThroughEveryOutput) {
    const Case kCases[] = {
        {"a bull's-eye of 400 metres", MaxiCodeOf(1, 2'000)},
        {"the largest bull's-eye that is drawn", MaxiCodeOf(1, 98)},
        {"a GIF of 62,000 pixels a side", {{"CellPitch", 2'000}}},
        {"a user's font of eight metres",
         {{"CodeType", kCode39}, {"Unit", 96}, {"ChrDisplay", 3}, {"FontSize", 32'767}}},
        {"the same by its character height",
         {{"CodeType", kCode39}, {"Unit", 96}, {"ChrDisplay", 3}, {"FontSize", -32'767}}},
        {"a text that grows with its bars",
         {{"CodeType", kDataBar}, {"Value", "01123456789"}, {"Unit", 96}, {"CellPitch", 2'000}}},
        {"bounds wider than 32 bits", {}, {{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}}},
    };
    const auto container = MakeObject<Container>();
    for (const Case& extreme : kCases) {
        // A case that throws is reported by its name and the remaining cases still run.
        EXPECT_NO_THROW(ForbidHugeAllocations([&] { TakeEveryOutput(extreme, *container.Get()); })) << extreme.name;
    }
}

TEST(Extremes, APictureBeyondAHundredMetresIsRefusedByDrawQrImage) {
    // The two sides of the limit: a pitch of 98 is drawn with status 0, and 99 gives -5. The case
    // above of the largest bull's-eye uses the same 98, so the two belong together.
    for (const auto& [pitch, status] : {std::pair{98, 0}, {99, -5}}) {
        const Control control;
        LoadKeys(control, MaxiCodeOf(1, pitch));
        Render({1, 1}, [&](HDC dc) { control.Call("DrawQrImage", {Value::Handle(dc), 0, 0}); });
        EXPECT_EQ(control.Status(), status) << control.Real("ImageWidth") << " mm";
    }
}

}  // namespace
}  // namespace glyphor::test
