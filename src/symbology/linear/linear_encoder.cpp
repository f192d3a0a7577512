/*
 * Finds the encoder for an id in a table, runs it on the data without its trailing zero bytes, and
 * turns its status into a result. The encoder appends widths to an ElementWriter and characters to
 * the text. Finish then ends the list, so it comes last and runs only if the encoder succeeded.
 */
#include "symbology/linear/linear_encoder.h"

#include <algorithm>

#include "symbology/linear/encoders.h"

namespace glyphor {
namespace {

using namespace linear;
using Id = LinearEncoderId;

struct LinearEncoderRow {
    Id id;
    Encoder* encode;
};

// Where ids share an encoder, the id travels on in the request, so that EncodeStf, for one, can
// pick its start and stop.
constexpr LinearEncoderRow kLinearEncoderTable[] = {
    {Id::Ean13, EncodeEanUpc},
    {Id::Ean8, EncodeEanUpc},
    {Id::Ean13AddOn, EncodeEanUpc},
    {Id::Ean8AddOn, EncodeEanUpc},
    {Id::UpcA, EncodeEanUpc},
    {Id::UpcE, EncodeUpcE},
    {Id::UpcAAddOn, EncodeEanUpc},
    {Id::UpcEAddOn, EncodeUpcE},
    {Id::Nw7, EncodeNw7},
    {Id::Itf, EncodeItf},
    {Id::ItfBearerBars, EncodeItf},
    {Id::StfNormal, EncodeStf},
    {Id::StfShort, EncodeStf},
    {Id::Code39, EncodeCode39},
    {Id::Code93, EncodeCode93},
    {Id::Code128A, EncodeCode128},
    {Id::Code128B, EncodeCode128},
    {Id::Code128C, EncodeCode128},
    {Id::Code128Auto, EncodeCode128},
    {Id::Ean128A, EncodeCode128},
    {Id::Ean128B, EncodeCode128},
    {Id::Ean128C, EncodeCode128},
    {Id::Ean128Auto, EncodeCode128},
    {Id::Msi, EncodeMsi},
    {Id::Code11, EncodeCode11},
    {Id::PlesseyDual, EncodePlessey},
    {Id::PlesseySingle, EncodePlessey},
    {Id::Anker, EncodePlessey},
};

// Hosts often pass a whole buffer. A zero byte inside the data is refused by every encoder.
std::string_view WithoutTrailingZeros(std::string_view data) {
    while (data.ends_with('\0')) data.remove_suffix(1);
    return data;
}

}  // namespace

LinearResult EncodeLinear(std::string_view data, LinearEncoderId id, const LinearOptions& options, SymbolBlock out,
                          HriText& text) {
    text.clear();
    const auto* row = std::ranges::find(kLinearEncoderTable, id, &LinearEncoderRow::id);
    if (row == std::end(kLinearEncoderTable)) return {Status::BadModel};

    ElementWriter elements(out);
    Status status = row->encode({WithoutTrailingZeros(data), id, options}, elements, text);
    // The writer keeps counting past the end of the block without writing there, so an overflow
    // shows only here. Ten elements need eleven bytes, because the end byte must fit too.
    if (status == Status::Ok && !elements.Finish()) status = Status::TooLong;
    if (status == Status::Ok) return {status, elements.Count()};
    // An encoder may have filled the text before Finish found the list too long.
    text.clear();
    return {status};
}

}  // namespace glyphor
