#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glyphor {

// Replaces a file. After a failure it does nothing more, so a writer need only ask at the end.
class FileWriter {
public:
    explicit FileWriter(const std::wstring& path);
    FileWriter(const FileWriter&) = delete;
    ~FileWriter() { Close(); }

    void Put(std::span<const uint8_t> bytes);
    void Put(std::string_view text) { Put({reinterpret_cast<const uint8_t*>(text.data()), text.size()}); }

    // A number or a packed structure as it lies in memory: with the low byte first.
    template <class Value>
    void PutValue(const Value& value) {
        Put({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }

    // Returns whether everything has reached the file.
    bool Close();

private:
    void Flush();

    HANDLE file_;
    bool failed_;
    std::vector<uint8_t> pending_;
};

bool WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes);

}  // namespace glyphor
