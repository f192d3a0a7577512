#pragma once

#include <map>
#include <string>

#include "host/container.h"
#include "stress/journal.h"
#include "stress/outputs.h"
#include "support/random_data.h"

namespace glyphor::test {

// How many symbols of each code type have been read back.
using Tally = std::map<int, int>;

// A host that does anything to one control, in an order that the seed decides.
class Driver {
public:
    Driver(uint32_t seed, Container& container, Tally& tally);
    ~Driver();

    // Throws if the control has misbehaved; Steps() then says how it came about.
    void Step();
    std::string Steps() const { return journal_.Text(); }

private:
    void Attempt(const std::string& step, const std::function<void()>& work);
    void Write(const std::string& name, const Value& value);
    void WriteData(const std::string& data);

    void ChooseSymbology();
    void WriteAnyProperty();
    void WriteExtremeSizes();
    void ReadEveryProperty();
    void LoadHostileBag();
    void LoadDamagedStream();
    void LoadResealedStream();
    void Resize();
    void Paint();
    void TakeOutput();
    void Judge();

    Journal journal_;
    RandomData random_;
    Container& container_;
    Tally& tally_;
    Control control_;
    std::string lastJudged_;
};

}  // namespace glyphor::test
