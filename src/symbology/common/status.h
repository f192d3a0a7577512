#pragma once

#include <cstdint>

namespace glyphor {

// The result of an encoding or an output. Hosts read the number through MakeStatus.
enum class Status : int16_t {
    Ok = 0,
    TooLong = -1,         // no symbol of the model, or of the size asked for, holds the data
    BadData = -2,         // a character that cannot be encoded, or too many mode segments
    BadSeries = -3,       // a position outside its series, or an empty piece
    BadModel = -4,        // a model or variant that does not exist
    BadOption = -5,       // an option out of range
    OutputFailed = -5,    // a metafile or a clipboard copy that cannot be made
    BadSize = -6,         // a requested version, size or layout out of range
    BadSwitch = -7,       // an unknown file format or PDF417 error-correction setting
    BadCombination = -8,  // settings that exclude each other, or Thai text outside the phrase list
    BadEccLevel = -9,     // an error-correction level that the symbology lacks
    NoPrinter = -9,       // an enhanced metafile file needs a default printer
    FileFailed = 5,       // a raster file that cannot be made or written
    NoMemory = 11,        // no memory for the pixels of a BMP or TIFF file
};

}  // namespace glyphor
