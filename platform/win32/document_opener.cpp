#include "platform/document_opener.h"

#include "platform/application.h"
#include "platform/win32/application_native.h"
#include "platform/win32/windows_api.h"
#include "platform/win32/windows_path.h"

namespace {

// Hands the file to the shell, which opens it with the viewer registered for
// its kind (Orlena.chm in Windows' HTML Help) and returns at once.
class ShellOpener final : public DocumentOpener {
public:
    void Open(const std::string& path) override {
        const HWND owner =
            Application != nullptr ? Application->GetNative().ActiveOwner() : nullptr;
        ShellExecuteW(owner, L"open", WindowsPath(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
};

}  // namespace

DocumentOpener& DesktopDocumentOpener() {
    static ShellOpener opener;
    return opener;
}
