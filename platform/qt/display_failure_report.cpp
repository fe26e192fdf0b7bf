#include "platform/qt/display_failure_report.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A message of Qt's platform plugins (qt.qpa, qt.qpa.xcb, qt.qpa.plugin ...)
// kept with what is needed to pass it on later.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    std::string file;
    std::string function;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;
bool active = false;

bool IsPlatformMessage(const QMessageLogContext& context) {
    return context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa");
}

// The first platform warning says what went wrong ("could not connect to
// display :5"); the fatal message after it only says that Qt gives up.
std::string Reason(const QString& fatalText) {
    const QString first = held.empty() ? fatalText.section('\n', 0, 0) : held.front().text;
    const bool noDisplayNamed =
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (noDisplayNamed && first.startsWith("could not connect to display")) {
        return "DISPLAY is not set";
    }
    return first.trimmed().toStdString();
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "orlena: cannot open a display: %s\n", Reason(text).c_str());
        std::fflush(stderr);
        // The program ends with 0 in every case; a plain exit would run
        // destructors of a half-built Qt.
        std::_Exit(0);
    }
    if (IsPlatformMessage(context)) {
        held.push_back({type, context.category, context.file != nullptr ? context.file : "",
                        context.function != nullptr ? context.function : "", context.line, text});
        return;
    }
    previousHandler(type, context, text);
}

}  // namespace

DisplayFailureReport::DisplayFailureReport() {
    previousHandler = qInstallMessageHandler(HandleMessage);
    active = true;
}

DisplayFailureReport::~DisplayFailureReport() {
    End();
}

void DisplayFailureReport::End() {
    if (!active) return;
    active = false;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        previousHandler(message.type, context, message.text);
    }
    held.clear();
}
