#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

namespace felt {

// Serves the app's own pictures as image://felt/<name>. Qt Quick reading a
// picture file itself first asks for every image format there is, which loads
// every image plugin and the libraries under them; here only the handler of the
// picture's own format is loaded.
class AssetImageProvider : public QQuickImageProvider {
public:
    AssetImageProvider();

    // Installs the provider on the engine once.
    static void installOn(QQmlEngine* engine);
    // The address that draws the picture file `path` under `name`; empty when
    // either is. Safe from any thread.
    static QUrl urlFor(const QString& name, const QString& path);
    // The address that draws an SVG picture given as text (an icon's glyph).
    static QUrl svgUrl(const QString& svg);
    // The file a name was given, or empty.
    static QString pathOf(const QString& name);
    // The size the picture is decoded at for a requested size (a side of 0 or
    // less is not asked for), as Qt Quick sizes a picture file: a scalable
    // picture at the size asked (its own without one), a raster one only ever
    // made smaller; one side asked keeps the aspect. Invalid: decode as it is.
    static QSize decodeSize(const QSize& natural, const QSize& requested, bool scalable);
    // The picture `path` at the requested size; `natural` gets its own size.
    // A file ending in .rgba is one of the app's drawn pictures (RawPicture).
    static QImage read(const QString& path, const QSize& requested, QSize* natural);
    // The same for a picture in memory, of the format given.
    static QImage read(QIODevice* device, const QByteArray& format, const QSize& requested, QSize* natural);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace felt
