#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace felt {

class PhotoSource;

// A loaded photo: the bitmap and whether drawing it is smoothed.
struct Picture {
    QImage bitmap;
    bool smoothing = false;
};

// One pick from the photo library: permission, the browser, the loading of
// the chosen photo, and one report of the outcome (none on a cancel). Each
// pick uses a new instance, which deletes itself when the pick is over.
class CameraImageSelector : public QObject {
    Q_OBJECT
public:
    static inline const QString SUCCESS = QStringLiteral("SUCCESS");
    static inline const QString ERROR_LOADING_IMAGE = QStringLiteral("ERROR_LOADING_IMAGE");
    static inline const QString ERROR_PERMISSION_NOT_ALLOWED = QStringLiteral("ERROR_PERMISSION_NOT_ALLOWED");
    static inline const QString ERROR_CAMERA_ROLL_NOT_SUPPORTED = QStringLiteral("ERROR_CAMERA_ROLL_NOT_SUPPORTED");

    // code, then on SUCCESS the picture and the chosen file (which may be empty).
    using Callback = std::function<void(const QString& code, const Picture& picture, const QString& file)>;

    // Starts a pick on the given library (the device's own when none is given).
    static CameraImageSelector* getImage(Callback callback, PhotoSource* source = nullptr);

    // An opaque bitmap of the picture scaled by factor (fractions of a pixel
    // cut), smoothed only when the picture asks for it. Null when it would be empty.
    static QImage scaleBitmap(const Picture& picture, double factor);

    // The library picks use unless another is installed (not owned).
    static void setDefaultSource(PhotoSource* source);
    static PhotoSource* defaultSource();

private:
    CameraImageSelector(Callback callback, PhotoSource* source);
    void start();
    void openBrowser();
    void onSelected(const QString& item);
    void finishWithBytes(const QByteArray& bytes);
    void report(const QString& code, const Picture& picture = {}, const QString& file = {});
    void end();

    Callback m_callback;
    QPointer<PhotoSource> m_source;
    QString m_item;
    bool m_done = false;
};

} // namespace felt
