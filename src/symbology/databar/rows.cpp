/*
 * Turns DataBar rows into separator patterns and run bytes. A pattern is worked out module by
 * module and then folded back into a Row, which BlockWriter takes like any other. Finish must
 * follow the last Put, because the header holds the totals that Put gathers.
 */
#include "symbology/databar/rows.h"

#include <algorithm>

namespace glyphor::databar {

void Row::Reverse() {
    // An even number of elements swaps the starting colour, an odd number keeps it.
    startsWithBar_ = IsBarAt(Elements() - 1);
    std::reverse(widths_.begin(), widths_.end());
}

Modules ModulesOf(const Row& row) {
    Modules modules;
    for (size_t element = 0; element < row.Elements(); ++element) {
        for (int i = 0; i < row.WidthAt(element); ++i) modules.push_back(row.IsBarAt(element));
    }
    return modules;
}

Modules ComplementOf(const Row& row) {
    Modules modules;
    for (size_t element = 0; element < row.Elements(); ++element) {
        const bool solid = !IsFinderElement(element);
        for (int i = 0; i < row.WidthAt(element); ++i) {
            // A finder space of three modules becomes dark, light, dark, while a bar turns light
            // throughout.
            modules.push_back(!row.IsBarAt(element) && (solid || i % 2 == 0));
        }
    }
    return modules;
}

Modules AlternatingModules(size_t count) {
    Modules modules;
    for (size_t i = 0; i < count; ++i) modules.push_back(i % 2 != 0);
    return modules;
}

Row MakeSeparator(const Modules& pattern, size_t length) {
    const auto isDark = [&](size_t i) {
        return i >= kSeparatorMargin && i + kSeparatorMargin < pattern.size() && pattern[i];
    };
    Row separator;
    size_t runStart = 0;
    // The step at i == length closes the last run. The first run is light, as a default Row
    // expects, because the margin covers module 0.
    for (size_t i = 1; i <= length; ++i) {
        if (i < length && isDark(i) == isDark(runStart)) continue;
        separator.Add(int(i - runStart));
        runStart = i;
    }
    return separator;
}

void BlockWriter::Put(const Row& row) {
    if (rows_++ == 0) {
        firstRowElements_ = int(row.Elements());
    } else {
        out_[end_++] = kEndOfRow;
    }
    const SymbolBlock runs = out_.subspan(end_, row.Elements());
    for (size_t i = 0; i < runs.size(); ++i) runs[i] = row.WidthAt(i) | (row.IsBarAt(i) ? kBarFlag : 0);
    end_ += runs.size();
}

SymbolSizeWord BlockWriter::Finish(DataBarModel model) {
    // A lone row of a model before Expanded is reported as 0 rows, beside its element count.
    const bool countsRows = rows_ > 1 || model >= DataBarModel::Expanded;
    const SymbolSizeWord size = {countsRows ? rows_ : 0, firstRowElements_};
    DataBarBlock::WriteHeader(size, out_);
    out_[end_] = kEndOfElements;
    return size;
}

}  // namespace glyphor::databar
