/*
 * Runs one image pick from permission through browsing and loading to decoding, as a chain of
 * signals from a PhotoSource. Each step drops the connections of the step before it. An outcome
 * goes through report, which calls the callback, while a cancelled pick goes straight to end and
 * calls nothing. The object deletes itself when the pick ends, and m_done keeps late signals from
 * ending it twice.
 */
#include "view/helpers/imageSelector/CameraImageSelector.h"

#include "platform/photo/PhotoSource.h"
#include "view/helpers/imageSelector/FilePhotoSource.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace felt {

namespace {
// Guarded, so a default source destroyed elsewhere reads as null and defaultSource makes a new
// one.
QPointer<PhotoSource>& defaultSlot()
{
    static QPointer<PhotoSource> source;
    return source;
}
} // namespace

void CameraImageSelector::setDefaultSource(PhotoSource* source)
{
    defaultSlot() = source;
}

PhotoSource* CameraImageSelector::defaultSource()
{
    if (!defaultSlot()) {
        auto* files = new FilePhotoSource;
        // The application object, if there is one, owns the fallback source and deletes it at
        // shutdown.
        if (QCoreApplication::instance())
            files->setParent(QCoreApplication::instance());
        defaultSlot() = files;
    }
    return defaultSlot();
}

CameraImageSelector::CameraImageSelector(Callback callback, PhotoSource* source)
    : m_callback(std::move(callback))
    , m_source(source)
{
}

CameraImageSelector* CameraImageSelector::getImage(Callback callback, PhotoSource* source)
{
    auto* pick = new CameraImageSelector(std::move(callback), source ? source : defaultSource());
    pick->start();
    // The pick may already have ended inside start; the pointer then lasts only until the event
    // loop runs the deferred deletion.
    return pick;
}

void CameraImageSelector::start()
{
    if (!m_source || !m_source->canBrowse()) {
        report(ERROR_CAMERA_ROLL_NOT_SUPPORTED);
        return;
    }
    // Connected before asking, so an answer given during requestPermission isn't lost.
    connect(m_source, &PhotoSource::permissionAnswered, this, [this](bool granted) {
        if (granted)
            openBrowser();
        else
            report(ERROR_PERMISSION_NOT_ALLOWED);
    });
    if (m_source->permission() == PhotoSource::Permission::Granted) {
        openBrowser();
        return;
    }
    if (!m_source->requestPermission() && !m_done) {
        // No way to ask: the pick ends without a report.
        end();
    }
}

void CameraImageSelector::openBrowser()
{
    if (m_done || !m_source)
        return;
    // A second permission answer must not open a second browser.
    disconnect(m_source, &PhotoSource::permissionAnswered, this, nullptr);
    connect(m_source, &PhotoSource::selected, this, &CameraImageSelector::onSelected);
    connect(m_source, &PhotoSource::cancelled, this, &CameraImageSelector::end);
    connect(m_source, &PhotoSource::browseFailed, this, [this] { report(ERROR_LOADING_IMAGE); });
    m_source->browse();
}

void CameraImageSelector::onSelected(const QString& item)
{
    if (m_done || !m_source)
        return;
    m_item = item;
    disconnect(m_source, &PhotoSource::selected, this, nullptr);
    disconnect(m_source, &PhotoSource::cancelled, this, nullptr);
    disconnect(m_source, &PhotoSource::browseFailed, this, nullptr);
    connect(m_source, &PhotoSource::loaded, this, &CameraImageSelector::finishWithBytes);
    connect(m_source, &PhotoSource::loadFailed, this, [this] { report(ERROR_LOADING_IMAGE); });
    // The bytes come either at once in the result or later through the loaded signal, which is why
    // the connections are made first.
    const PhotoSource::LoadResult r = m_source->load(item);
    if (r.ready && !m_done)
        finishWithBytes(r.bytes);
}

void CameraImageSelector::finishWithBytes(const QByteArray& bytes)
{
    if (m_done)
        return;
    Picture picture;
    // Data that can't be decoded gives a null image and is reported as a loading error.
    picture.bitmap = QImage::fromData(bytes);
    picture.smoothing = false;
    if (picture.bitmap.isNull()) {
        report(ERROR_LOADING_IMAGE);
        return;
    }
    report(SUCCESS, picture, m_item);
}

void CameraImageSelector::report(const QString& code, const Picture& picture, const QString& file)
{
    if (m_done)
        return;
    // Moved out before end, so the callback runs when the pick is already closed and disconnected,
    // and may start another one.
    Callback callback = std::move(m_callback);
    end();
    if (callback)
        callback(code, picture, file);
}

void CameraImageSelector::end()
{
    if (m_done)
        return;
    m_done = true;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    // Deferred, because end often runs inside a signal handler or a method of this very object.
    deleteLater();
}

QImage CameraImageSelector::scaleBitmap(const Picture& picture, double factor)
{
    if (picture.bitmap.isNull() || !std::isfinite(factor) || factor <= 0)
        return {};
    // Sides are rounded down: 101 by 51 at 0.5 gives 50 by 25. A side that falls below 1 gives a
    // null image.
    const double w = std::floor(picture.bitmap.width() * factor);
    const double h = std::floor(picture.bitmap.height() * factor);
    // Beyond this a bitmap can't be made on every platform.
    constexpr double kMaxSide = 8192;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return {};
    // The target has no alpha channel, so transparent parts of the picture come out white.
    QImage out(int(w), int(h), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, picture.smoothing);
    p.scale(factor, factor);
    p.drawImage(QPointF(0, 0), picture.bitmap);
    p.end();
    return out;
}

} // namespace felt
