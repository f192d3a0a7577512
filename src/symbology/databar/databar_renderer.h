#pragma once

#include "symbology/databar/databar_block.h"
#include "symbology/drawing/ink.h"
#include "symbology/drawing/symbol_draw_record.h"

namespace glyphor {

// Where a row of runs is drawn, from the turned picture's top left corner, and how the cell adjustment acts on it.
struct RunStrip {
    Dots along;
    Dots across;
    Dots height;
    Dots widening;  // of a dark run
    Dots advance;   // how much later the run after a dark one begins, and how much earlier that after a light one
};

void FillRuns(const Ink& ink, const Look& look, const FlippedRow& row, const RunStrip& strip);

// Draws the rows from `corner`, whose x counts along them and whose y counts across them.
void DrawDataBarBars(const Ink& ink, const Look& look, DataBarModel model, DataBarBlock block, int rssHeight,
                     Point corner);

void DrawDataBar(CDC& dc, const SymbolDrawRecord& record);
MetaFile CreateDataBarMetaFile(HDC reference, const SymbolDrawRecord& record);
EnhMetaFile CreateDataBarEnhMetaFile(HDC reference, const SymbolDrawRecord& record);

}  // namespace glyphor
