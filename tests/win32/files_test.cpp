/*
 * Checks FileExists and ApplicationFolder against the path Windows gives for the running
 * executable, a file sure to exist meanwhile.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"

namespace {

// The program names its files with '/'; Windows' own separator works too.
TEST(Files, AFileIsFoundWhicheverSeparatorThePathUses) {
    wchar_t executable[4096] = {};
    GetModuleFileNameW(nullptr, executable, 4096);
    const std::string path = Utf8FromUtf16(executable);
    std::string slashed = path;
    // Only the last separator changes, so the path mixes both kinds.
    slashed[slashed.find_last_of('\\')] = '/';
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(FileExists(slashed));
}

TEST(Files, ApplicationFolderHoldsTheRunningExecutable) {
    wchar_t executable[4096] = {};
    GetModuleFileNameW(nullptr, executable, 4096);
    std::wstring folder = executable;
    // Cuts off the separator too: C:\a\b.exe has its last one at index 4, which leaves C:\a.
    folder.resize(folder.find_last_of(L'\\'));
    EXPECT_EQ(ApplicationFolder(), Utf8FromUtf16(folder));
    EXPECT_NE(ApplicationFolder().back(), '\\');
}

}  // namespace
