/*
 * Runs the card art generator as a separate process, on this machine and optionally under emulated
 * processors, and compares its files with the committed ones byte for byte. Each run draws into
 * its own temporary directory, so the committed pictures are only read. A missing font skips the
 * test, while a missing emulator fails it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "platform/card_sheet.h"
#include "resources/resource_paths.h"

namespace {

// Gives an empty array when the file can't be opened, so a missing file looks the same as an empty
// one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Paths relative to both the output and the committed directory. A picture left out of this list
// is not compared.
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

// One processor the generator draws on: this machine's own, or a model that
// qemu-x86_64 emulates. Qt chooses its drawing code by the processor's
// features (plain x86-64, SSE4.2, AVX2 with FMA), so the committed pictures
// must come out of each of them alike.
struct Processor {
    const char* name;
    const char* qemuModel;  // empty: this machine, no emulator
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Processor's namespace;
// without it failures would show the struct's raw bytes.
void PrintTo(const Processor& processor, std::ostream* out) {
    *out << processor.name;
}

class CardArtGenerator : public testing::TestWithParam<Processor> {};

// The committed pictures are exactly what the generator draws, so anyone who
// changes the art regenerates them (target card_sheets) and nobody edits
// them by hand.
TEST_P(CardArtGenerator, ReproducesTheCommittedPicturesByteForByte) {
    const QString font = QStringLiteral(ORLENA_CARD_FONT);
    if (!QFileInfo::exists(font)) {
        GTEST_SKIP() << "the pinned font " << ORLENA_CARD_FONT
                     << " is absent (package fonts-liberation2), so the indexes cannot be drawn";
    }
    QString program = QStringLiteral(ORLENA_CARD_ART_EXE);
    QStringList arguments = {QStringLiteral("--font"), font, QStringLiteral("--out")};
    const QString qemuModel = QString::fromLatin1(GetParam().qemuModel);
    if (!qemuModel.isEmpty()) {
        const QString qemu = QStringLiteral(ORLENA_QEMU_X86_64);
        ASSERT_TRUE(QFileInfo(qemu).isExecutable())
            << "no " << ORLENA_QEMU_X86_64
            << " to draw on another processor (package qemu-user; scripts/install-deps.sh test)";
        // Prepending runs backwards, so the last one added comes first: for Nehalem-v1 the
        // emulator gets "-cpu Nehalem-v1 <generator> --font <font> --out".
        arguments.prepend(program);
        arguments.prepend(qemuModel);
        arguments.prepend(QStringLiteral("-cpu"));
        program = qemu;
    }
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // Must be appended last, as the value of the trailing --out.
    arguments << out.path();
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the generator draw without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    generator.setProcessEnvironment(environment);
    generator.start(program, arguments);
    // Waits up to five minutes instead of Qt's default 30 seconds; a generator that can't start
    // fails here too.
    ASSERT_TRUE(generator.waitForFinished(300000)) << "the generator did not finish";
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QDir committed(QStringLiteral(ORLENA_RESOURCES_DIR));
    for (const QString& file : GeneratedFiles()) {
        const QByteArray drawn = ReadAll(QDir(out.path()).filePath(file));
        ASSERT_FALSE(drawn.isEmpty()) << "the generator wrote no " << file.toStdString();
        // A missing committed file reads as empty and so differs from the drawn one. EXPECT_TRUE
        // keeps the pictures' bytes out of the failure message, which EXPECT_EQ would print.
        EXPECT_TRUE(drawn == ReadAll(committed.filePath(file)))
            << file.toStdString() << " differs from the committed one; run the card_sheets target";
    }
}

constexpr Processor kProcessors[] = {
    {"ThisMachine", ""},
#if ORLENA_DRAW_ON_EMULATED_PROCESSORS
    {"PlainX86_64", "qemu64"},
    {"Sse4_2", "Nehalem-v1"},
    {"Avx2Fma", "Haswell-v4"},
#endif
};

INSTANTIATE_TEST_SUITE_P(OnEachProcessor, CardArtGenerator, testing::ValuesIn(kProcessors),
                         [](const testing::TestParamInfo<Processor>& info) {
                             // Test names must be unique and can't contain dots, hence Sse4_2.
                             return std::string(info.param.name);
                         });

}  // namespace
