/*
 * Builds the whole icon file in memory: a header, a directory entry for each picture, then the PNG
 * data in the same order. An entry states the size and offset of data that follows the directory,
 * so IcoFile encodes each picture while writing its entry and appends the bytes at the end.
 */
#include "ico_file.h"

#include <QBuffer>
#include <QtEndian>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr int kHeaderBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kLargestSide = 256;

// The format is little-endian; converting first makes the raw bytes come out right on any host.
void Append16(QByteArray& out, std::uint16_t value) {
    const std::uint16_t little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Append32(QByteArray& out, std::uint32_t value) {
    const std::uint32_t little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

QByteArray Png(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Quality 0: zlib's strongest compression, as for the sheets.
    if (!picture.save(&buffer, "PNG", 0)) throw std::runtime_error("cannot encode an icon picture");
    return png;
}

}  // namespace

QByteArray IcoFile(const std::vector<QImage>& pictures) {
    QByteArray out;
    Append16(out, 0);  // reserved
    Append16(out, 1);  // an icon, not a cursor
    Append16(out, static_cast<std::uint16_t>(pictures.size()));

    std::vector<QByteArray> images;
    // The first picture starts right after the directory: with three pictures that is 6 + 3 * 16 =
    // 54. Each entry then moves the offset on by its own PNG size.
    std::uint32_t offset = kHeaderBytes + kEntryBytes * static_cast<std::uint32_t>(pictures.size());
    for (const QImage& picture : pictures) {
        // A null image has width 0 and is refused here as well.
        const int side = picture.width();
        if (side != picture.height() || side < 1 || side > kLargestSide) {
            throw std::runtime_error("an icon picture must be a square of 1 to 256 pixels, not " +
                                     std::to_string(picture.width()) + " x " +
                                     std::to_string(picture.height()));
        }
        images.push_back(Png(picture));
        // A side of 256 is written as 0, as the field holds one byte.
        out.append(static_cast<char>(side % kLargestSide));
        out.append(static_cast<char>(side % kLargestSide));
        out.append('\0');   // no palette
        out.append('\0');   // reserved
        Append16(out, 1);   // colour planes
        Append16(out, 32);  // bits per pixel
        Append32(out, static_cast<std::uint32_t>(images.back().size()));
        Append32(out, offset);
        offset += static_cast<std::uint32_t>(images.back().size());
    }
    for (const QByteArray& image : images) out.append(image);
    return out;
}
