/*
 * Reads and writes uncompressed pictures as a short header followed by bare pixel rows. Both
 * directions share the magic, the size fields and the pixel format, so a change to one has to be
 * matched in the other.
 */
#include "view/helpers/RawPicture.h"

#include <QIODevice>

#include <cstring>

namespace felt::RawPicture {

namespace {

constexpr char kMagic[] = "FELTRGBA";
// Leaves out the literal's closing zero: the magic is 8 bytes and the header 12.
constexpr int kMagicSize = sizeof(kMagic) - 1;
constexpr int kHeaderSize = kMagicSize + 4;

} // namespace

QImage read(QIODevice* device)
{
    if (!device)
        return {};
    char header[kHeaderSize];
    if (device->read(header, kHeaderSize) != kHeaderSize || std::memcmp(header, kMagic, kMagicSize) != 0)
        return {};
    // Without the step through unsigned char, a byte of 0x80 or more could turn negative and spoil
    // the OR. Bytes 0x2C 0x01 give 44 | 256 = 300.
    const auto byte = [&](int i) { return int(static_cast<unsigned char>(header[kMagicSize + i])); };
    const int width = byte(0) | byte(1) << 8;
    const int height = byte(2) | byte(3) << 8;
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
        return {};
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return {};
    const qint64 rowBytes = qint64(width) * 4;
    for (int y = 0; y < height; ++y)
        if (device->read(reinterpret_cast<char*>(image.scanLine(y)), rowBytes) != rowBytes)
            return {};
    // Anything after the last row is not this format.
    char extra;
    if (device->read(&extra, 1) != 0)
        return {};
    return image;
}

bool write(const QImage& image, QIODevice* device)
{
    if (!device || image.isNull() || image.width() > kLargestSide || image.height() > kLargestSide)
        return false;
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const char size[4] = { char(rgba.width() & 0xFF), char(rgba.width() >> 8), char(rgba.height() & 0xFF),
        char(rgba.height() >> 8) };
    // A failure from here on leaves a partly written picture in the device; nothing is rolled
    // back.
    if (device->write(kMagic, kMagicSize) != kMagicSize || device->write(size, 4) != 4)
        return false;
    const qint64 rowBytes = qint64(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y)
        if (device->write(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes) != rowBytes)
            return false;
    return true;
}

} // namespace felt::RawPicture
