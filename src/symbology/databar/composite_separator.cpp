#include "symbology/databar/composite_separator.h"

#include <algorithm>

#include "symbology/databar/composite_model.h"
#include "symbology/databar/rows.h"

namespace glyphor::databar {
namespace {

class SeparatorWriter {
public:
    explicit SeparatorWriter(SymbolBlock out) : out_(out) {}

    // Adds a run from the end of the last one up to module `end`, if that is further on.
    void LightUpTo(int end) { RunUpTo(end, 0); }
    void DarkUpTo(int end) { RunUpTo(end, kBarFlag); }

    // Single modules, the first of them dark.
    void AlternateUpTo(int end) {
        for (uint8_t colour = kBarFlag; position_ < end; colour ^= kBarFlag) RunUpTo(position_ + 1, colour);
    }

    void StartNextRow() {
        out_[length_++] = kEndOfRow;
        ++rows_;
        position_ = 0;
    }

    SymbolSizeWord Finish() {
        out_[length_] = kEndOfElements;
        return {rows_, length_};
    }

private:
    void RunUpTo(int end, uint8_t colour) {
        if (end <= position_) return;
        out_[length_++] = (end - position_) | colour;
        position_ = end;
    }

    SymbolBlock out_;
    int length_ = 0;
    int rows_ = 1;
    int position_ = 0;
};

// The opposite of the row, but for light margins and for single modules over the spaces of a finder pattern.
void PutOverDataBar(RunRow linear, bool limited, SeparatorWriter& out) {
    constexpr int kMargin = kSeparatorMargin;
    const int width = RowWidth(linear);
    int position = 0;
    for (size_t element = 0; element < linear.size(); ++element) {
        const int left = std::max(position, kMargin);
        position += RunWidth(linear[element]);
        const int right = std::min(position, width - kMargin);
        if (IsBar(linear[element]) || left >= right) continue;

        out.LightUpTo(left);
        if (!limited && IsFinderElement(element)) {
            out.AlternateUpTo(right);
        } else {
            out.DarkUpTo(right);
        }
    }
    if (!limited) out.LightUpTo(width);
}

// The outer guard bars go on upwards, and step outwards by a module in the middle row.
void PutOverEanUpc(RunRow linear, SeparatorWriter& out) {
    const int width = RowWidth(linear) + 2;
    const auto putRow = [&](int inset) {
        out.LightUpTo(inset);
        out.DarkUpTo(inset + 1);
        out.LightUpTo(width - inset - 1);
        out.DarkUpTo(width - inset);
        out.LightUpTo(width);
    };
    putRow(1);
    out.StartNextRow();
    putRow(0);
    out.StartNextRow();
    putRow(1);
}

void PutOverEan128(RunRow linear, SeparatorWriter& out) {
    int position = 0;
    for (const uint8_t element : linear) {
        position += RunWidth(element);
        if (IsBar(element)) {
            out.LightUpTo(position);
        } else {
            out.DarkUpTo(position);
        }
    }
}

}  // namespace

SymbolSizeWord MakeCompositeSeparator(RunRow linear, SymbolBlock out, int model) {
    SeparatorWriter writer(out);
    switch (GetCompositeFamily(model)) {
        case LinearFamily::DataBar:
            PutOverDataBar(linear, GetCompositeDataBarType(model) == DataBarModel::Limited, writer);
            break;
        case LinearFamily::EanUpc: PutOverEanUpc(linear, writer); break;
        case LinearFamily::Ean128: PutOverEan128(linear, writer); break;
    }
    return writer.Finish();
}

}  // namespace glyphor::databar
