/*
 * Checks the program icon in three forms: the raster images found through IconPath, the SVG source
 * and the Windows icon file. The first two are opened through the program's resource paths, while
 * the icon file is read from ORLENA_RESOURCES_DIR and its directory is parsed by hand. Each
 * picture inside it is decoded from the byte range its entry gives.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <vector>

#include "resources/resource_paths.h"

namespace {

TEST(ProgramIcon, EverySizeIsEmbeddedAsA32BitSquare) {
    for (const int size : kIconSizes) {
        const QImage icon(IconPath(size));
        ASSERT_FALSE(icon.isNull()) << qPrintable(IconPath(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_EQ(icon.depth(), 32) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
    QFile svg(QString::fromLatin1(kIconSvgPath));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

// The Windows icon file: a directory of entries, each a PNG of its size,
// with 256 written as 0 in the one-byte size fields.
TEST(ProgramIcon, TheWindowsIconHoldsEverySizeFrom16To256) {
    QFile file(QStringLiteral(ORLENA_RESOURCES_DIR "/icons/orlena.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    const auto* bytes = reinterpret_cast<const uchar*>(ico.constData());
    // The type and count fields read next lie within these first six bytes.
    ASSERT_GE(ico.size(), 6);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 2), 1) << "type: icon";
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
        // Entries of 16 bytes follow the 6-byte header, so entry 2 starts at byte 38.
        const uchar* entry = bytes + 6 + 16 * i;
        const int side = entry[0] == 0 ? 256 : entry[0];
        EXPECT_EQ(entry[1], entry[0]) << "entry " << i << " is square";
        const quint32 length = qFromLittleEndian<quint32>(entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        // The sum is taken in 64 bits, since two large 32-bit values could wrap round and pass the
        // check.
        ASSERT_LE(qint64{offset} + length, ico.size()) << "entry " << i;
        const QImage picture = QImage::fromData(ico.mid(offset, length), "PNG");
        EXPECT_EQ(picture.size(), QSize(side, side)) << "entry " << i;
        EXPECT_TRUE(picture.hasAlphaChannel()) << "entry " << i;
        sizes.push_back(side);
    }
    // The order of the entries counts as well as their sizes.
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 128, 256}));
}

}  // namespace
