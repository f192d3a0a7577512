/*
 * Gathers bytes in memory and writes them to a newly created file in large blocks. The constructor
 * opens the file, Put fills the buffer, and Close writes the rest and reports; a failure at any
 * step stays in failed_.
 */
#include "output/file_writer.h"

#include <utility>

namespace glyphor {
namespace {

HANDLE Open(const std::wstring& path) {
    // A zero would cut the name short, and so name another file.
    if (path.find(L'\0') != std::wstring::npos) return INVALID_HANDLE_VALUE;
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

FileWriter::FileWriter(const std::wstring& path) : file_(Open(path)), failed_(file_ == INVALID_HANDLE_VALUE) {}

void FileWriter::Put(std::span<const uint8_t> bytes) {
    constexpr size_t kEnoughToWrite = 0x10000;
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    if (pending_.size() >= kEnoughToWrite) Flush();
}

void FileWriter::Flush() {
    DWORD written = 0;
    // Once failed_ is set, WriteFile is skipped, so an invalid handle does not get there. The
    // buffer is emptied all the same and cannot keep growing.
    failed_ =
        failed_ || !WriteFile(file_, pending_.data(), pending_.size(), &written, nullptr) || written != pending_.size();
    pending_.clear();
}

bool FileWriter::Close() {
    if (file_ != INVALID_HANDLE_VALUE) {
        Flush();
        // The exchange lets the destructor call Close again without closing the handle twice.
        failed_ |= !CloseHandle(std::exchange(file_, INVALID_HANDLE_VALUE));
    }
    return !failed_;
}

bool WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes) {
    FileWriter file(path);
    file.Put(bytes);
    return file.Close();
}

}  // namespace glyphor
