#pragma once

#include <QImage>

class QIODevice;

namespace felt {

// The app's own drawn pictures (the language names), stored as they are drawn
// so that showing one runs no decoder: "FELTRGBA", the width and the height
// (16 bits each, least significant byte first), then the rows top to bottom,
// four bytes a pixel, red, green, blue and alpha, premultiplied.
namespace RawPicture {

inline constexpr char kSuffix[] = "rgba";
inline constexpr int kLargestSide = 8192;

// The picture, or a null image when the bytes are not exactly one picture.
QImage read(QIODevice* device);
// Writes the picture; false when it can't be stored (a side of 0 or past the largest).
bool write(const QImage& image, QIODevice* device);

} // namespace RawPicture

} // namespace felt
