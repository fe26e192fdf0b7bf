#include "platform/qt/display_failure_report.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace {

Q_LOGGING_CATEGORY(platformCategory, "qt.qpa.test")

QStringList seen;

void Note(QtMsgType, const QMessageLogContext& context, const QString& text) {
    seen << QString::fromLatin1(context.category) + ": " + text;
}

// While the application object is being made, Qt's platform warnings wait:
// they are dropped if Qt then gives up for want of a display, and passed on
// in their order once the report ends. Other messages pass at once.
TEST(DisplayFailureReport, HoldsPlatformWarningsBackUntilItEnds) {
    seen.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Note);
    {
        DisplayFailureReport report;
        qCWarning(platformCategory, "first");
        qWarning("plain");
        qCWarning(platformCategory, "second");
        EXPECT_EQ(seen, QStringList({"default: plain"}));
        report.End();
        EXPECT_EQ(seen,
                  QStringList({"default: plain", "qt.qpa.test: first", "qt.qpa.test: second"}));
        qCWarning(platformCategory, "after");
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(seen.size(), 4) << "messages pass at once after the end";
    EXPECT_EQ(seen.value(3), "qt.qpa.test: after");
}

}  // namespace
