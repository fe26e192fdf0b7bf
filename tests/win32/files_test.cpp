#include "platform/files.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"

namespace {

// A folder of its own in the temporary folder, with a Cyrillic name and a
// blank in it, removed with what it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        wchar_t temporary[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temporary);
        path_ =
            std::wstring(temporary) + L"Пасьянс Орлены " + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TemporaryFolder() {
        for (const wchar_t* name : {L"\\Orlena.chm", L"\\Справка.chm"}) {
            DeleteFileW((path_ + name).c_str());
        }
        RemoveDirectoryW((path_ + L"\\folder.chm").c_str());
        RemoveDirectoryW(path_.c_str());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    std::string Utf8() const { return Utf8FromUtf16(path_); }

    void MakeFile(const std::wstring& name) const {
        const HANDLE file = CreateFileW((path_ + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        CloseHandle(file);
    }

private:
    std::wstring path_;
};

TEST(Files, OnlyARegularFileExistsWhicheverSeparatorTheProgramUses) {
    TemporaryFolder folder;
    folder.MakeFile(L"Orlena.chm");
    folder.MakeFile(L"Справка.chm");
    CreateDirectoryW((folder.Path() + L"\\folder.chm").c_str(), nullptr);
    const std::string root = folder.Utf8();

    EXPECT_TRUE(FileExists(root + "\\Orlena.chm"));
    EXPECT_TRUE(FileExists(root + "/Orlena.chm"));
    EXPECT_TRUE(FileExists(root + "/Справка.chm"));
    EXPECT_FALSE(FileExists(root + "/folder.chm"));
    EXPECT_FALSE(FileExists(root));
    EXPECT_FALSE(FileExists(root + "/missing.chm"));
    EXPECT_FALSE(FileExists(""));
}

TEST(Files, ApplicationFolderHoldsTheRunningExecutable) {
    wchar_t executable[4096] = {};
    GetModuleFileNameW(nullptr, executable, 4096);
    std::wstring folder = executable;
    folder.resize(folder.find_last_of(L'\\'));
    EXPECT_EQ(ApplicationFolder(), Utf8FromUtf16(folder));
    EXPECT_NE(ApplicationFolder().back(), '\\');
}

}  // namespace
