#include <gtest/gtest.h>

#include "host/pictures.h"

namespace glyphor::test {
namespace {

// Wine shows the machine's own files as drive Z. Not even root can add a file to /sys.
const struct Place {
    const char* name;
    const wchar_t* path;
    DWORD error;  // what keeps a file from being written there
} kPlaces[] = {
    {"a full disk", LR"(Z:\dev\full)", ERROR_DISK_FULL},
    {"a read-only folder", LR"(Z:\sys\symbol)", ERROR_ACCESS_DENIED},
    {"a missing folder", LR"(C:\no such folder\symbol)", ERROR_PATH_NOT_FOUND},
};

DWORD ErrorOfWriting(const wchar_t* path) {
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD written = 0;
    const DWORD error = WriteFile(file, "x", 1, &written, nullptr) ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    return error;
}

TEST(FailingFiles, GiveTheirStatusInEveryFormat) {
    const Control control;
    for (const Place& place : kPlaces) {
        ASSERT_EQ(ErrorOfWriting(place.path), place.error) << "this machine lacks " << place.name;
        // A small file is written in one go at its end, and a large one on the way.
        for (const int pitch : {1, 25}) {
            for (const FileFormat format : {kWmf, kEmf, kBmp, kPng, kTiff, kGif, kJpeg}) {
                SCOPED_TRACE(testing::Message() << place.name << ", format " << format << ", pitch " << pitch);
                control.Set({{"CellPitch", pitch}, {"InputData", "A fresh status"}});
                EXPECT_EQ(control.Call("CreateQrMetaFile", {0, place.path, format}), 0);
                EXPECT_EQ(control.Status(), format <= kEmf ? -5 : 5);
            }
        }
    }
}

}  // namespace
}  // namespace glyphor::test
