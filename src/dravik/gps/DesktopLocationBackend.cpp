#include "dravik/gps/DesktopLocationBackend.h"

#include "Loc.h"
#include "platform/FrameClock.h"

#include <QGeoPositionInfoSource>
#include <QSettings>
#include <QVariantMap>

namespace felt {

namespace {
QString setting(const char* env, const QString& key)
{
    const QString e = qEnvironmentVariable(env);
    if (!e.isEmpty())
        return e;
    return QSettings().value(key).toString();
}
} // namespace

DesktopLocationBackend::DesktopLocationBackend(QObject* parent)
    : LocationBackend(parent)
{
#if !(defined(Q_OS_ANDROID) || defined(Q_OS_IOS)) || !defined(QT_NO_DEBUG)
    const QStringList fixed = setting("FELT_FIXED_LOCATION", QStringLiteral("location/fixed")).split(QLatin1Char(','));
    if (fixed.size() == 2) {
        bool okLat = false, okLon = false;
        m_lat = fixed[0].trimmed().toDouble(&okLat);
        m_lon = fixed[1].trimmed().toDouble(&okLon);
        m_hasFixed = okLat && okLon && qAbs(m_lat) <= 90 && qAbs(m_lon) <= 180;
    }
    if (!m_hasFixed) {
        const QString nmea = setting("FELT_NMEA_FILE", QStringLiteral("location/nmeaFile"));
        if (!nmea.isEmpty())
            m_source = QGeoPositionInfoSource::createSource(
                QStringLiteral("nmea"), { { QStringLiteral("nmea.source"), nmea } }, this);
    }
#endif
    if (!m_hasFixed && !m_source)
        m_source = QGeoPositionInfoSource::createDefaultSource(this);
    if (m_source) {
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
            if (!info.isValid())
                return;
            cancelSilenceWait();
            emit positionUpdated(info.coordinate().latitude(), info.coordinate().longitude());
        });
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error e) {
            // A position timed out is a slow fix, not a missing source.
            if (e == QGeoPositionInfoSource::UpdateTimeoutError || e == QGeoPositionInfoSource::NoError)
                return;
            cancelSilenceWait();
            emit sourceMissing();
        });
    }
    m_fixedTimer.setInterval(5000);
    connect(&m_fixedTimer, &QTimer::timeout, this, [this] { emit positionUpdated(m_lat, m_lon); });
}

bool DesktopLocationBackend::isSupported() const { return m_hasFixed || m_source; }

LocationBackend::Authorisation DesktopLocationBackend::authorisationStatus() const
{
    const QString a = setting("FELT_LOCATION_AUTHORISATION", QStringLiteral("location/authorisation"));
    return a.isEmpty() ? Authorisation::WhenInUse : parseAuthorisation(a);
}

void DesktopLocationBackend::requestWhenInUse()
{
    // A desktop has no permission prompt: the settings decide. Where they
    // decide nothing, no one will ever answer the request, so it counts as
    // refused: the gate asks the person to enable location (which the
    // setting does) and keeps checking.
    QTimer::singleShot(0, this, [this] {
        const Authorisation a = authorisationStatus();
        if (a != Authorisation::NotDetermined && a != Authorisation::ShouldExplain)
            emit authorisationChanged(a);
        else
            emit authorisationChanged(Authorisation::Denied);
    });
}

bool DesktopLocationBackend::startUpdates(double, int intervalMs)
{
    if (m_hasFixed) {
        m_fixedTimer.setInterval(intervalMs);
        m_fixedTimer.start();
        // The first fix right away, as a device with a warm fix gives it.
        QTimer::singleShot(0, this, [this] { emit positionUpdated(m_lat, m_lon); });
        return true;
    }
    if (!m_source)
        return false;
    m_source->setUpdateInterval(intervalMs);
    m_source->startUpdates();
    if (m_source->error() != QGeoPositionInfoSource::NoError)
        return false;
    if (!m_silenceWait)
        m_silenceWait = FrameClock::instance()->delayedCall(NO_POSITION_SECS, [this] {
            m_silenceWait = 0;
            emit sourceMissing();
        }, this);
    return true;
}

void DesktopLocationBackend::stopUpdates()
{
    cancelSilenceWait();
    m_fixedTimer.stop();
    if (m_source)
        m_source->stopUpdates();
}

void DesktopLocationBackend::cancelSilenceWait()
{
    if (m_silenceWait)
        FrameClock::instance()->cancel(m_silenceWait);
    m_silenceWait = 0;
}

QString DesktopLocationBackend::missingSourceHint() const { return Loc(QStringLiteral("NO_LOCATION_SOURCE")); }

} // namespace felt
