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
    void Open(const std::string& path) override {
        const HWND owner =
            Application != nullptr ? Application->GetNative().ActiveOwner() : nullptr;
        const std::wstring file = AnsiReadablePath(WindowsPath(path));
        ShellExecuteW(owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
};

}  // namespace

DocumentOpener& DesktopDocumentOpener() {
    static ShellOpener opener;
    return opener;
}
