#include "platform/document_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/qt_convert.h"

namespace {

// Hands the file to the desktop (xdg-open on Linux) as a file URL: the path
// is never part of a command line that a shell would read.
class DesktopDocumentOpener final : public DocumentOpener {
public:
    void Open(const std::string& path) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
    }
};

DesktopDocumentOpener desktopOpener;
DocumentOpener* currentOpener = nullptr;

}  // namespace

DocumentOpener& CurrentDocumentOpener() {
    return currentOpener != nullptr ? *currentOpener : desktopOpener;
}

DocumentOpener* SetDocumentOpener(DocumentOpener* opener) {
    DocumentOpener* previous = currentOpener;
    currentOpener = opener;
    return previous;
}
