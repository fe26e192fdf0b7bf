#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/card_sheet.h"
#include "resources/resource_paths.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList GeneratedFiles() {
    QStringList files = {QStringLiteral("icons/orlena.svg"), QStringLiteral("icons/orlena.ico")};
    for (const double scale : kSheetScales) files << QString::fromStdString(SheetFileName(scale));
    for (const int size : kIconSizes) {
        files << QStringLiteral("icons/orlena-%1.png").arg(size);
    }
    for (const int size : kWebIconSizes) {
        files << QStringLiteral("icons/orlena-%1.png").arg(size);
    }
    return files;
}

// The committed pictures are exactly what the generator draws, so anyone who
// changes the art regenerates them (target card_sheets) and nobody edits
// them by hand.
TEST(CardArtGenerator, ReproducesTheCommittedPicturesByteForByte) {
    const QString font = QStringLiteral(ORLENA_CARD_FONT);
    if (!QFileInfo::exists(font)) {
        GTEST_SKIP() << "the pinned font " << ORLENA_CARD_FONT
                     << " is absent (package fonts-liberation2), so the indexes cannot be drawn";
    }
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(ORLENA_CARD_ART_EXE),
                    {QStringLiteral("--font"), font, QStringLiteral("--out"), out.path()});
    ASSERT_TRUE(generator.waitForFinished(120000)) << "the generator did not finish";
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QDir committed(QStringLiteral(ORLENA_RESOURCES_DIR));
    for (const QString& file : GeneratedFiles()) {
        const QByteArray drawn = ReadAll(QDir(out.path()).filePath(file));
        ASSERT_FALSE(drawn.isEmpty()) << "the generator wrote no " << file.toStdString();
        EXPECT_TRUE(drawn == ReadAll(committed.filePath(file)))
            << file.toStdString() << " differs from the committed one; run the card_sheets target";
    }
}

}  // namespace
