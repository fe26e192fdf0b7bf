#include "platform/document_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/qt/qt_convert.h"

namespace {

// Hands the file to the desktop (xdg-open on Linux) as a file URL: the path
// is never part of a command line that a shell would read.
class QtDesktopOpener final : public DocumentOpener {
public:
    void Open(const std::string& path) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
    }
};

}  // namespace

DocumentOpener& DesktopDocumentOpener() {
    static QtDesktopOpener opener;
    return opener;
}
