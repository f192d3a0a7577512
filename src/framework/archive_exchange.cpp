/*
 * Saves and loads properties as one binary block: a 32-bit length, the values, and a CRC-32 of the
 * values. Loading reads and verifies the whole block in the constructor, before any value is
 * handed out; saving appends to the same buffer, which is framed at the end. The values carry
 * neither names nor types, so loading must ask for the same properties, in the same order and
 * types, as saving did.
 */
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "framework/prop_exchange.h"

namespace glyphor {
namespace {

constexpr COleException kDamaged{STG_E_READFAULT};

// In steps, so that a damaged length cannot ask for more memory than the stream has bytes.
std::string Read(IStream& stream, size_t count) {
    constexpr size_t kStep = 0x10000;
    std::string bytes;
    while (bytes.size() < count) {
        const size_t start = bytes.size();
        bytes.resize(std::min(count, start + kStep));
        ULONG read = 0;
        Check(stream.Read(&bytes[start], bytes.size() - start, &read));
        if (read == 0) throw COleException(kDamaged);
        // A short read is no error: the buffer shrinks to what arrived and the loop asks for the
        // rest. Only a read of 0 bytes ends it early.
        bytes.resize(start + read);
    }
    return bytes;
}

uint32_t ReadWord(IStream& stream) {
    uint32_t word = 0;
    std::memcpy(&word, Read(stream, sizeof word).data(), sizeof word);
    return word;
}

std::string BytesOf(uint32_t word) {
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

uint32_t Checksum(const std::string& bytes) {
    return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace

CArchivePropExchange::CArchivePropExchange(IStream& stream)
    : CPropExchange(true), values_(Read(stream, ReadWord(stream))) {
    if (ReadWord(stream) != Checksum(values_)) throw COleException(kDamaged);
}

std::string CArchivePropExchange::Sealed() const {
    return BytesOf(values_.size()) + values_ + BytesOf(Checksum(values_));
}

void CArchivePropExchange::RequireBytes(size_t count) const {
    // Subtracting cannot wrap, since position_ never passes the size; adding `count` to position_
    // could.
    if (count > values_.size() - position_) throw COleException(kDamaged);
}

void CArchivePropExchange::TransferBytes(void* bytes, size_t count) {
    if (IsLoading()) {
        RequireBytes(count);
        position_ += values_.copy(static_cast<char*>(bytes), count, position_);
    } else {
        values_.append(static_cast<const char*>(bytes), count);
    }
}

template <class Value>
bool CArchivePropExchange::TransferPlain(Value& value) {
    TransferBytes(&value, sizeof value);
    return true;
}

template <class Text>
bool CArchivePropExchange::TransferText(Text& text) {
    // When loading, the stored length replaces this one. Three wide characters take 4 bytes of
    // length and 6 of text.
    uint32_t length = text.size();
    TransferPlain(length);
    const size_t bytes = length * sizeof text[0];
    if (IsLoading()) RequireBytes(bytes);
    text.resize(length);
    TransferBytes(text.data(), bytes);
    return true;
}

bool CArchivePropExchange::Transfer(Key, int16_t& value) {
    return TransferPlain(value);
}
bool CArchivePropExchange::Transfer(Key, int32_t& value) {
    return TransferPlain(value);
}
bool CArchivePropExchange::Transfer(Key, float& value) {
    return TransferPlain(value);
}
bool CArchivePropExchange::Transfer(Key, std::string& value) {
    return TransferText(value);
}

bool CArchivePropExchange::TransferBool(Key, int32_t& value) {
    // One byte is stored, and `value` is cut to it in both directions: -1 becomes 255.
    auto lowByte = uint8_t(value);
    TransferPlain(lowByte);
    value = lowByte;
    return true;
}

bool CArchivePropExchange::ExchangeFont(Key, CFontHolder& font) {
    FontDescription description = FontDescription::Of(font.Font());
    TransferText(description.name);
    TransferPlain(description.size);
    for (int16_t* number : {&description.weight, &description.charset}) TransferPlain(*number);
    for (BOOL* flag : {&description.italic, &description.underline, &description.strikethrough}) TransferPlain(*flag);
    // Set only after every field has been read, so a block that ends too early leaves the font as
    // it was.
    if (IsLoading()) font.InitializeFont(description);
    return true;
}

}  // namespace glyphor
