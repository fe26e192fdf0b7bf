#include "platform/document_opener.h"

#include "platform/application.h"
#include "platform/win32/application_native.h"
#include "platform/win32/windows_api.h"
#include "platform/win32/windows_path.h"

namespace {

// Hands the file to the shell, which opens it with the viewer registered for
// its kind (Orlena.chm in Windows' HTML Help) and returns at once. The HTML
// Help viewer reads its command line in the ANSI code page, so a path with
// letters outside it (a Cyrillic folder on a Windows set to a Western
// language) goes in its short form, which that code page holds.
class ShellOpener final : public DocumentOpener {
public:
    // The shell answers for itself: a kind with no viewer fails the open.
    bool HasViewer(const std::string&) override { return true; }

    void Open(const std::string& path, std::function<void()> failed) override {
        const HWND owner =
            Application != nullptr ? Application->GetNative().ActiveOwner() : nullptr;
        const std::wstring file = AnsiReadablePath(WindowsPath(path));
        const HINSTANCE result =
            ShellExecuteW(owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        // Values up to 32 are errors (no association, no such file, ...).
        if (reinterpret_cast<INT_PTR>(result) <= 32 && failed) failed();
    }
};

}  // namespace

DocumentOpener& DesktopDocumentOpener() {
    static ShellOpener opener;
    return opener;
}
