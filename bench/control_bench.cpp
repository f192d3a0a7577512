// The control through COM. Google Benchmark is not packaged for Windows, so this keeps its own time.

#include <algorithm>
#include <chrono>
#include <vector>

#include "host/container.h"
#include "host/pictures.h"
#include "host/printer.h"
#include "support/random_data.h"
#include "symbology/linear/linear_encoder.h"
#include "table.h"

namespace glyphor::bench {
namespace {

using test::Control;
using test::Value;

// Microseconds for one call of `work(turn)`, in the best of several rounds.
double Time(int callsPerRound, auto work) {
    constexpr int kRounds = 7;
    // An hour is only a starting value for the minimum, far above what a round is expected to
    // take.
    std::chrono::duration<double, std::micro> best = std::chrono::hours(1);
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        // The turn wraps at kInputCount, so it can index the inputs directly: 100,000 calls go
        // through the 256 of them about 390 times.
        for (int call = 0; call < callsPerRound; ++call) work(call % kInputCount);
        // The type is spelled out because the clock's own duration differs from `best`, and
        // std::min could not deduce one type for both. The difference is converted to microseconds
        // in a double.
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count() / callsPerRound;
}

std::vector<std::string> Urls() {
    test::RandomData random;
    std::vector<std::string> urls(kInputCount);
    // 20 characters of prefix, 6 letters and 4 digits make the 30 bytes that the rows' names
    // state.
    for (std::string& url : urls) url = "https://example.com/" + random.From(test::kLowerCase, 6) + random.Digits(4);
    return urls;
}

// As a compiled host writes: by number, with a string that it has at hand.
auto DataWriter(const Control& control, const std::vector<std::string>& data) {
    // The identifier is looked up and the strings are converted here, once, so neither is part of
    // the timed call. The control is held by reference and must outlive the returned function.
    return [&control, id = control.IdOf("InputData"), values = std::vector<Value>(data.begin(), data.end())](int turn) {
        // Automation wants the new value of a property put passed as an argument named
        // DISPID_PROPERTYPUT.
        DISPID newValue = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{const_cast<Variant*>(&values[turn].Get()), &newValue, 1, 1};
        test::Require(control->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &parameters, nullptr, nullptr, nullptr),
                      "InputData");
    };
}

// With the quickest encoder, so that the difference is not lost in the noise.
double WriteBeyondEncoding(const std::vector<std::string>& urls) {
    const Control control({{"CodeType", 10}, {"OptCODE128", 1}});
    // The block and the text are reused by all the calls, so setting them up is not counted as
    // encoding.
    std::vector<uint8_t> block(kSymbolBlockSize);
    HriText text;
    const auto encode = [&](int turn) { EncodeLinear(urls[turn], LinearEncoderId::Code128B, {}, block, text); };
    // The same URLs are timed through the control and straight through the encoder: 1.5
    // microseconds against 0.5 would give 1.0. Noise in either figure goes into the difference.
    return Time(100'000, DataWriter(control, urls)) - Time(100'000, encode);
}

double WritePng(const std::vector<std::string>& urls) {
    const Control control({{"QuietZone", 1}});
    const auto write = DataWriter(control, urls);
    const test::TemporaryFile file;
    return Time(kInputCount, [&](int turn) {
        // The data change before each file, so the time covers the write, the encoding and the
        // picture together.
        write(turn);
        // A result of 0 counts as failure. Nothing here catches the exception, so the program ends
        // rather than print a figure for files that were not made.
        if (control.Call("CreateQrMetaFile", {0, file.Path(), test::kPng}) == 0) throw std::runtime_error("no file");
    });
}

double Repaint(const std::vector<std::string>& urls) {
    const Control control;
    const auto container = MakeObject<test::Container>();
    container->Embed(control);
    control.As<IOleObject>()->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, nullptr);
    // The handle is asked for only after the control has been embedded and shown. It arrives as a
    // number, which LongToHandle widens to the size of a pointer.
    const auto window = HWND(LongToHandle(control.Number("hWnd")));
    const auto write = DataWriter(control, urls);
    const double time = Time(kInputCount, [&](int turn) {
        write(turn);
        // No message loop runs here. UpdateWindow has a pending paint handled before it returns,
        // which puts the painting inside the timed call.
        UpdateWindow(window);
        container->TakeCalls();
    });
    container->Dismiss(control);
    return time;
}

}  // namespace
}  // namespace glyphor::bench

int main() {
    using namespace glyphor::bench;
    // COM must be ready on this thread before the first control is created.
    if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
    glyphor::test::InstallPrinter();
    const std::vector<std::string> urls = Urls();
    PrintRow("Control: a write of the data, beyond its encoding", WriteBeyondEncoding(urls), 1);
    PrintRow("Control: a 30-byte URL to a PNG file of 1,550 pixels", WritePng(urls), 4000);
    PrintRow("Control: a write and repaint of a 30-byte QR Code", Repaint(urls), 3000);
    // The temporary is destroyed at the end of its statement, so each call covers both creation
    // and release.
    PrintRow("Control: creating and releasing one", Time(kInputCount, [](int) { Control(); }), 1000);
}
