/*
 * Turns picture names and SVG texts into image URLs and decodes the pictures when those URLs are
 * requested. urlFor() records a name's file in a table guarded by a mutex, which requestImage()
 * looks up later; svgUrl() puts the whole picture into the URL and needs no table. Both routes end
 * in the device overload of read(), apart from raw pictures, which have their own reader, and
 * decodeSize() settles the size for all of them.
 */
#include "view/helpers/AssetImageProvider.h"

#include "view/helpers/RawPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QQmlEngine>

#include <algorithm>

namespace felt {

namespace {

const QString kProviderId = QStringLiteral("felt");
// An id of this prefix carries an SVG picture's text, base64url.
const QString kSvgPrefix = QStringLiteral("svg/");
// The URL-safe alphabet has no slash or plus sign, and the padding is left out, so the text can
// stand in a URL path. Encoding and decoding must use the same options.
constexpr auto kSvgEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QUrl providerUrl(const QString& id)
{
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(kProviderId);
    url.setPath(QLatin1Char('/') + id);
    return url;
}

// Names are given their files on the UI thread; pictures are read on Qt Quick's
// loader thread too.
struct Files {
    QMutex lock;
    QHash<QString, QString> byName;
};

Files& files()
{
    static Files f;
    return f;
}

} // namespace

AssetImageProvider::AssetImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

void AssetImageProvider::installOn(QQmlEngine* engine)
{
    // The engine takes ownership of the provider, so it is not deleted here.
    if (engine && !engine->imageProvider(kProviderId))
        engine->addImageProvider(kProviderId, new AssetImageProvider);
}

QUrl AssetImageProvider::urlFor(const QString& name, const QString& path)
{
    if (name.isEmpty() || path.isEmpty())
        return {};
    {
        Files& f = files();
        QMutexLocker locked(&f.lock);
        // A name given again takes the new path, while its URL stays the same.
        f.byName.insert(name, path);
    }
    return providerUrl(name);
}

QUrl AssetImageProvider::svgUrl(const QString& svg)
{
    if (svg.isEmpty())
        return {};
    return providerUrl(kSvgPrefix + QString::fromLatin1(svg.toUtf8().toBase64(kSvgEncoding)));
}

QString AssetImageProvider::pathOf(const QString& name)
{
    Files& f = files();
    QMutexLocker locked(&f.lock);
    return f.byName.value(name);
}

// A raster picture of 400x200 asked for at 100x100 has ratios 0.25 and 0.5; the smaller wins and
// gives 100x50, which fits inside the request. Asked for at 800 wide with no height, it gets no
// ratio and the result is invalid, as it would have to grow.
QSize AssetImageProvider::decodeSize(const QSize& natural, const QSize& requested, bool scalable)
{
    if (natural.isEmpty())
        return {};
    const int w = requested.width();
    const int h = requested.height();
    if (w <= 0 && h <= 0)
        return scalable ? natural : QSize();
    // With both sides given, a scalable picture takes them as they are, even if that changes its
    // aspect.
    if (scalable && w > 0 && h > 0)
        return requested;
    double ratio = 0;
    if (w > 0 && (scalable || w < natural.width()))
        ratio = double(w) / natural.width();
    if (h > 0 && (scalable || h < natural.height())) {
        const double r = double(h) / natural.height();
        ratio = ratio > 0 ? std::min(ratio, r) : r;
    }
    if (ratio <= 0)
        return {};
    // A very flat picture keeps at least one pixel: 1000x2 at a width of 100 would otherwise round
    // to a height of 0.
    return QSize(std::max(1, qRound(natural.width() * ratio)), std::max(1, qRound(natural.height() * ratio)));
}

QImage AssetImageProvider::read(const QString& path, const QSize& requested, QSize* natural)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format != RawPicture::kSuffix)
        return read(&file, format, requested, natural);
    QImage image = RawPicture::read(&file);
    if (natural)
        *natural = image.size();
    // A raw picture is scaled after reading, under the raster rule. A null image has an empty
    // size, so decodeSize() returns an invalid one and no scaling is tried.
    if (const QSize at = decodeSize(image.size(), requested, false); at.isValid() && at != image.size())
        image = image.scaled(at, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage AssetImageProvider::read(QIODevice* device, const QByteArray& format, const QSize& requested, QSize* natural)
{
    const bool scalable = format == "svg" || format == "svgz";
    const qint64 start = device->pos();
    const auto decode = [&](bool probe) {
        // The first attempt may have moved the device, so each one goes back to where the picture
        // begins.
        device->seek(start);
        QImageReader reader(device, format);
        // Probing asks every image plugin, loading them all: only when the
        // named format can't read the file.
        reader.setAutoDetectImageFormat(probe);
        // The picture's own size is needed before reading, because the scaled size must be set on
        // the reader before read().
        const QSize own = reader.size();
        if (natural)
            *natural = own;
        const QSize at = decodeSize(own, requested, scalable);
        if (at.isValid())
            reader.setScaledSize(at);
        return reader.read();
    };
    QImage image = decode(false);
    if (image.isNull())
        image = decode(true);
    return image;
}

QImage AssetImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QSize natural;
    QImage image;
    // The prefix is tested before the table, so a file registered under a name that starts with it
    // would not be found.
    if (id.startsWith(kSvgPrefix)) {
        QByteArray svg = QByteArray::fromBase64(QStringView(id).mid(kSvgPrefix.size()).toLatin1(), kSvgEncoding);
        QBuffer buffer(&svg);
        buffer.open(QIODevice::ReadOnly);
        image = read(&buffer, "svg", requestedSize, &natural);
    } else {
        const QString path = pathOf(id);
        if (path.isEmpty())
            return {};
        image = read(path, requestedSize, &natural);
    }
    // A failed decode reports an empty size, even if the header had already given one.
    if (size)
        *size = image.isNull() ? QSize() : natural;
    return image;
}

} // namespace felt
