// Draws the card image sheets and the program icon into a resources folder.
// Usage: orlena_card_art --font FILE --out DIR (with QT_QPA_PLATFORM=offscreen).

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>
#include <span>
#include <vector>

#include "card_renderer.h"
#include "ico_file.h"
#include "icon_art.h"
#include "index_font.h"
#include "platform/card_sheet.h"
#include "resources/resource_paths.h"

namespace {

// The sizes of the Windows program icon, from the small icon of a title bar
// to the largest view of Explorer, with the small and large icons of 125 %
// (20, 40) and 150 % (24, 48), so that those get drawn pictures, not scaled ones.
constexpr int kWindowsIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 128, 256};

// Qt's PNG quality 0 is zlib's strongest compression: the sheets and icons
// are sent with every web visit and carried in every package.
constexpr int kSmallestPng = 0;

bool SaveImage(const QImage& image, const QString& path) {
    if (image.save(path, "PNG", kSmallestPng)) {
        return true;
    }
    std::fprintf(stderr, "error: cannot write %s\n", qPrintable(path));
    return false;
}

bool SaveBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "error: cannot write %s\n", qPrintable(path));
        return false;
    }
    file.write(bytes);
    return file.flush();
}

QByteArray WindowsIcon() {
    std::vector<QImage> pictures;
    for (const int size : kWindowsIconSizes) pictures.push_back(RenderIcon(size));
    return IcoFile(pictures);
}

bool WriteAll(const IndexFont& font, const QDir& out) {
    if (!out.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "error: cannot create %s/icons\n", qPrintable(out.path()));
        return false;
    }
    bool written = true;
    for (const double scale : kSheetScales) {
        written = written && SaveImage(RenderSheet(scale, font),
                                       out.filePath(QString::fromStdString(SheetFileName(scale))));
    }
    for (const auto& sizes :
         {std::span<const int>(kIconSizes), std::span<const int>(kWebIconSizes)}) {
        for (const int size : sizes) {
            written =
                written && SaveImage(RenderIcon(size),
                                     out.filePath(QStringLiteral("icons/orlena-%1.png").arg(size)));
        }
    }
    return written &&
           SaveBytes(IconSvg().toUtf8(), out.filePath(QStringLiteral("icons/orlena.svg"))) &&
           SaveBytes(WindowsIcon(), out.filePath(QStringLiteral("icons/orlena.ico")));
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the card sheets and the icon."));
    parser.addHelpOption();
    const QCommandLineOption fontOption(QStringLiteral("font"),
                                        QStringLiteral("Font file for the card indexes."),
                                        QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Folder that receives the pictures."),
                                       QStringLiteral("dir"));
    parser.addOption(fontOption);
    parser.addOption(outOption);
    parser.process(application);
    if (!parser.isSet(fontOption) || !parser.isSet(outOption)) {
        std::fprintf(stderr, "error: both --font and --out are required\n");
        return 2;
    }
    try {
        const IndexFont font(parser.value(fontOption));
        return WriteAll(font, QDir(parser.value(outOption))) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
