#include "platform/document_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/qt/qt_convert.h"

namespace {

// Long enough for a loaded machine; xdg-mime answers from files on disk.
constexpr int kQueryTimeoutMs = 10000;

// What `xdg-mime` answers to `arguments`, trimmed; empty when it is not
// installed, fails or says nothing.
QString AskXdgMime(const QString& program, const QStringList& arguments) {
    QProcess query;
    query.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    query.start(program, arguments);
    if (!query.waitForFinished(kQueryTimeoutMs) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        query.kill();
        return {};
    }
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

// The desktop as xdg-utils sees it, which is how xdg-open will see it.
//
// xdg-open reports its outcome only in its exit status: Qt's own open
// counts a started xdg-open as success, and where no viewer is registered
// for a kind xdg-open hands the file to any browser it finds. So the
// viewer is looked up first, with xdg-mime, and xdg-open's exit status is
// watched: with no desktop environment it runs the viewer and ends with
// it, elsewhere it ends once the desktop has started the viewer. Paths go
// to the processes as arguments, never through a shell.
class XdgOpener final : public DocumentOpener {
public:
    bool HasViewer(const std::string& path) override {
        const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
        // Without xdg-utils Qt's own open is all there is; it tells.
        if (xdgMime.isEmpty()) return true;
        const QString type = AskXdgMime(xdgMime, {"query", "filetype", ToQString(path)});
        if (type.isEmpty()) return false;
        return !AskXdgMime(xdgMime, {"query", "default", type.section(';', 0, 0)}).isEmpty();
    }

    void Open(const std::string& path, std::function<void()> failed) override {
        const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
        if (xdgOpen.isEmpty()) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path))) && failed) {
                failed();
            }
            return;
        }
        // The process object lives with the application; it goes once
        // xdg-open has ended.
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, &QProcess::finished, process,
                         [process, failed](int exitCode, QProcess::ExitStatus status) {
                             process->deleteLater();
                             if ((status != QProcess::NormalExit || exitCode != 0) && failed) {
                                 failed();
                             }
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, failed](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart) return;
                             process->deleteLater();
                             if (failed) failed();
                         });
        // A file URL, percent-encoded, as Qt's own open hands it over: no
        // character of the path can mean anything else to xdg-open.
        process->start(xdgOpen,
                       {QUrl::fromLocalFile(ToQString(path)).toString(QUrl::FullyEncoded)});
    }
};

}  // namespace

DocumentOpener& DesktopDocumentOpener() {
    static XdgOpener opener;
    return opener;
}
