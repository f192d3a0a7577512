#include "symbology/tezra/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

namespace glyphor::tezra {

std::optional<std::string_view> DeflateData(std::string_view source, DeflateBuffer& buffer) {
    constexpr int kLevel = 6;
    z_stream stream{};
    if (deflateInit(&stream, kLevel) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<const Bytef*>(source.data());
    stream.avail_in = uInt(source.size());
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = uInt(buffer.size());

    const bool hasRoom = deflate(&stream, Z_NO_FLUSH) == Z_OK && stream.avail_out > 0;
    const int result = hasRoom ? deflate(&stream, Z_FINISH) : Z_BUF_ERROR;
    deflateEnd(&stream);
    if (result != Z_OK && result != Z_STREAM_END) return std::nullopt;
    return std::string_view(buffer.data(), buffer.size() - stream.avail_out);
}

}  // namespace glyphor::tezra
