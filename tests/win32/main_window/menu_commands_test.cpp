/*
 * Chooses Help commands in the real main window and checks what comes of them: a path handed to
 * the document opener or a message box. RecordingOpener stands in for the installed opener and
 * ModalBoxCloser notes the boxes, so both must exist before Choose. HelpFileTest clears the help
 * file's path before and after each test, which then puts there only what it needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "modal_box_closer.h"
#include "platform/document_opener.h"
#include "platform/files.h"
#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"
#include "win32_native.h"

// Help > Rules opens Orlena.chm beside the executable, or says it is not
// there. This program lives in a folder of its own, named with Cyrillic
// letters and a blank, where the tests put the file and take it away.
namespace {

constexpr char kMissingText[] =
    "Файл справки \"Orlena.chm\" в папке с исполняемым файлом не найден. "
    "Использование справки невозможно.";

// Notes the documents the program asks the desktop to open.
class RecordingOpener final : public DocumentOpener {
public:
    // SetDocumentOpener returns the opener it replaces, and the destructor puts that one back.
    // Nested recorders must therefore go in reverse order, as locals do.
    RecordingOpener() : previous_(SetDocumentOpener(this)) {}
    ~RecordingOpener() { SetDocumentOpener(previous_); }
    // A copy's destructor would put the earlier opener back while this one is still in use.
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    void Open(const std::string& path) override { opened.push_back(path); }

    std::vector<std::string> opened;

private:
    DocumentOpener* previous_;
};

// What lies beside the executable under the help file's name, for one test.
class HelpFileTest : public MainWindowTest {
protected:
    HelpFileTest() : path_(Utf16FromUtf8(ApplicationFolder()) + L"\\Orlena.chm") { Clear(); }
    ~HelpFileTest() override { Clear(); }

    void PutFile() const {
        const HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        // The file may stay empty, but the handle must be closed: it was opened without sharing,
        // so DeleteFileW in Clear would fail.
        CloseHandle(file);
    }
    void PutFolder() const { ASSERT_TRUE(CreateDirectoryW(path_.c_str(), nullptr)); }

private:
    void Clear() const {
        // The path may hold a file, a folder or nothing. Each call removes one kind and fails
        // harmlessly on the rest, so the results are ignored.
        DeleteFileW(path_.c_str());
        RemoveDirectoryW(path_.c_str());
    }

    std::wstring path_;
};

TEST_F(HelpFileTest, ThisProgramLivesInAFolderWithCyrillicLettersAndABlank) {
    // Elsewhere the other help tests could still pass without ever meeting such a path.
    EXPECT_NE(ApplicationFolder().find("главное окно"), std::string::npos) << ApplicationFolder();
}

TEST_F(HelpFileTest, APresentFileGoesToTheDocumentOpener) {
    PutFile();
    RecordingOpener opener;
    ModalBoxCloser closer;

    Choose(*Form1, Form1->mnu_Rules);

    EXPECT_EQ(opener.opened, std::vector<std::string>{ApplicationFolder() + "/Orlena.chm"});
    EXPECT_TRUE(closer.boxes().empty()) << "no message when the file is there";
}

TEST_F(HelpFileTest, AMissingFileOrAFolderOfItsNameIsReportedInsteadOfOpened) {
    // The order matters: the first pass needs the path empty, and the folder made in the second
    // stays until the fixture clears it.
    for (const bool folder : {false, true}) {
        if (folder) PutFolder();
        RecordingOpener opener;
        ModalBoxCloser closer;

        Choose(*Form1, Form1->mnu_Rules);

        EXPECT_TRUE(opener.opened.empty()) << folder;
        ASSERT_EQ(closer.boxes().size(), 1u) << folder;
        const SeenBox& box = closer.boxes()[0];
        EXPECT_EQ(box.caption, "Пасьянс \"Орлены Вей\"") << folder;
        EXPECT_EQ(box.text, kMissingText) << folder;
        EXPECT_FALSE(box.icon) << folder;
        EXPECT_EQ(box.buttonCount, 1) << folder;
    }
}

using MenuCommandsTest = MainWindowTest;

TEST_F(MenuCommandsTest, AboutShowsItsThreeLinesInABoxOfTheShownWindow) {
    Show();
    ModalBoxCloser closer;
    Choose(*Form1, Form1->mnu_About);
    ASSERT_EQ(closer.boxes().size(), 1u);
    const SeenBox& box = closer.boxes()[0];
    EXPECT_EQ(box.caption, "About...");
    EXPECT_EQ(box.text, "Пасьянс \"Орлены Вей\" Ver. 2.0 release \nАвтор: Орлена Вей \n\t\t2008г.");
    EXPECT_FALSE(box.icon);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_EQ(box.owner, WindowOf(*Form1));
}

}  // namespace
