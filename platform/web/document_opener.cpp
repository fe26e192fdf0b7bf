#include "platform/document_opener.h"

#include "platform/web/page.h"
#include "platform/web/site_address.h"

namespace {

// Opens the document's page in a new tab of the browser, which is its viewer.
class BrowserTabOpener final : public DocumentOpener {
public:
    bool HasViewer(const std::string&) override { return true; }
    void Open(const std::string& path, std::function<void()>) override {
        orlena_open_address(SiteAddressOf(path).c_str());
    }
};

}  // namespace

DocumentOpener& DesktopDocumentOpener() {
    static BrowserTabOpener opener;
    return opener;
}
