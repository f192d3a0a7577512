/*
 * Runs the shared generator on a request and reads each symbol back at once, because the next one
 * is written into the same static block. Each call sets the model, level and other options anew,
 * so none carries over from the call before.
 */
#pragma once

#include <string>
#include <vector>

#include "support/repeated.h"
#include "support/tezra_reader.h"
#include "symbology/tezra/tezra_generator.h"

namespace glyphor::test {

struct TezraRequest {
    int model = 1;
    int level = 0;
    int version = 0;
    int total = 1;
    int codePage = 932;
    bool atMark = false;
    bool compress = false;
    bool drawnWhole = false;  // otherwise each symbol of a series makes its own split
};

struct TezraSymbols {
    Status status = Status::Ok;  // the first failure
    std::vector<TezraReading> readings;
    std::vector<int> rangeEnds;
    PackedModuleMatrix last;  // valid until the next call

    // A refusal gives a text unlike the data, so a test that compares the two needs no separate
    // check of the status.
    std::string Data() const { return status == Status::Ok ? JoinTezra(readings) : "(refused)"; }
};

inline TezraSymbols MakeTezra(std::string_view data, const TezraRequest& request = {}) {
    static std::vector<uint8_t> block(kSymbolBlockSize);
    CTezragen& generator = theTezragen;
    generator.SetModel(request.model);
    generator.SetEccLevel(request.level);
    generator.CodePage = request.codePage;
    generator.AtMark = request.atMark;
    generator.DrawnWhole = request.drawnWhole;
    const auto method = request.compress ? CTezragen::Method::Compress : CTezragen::Method::Text;

    TezraSymbols symbols;
    for (int index = 1; index <= request.total; ++index) {
        generator.SetStructuredAppend(index, request.total);
        // For a series of three, drawnWhole clears the flag once and the later symbols go on from
        // the first one's split. Otherwise it is cleared three times.
        if (index == 1 || !request.drawnWhole) generator.SplitDone = false;
        symbols.status = generator.Encode(method, data, block, request.version);
        if (symbols.status != Status::Ok) break;
        symbols.rangeEnds.push_back(generator.RangeEnd);
        symbols.last = {block, generator.Rows, generator.Cols};
        symbols.readings.push_back(ReadTezra(symbols.last));
    }
    return symbols;
}

}  // namespace glyphor::test
