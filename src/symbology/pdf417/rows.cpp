/*
 * Turns codewords into the packed modules of each row. MakePdf417Rows slices the codewords by row,
 * and one of two functions frames each slice, either with start, stop and indicator patterns or
 * with address patterns. Both write through one RowWriter, which gathers modules in a 64-bit word
 * and moves on through the output as it stores bytes. EndRow must follow each row, since it adds
 * the closing bar and flushes what is pending.
 */
#include "symbology/pdf417/rows.h"

#include <algorithm>
#include <array>
#include <utility>

#include "symbology/pdf417/patterns.h"

namespace glyphor::pdf417 {
namespace {

class RowWriter {
public:
    explicit RowWriter(SymbolBlock out) : out_(out) {}

    // The first module goes to the lowest bit. Between calls fewer than 32 modules are pending, so
    // another 17 still fit in the word.
    void PutPdf417Elements(Pattern pattern, int modules) {
        pending_ |= uint64_t{pattern} << pendingModules_;
        pendingModules_ += modules;
        width_ += modules;
        if (pendingModules_ >= 32) StoreBytes(4);
    }

    void PutCodewords(const Cluster& cluster, std::span<const Codeword> codewords) {
        for (const Codeword codeword : codewords) PutPdf417Elements(cluster[codeword], kCodewordModules);
    }

    // Adds the closing bar. Returns the row's width in modules.
    int EndRow() {
        PutPdf417Elements(1, 1);
        StoreBytes(PackedModuleMatrix::RowBytes(pendingModules_));
        // A last byte that is only partly filled would leave the count below zero.
        pendingModules_ = 0;
        return std::exchange(width_, 0);
    }

    // Each store has moved out_ on, so its first byte is the one behind the last row.
    void EndMatrix() { out_[0] = 0; }

private:
    void StoreBytes(int count) {
        for (int i = 0; i < count; ++i) out_[i] = uint8_t(pending_ >> 8 * i);
        out_ = out_.subspan(count);
        pending_ >>= 8 * count;
        pendingModules_ -= 8 * count;
    }

    SymbolBlock out_;  // the part not yet written
    uint64_t pending_ = 0;
    int pendingModules_ = 0;
    int width_ = 0;
};

struct Row {
    int number;  // from 0
    std::span<const Codeword> codewords;
};

// The indicators of every three rows tell a reader the symbol's rows, level and columns.
void PutRowWithIndicators(RowWriter& writer, Row row, Pdf417Model model, const SymbolSize& size, int eccLevel) {
    // With 10 rows, level 2 and 4 columns the facts are 3, 6 and 3. Row 4 then uses cluster 1,
    // with 30 + 6 = 36 on the left and 30 + 3 = 33 on the right.
    const std::array facts = {(size.rows - 1) / 3, 3 * eccLevel + (size.rows - 1) % 3, size.columns - 1};
    const Cluster& cluster = kClusters[row.number % 3];
    const auto indicator = [&](int turn) { return cluster[30 * (row.number / 3) + facts[(row.number + turn) % 3]]; };

    writer.PutPdf417Elements(kStartPattern, kCodewordModules);
    writer.PutPdf417Elements(indicator(0), kCodewordModules);
    writer.PutCodewords(cluster, row.codewords);
    // Only the bar from EndRow closes a truncated row. In a full row that bar completes the stop
    // pattern.
    if (model == Pdf417Model::Truncated) return;
    writer.PutPdf417Elements(indicator(2), kCodewordModules);
    writer.PutPdf417Elements(kStopPattern, kCodewordModules);
}

void PutRowWithAddresses(RowWriter& writer, Row row, Pdf417Model model, const SymbolSize& size) {
    // The left address also picks the cluster: a first row at 7 starts with cluster 7 % 3 = 1.
    const Cluster& cluster = kClusters[(size.firstRow.left + row.number) % 3];
    const auto putAddress = [&](const auto& patterns, int first) {
        writer.PutPdf417Elements(patterns[(first + row.number) % kAddressCount], kAddressModules);
    };
    // Two data columns follow the centre address, so 4 columns split into 2 and 2, and 3 into 1
    // and 2.
    const int beforeCentre = std::max(size.columns - 2, 0);

    // A CC-A of three columns shows no left address, but firstRow.left still sets its clusters.
    if (model != Pdf417Model::CcA || size.columns != 3) putAddress(kSideAddressPatterns, size.firstRow.left);
    writer.PutCodewords(cluster, row.codewords.first(beforeCentre));
    if (beforeCentre > 0) putAddress(kCentreAddressPatterns, size.firstRow.centre);
    writer.PutCodewords(cluster, row.codewords.subspan(beforeCentre));
    putAddress(kSideAddressPatterns, size.firstRow.right);
}

}  // namespace

int MakePdf417Rows(std::span<const Codeword> codewords, Pdf417Model model, const SymbolSize& size, int eccLevel,
                   SymbolBlock out) {
    RowWriter writer(out);
    int width = 0;
    for (int number = 0; number < size.rows; ++number) {
        const Row row = {number, codewords.subspan(number * size.columns, size.columns)};
        if (IsMicro(model)) {
            PutRowWithAddresses(writer, row, model, size);
        } else {
            PutRowWithIndicators(writer, row, model, size, eccLevel);
        }
        // The rows of a symbol are equally wide, so the last width serves for all.
        width = writer.EndRow();
    }
    writer.EndMatrix();
    return width;
}

}  // namespace glyphor::pdf417
