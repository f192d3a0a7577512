/*
 * Turns each Measurement into a Google Benchmark and prints the results as rows of the table. The
 * constructors register their benchmarks during static initialization, so main finds them all in
 * place and only has to run them. Run does the timing, and TableReporter sets each time against
 * its target. The replaced operator new counts allocations for the whole program, from which Run
 * tells whether an encoder used the heap.
 */
#include "encoders/measure.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "table.h"

namespace glyphor::bench {
namespace {

// Constant initialization sets this before any constructor runs, so allocations made during static
// initialization are counted properly. It is not atomic and relies on one thread allocating.
size_t allocations = 0;

void Run(benchmark::State& state, const Measurement::MakeInput& makeInput, const Measurement::Encode& encode) {
    test::RandomData random;
    std::vector<std::string> inputs(kInputCount);
    for (std::string& input : inputs) input = makeInput(random);
    std::vector<uint8_t> block(kSymbolBlockSize);

    // Read after the inputs and the block have been allocated, so that only what happens in the
    // loop shows up.
    const size_t allocationsBefore = allocations;
    size_t turn = 0;
    for (auto _ : state) {
        // One refused input ends the run, since a quick refusal would otherwise pass for a quick
        // encoding.
        if (encode(inputs[turn++ % kInputCount], block) == Status::Ok) continue;
        state.SkipWithError("an input was refused");
        break;
    }
    const bool usedHeap = allocations != allocationsBefore;
    state.SetLabel(usedHeap ? "uses the heap" : "");
}

class TableReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            PrintRow(run.run_name.function_name, run.GetAdjustedCPUTime(), run.counters.at("target"),
                     run.error_message + run.report_label);
        }
    }
};

}  // namespace

Measurement::Measurement(const char* name, double targetMicroseconds, MakeInput makeInput, Encode encode) {
    // Captured by copy, because the benchmark runs long after this constructor has returned.
    const auto measure = [=](benchmark::State& state) {
        Run(state, makeInput, encode);
        state.counters["target"] = targetMicroseconds;
    };
    benchmark::RegisterBenchmark(name, measure)->Unit(benchmark::kMicrosecond);
}

}  // namespace glyphor::bench

[[gnu::noinline]] void* operator new(size_t size) {
    ++glyphor::bench::allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The compiler may call the sized form instead, so it too must release with free what operator new
// took from malloc.
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    glyphor::bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
