/*
 * Settles on one source of positions at construction and reports it through the LocationBackend
 * signals. A valid fixed position is repeated by a timer; otherwise a factory resolved at run time
 * builds m_source, whose handlers end the silence wait and emit positionUpdated or sourceMissing.
 * startUpdates and stopUpdates drive that choice, while the authorisation comes from the settings
 * and does not depend on it.
 */
#include "dravik/gps/DesktopLocationBackend.h"

#include "Loc.h"
#include "dravik/gps/PositionSource.h"
#include "platform/FrameClock.h"
#include "platform/ProgramModules.h"

#include <QLoggingCategory>
#include <QSettings>

Q_LOGGING_CATEGORY(lcDesktopLocation, "felt.location")

namespace felt {

namespace {
QString setting(const char* env, const QString& key)
{
    // An empty variable counts as unset, so it can't be used to blank out a stored setting.
    const QString e = qEnvironmentVariable(env);
    if (!e.isEmpty())
        return e;
    return QSettings().value(key).toString();
}
} // namespace

DesktopLocationBackend::DesktopLocationBackend(QObject* parent)
    : LocationBackend(parent)
{
    QString nmea;
#if !(defined(Q_OS_ANDROID) || defined(Q_OS_IOS)) || !defined(QT_NO_DEBUG)
    const QStringList fixed = setting("FELT_FIXED_LOCATION", QStringLiteral("location/fixed")).split(QLatin1Char(','));
    // "51.5,-0.12" gives two parts and is taken; "51.5" alone, "95,10" (latitude beyond 90) or a
    // part that isn't a number leaves m_hasFixed false, and the file or the device's source gets
    // its turn.
    if (fixed.size() == 2) {
        bool okLat = false, okLon = false;
        m_lat = fixed[0].trimmed().toDouble(&okLat);
        m_lon = fixed[1].trimmed().toDouble(&okLon);
        m_hasFixed = okLat && okLon && qAbs(m_lat) <= 90 && qAbs(m_lon) <= 180;
    }
    if (!m_hasFixed)
        nmea = setting("FELT_NMEA_FILE", QStringLiteral("location/nmeaFile"));
#endif
    if (!m_hasFixed) {
        // With no factory m_source stays null and isSupported answers false, which
        // GPSManager::init reports as a missing source.
        const auto make = reinterpret_cast<MakePositionSource>(
            ProgramModules::resolve(QString::fromLatin1(POSITION_SOURCE_LIBRARY), MAKE_POSITION_SOURCE));
        if (make) {
            PositionSource::Handlers handlers;
            handlers.position = [this](double latitude, double longitude) {
                cancelSilenceWait();
                emit positionUpdated(latitude, longitude);
            };
            handlers.failed = [this] {
                cancelSilenceWait();
                emit sourceMissing();
            };
            m_source.reset(make(nmea, std::move(handlers)));
        } else {
            qCDebug(lcDesktopLocation) << "The device's positioning did not load: no source without a fixed position";
        }
    }
    m_fixedTimer.setInterval(5000);
    connect(&m_fixedTimer, &QTimer::timeout, this, [this] { emit positionUpdated(m_lat, m_lon); });
}

DesktopLocationBackend::~DesktopLocationBackend() = default;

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
        // An undecided state passed on would make GPSManager::actOnStatus send the request again,
        // over and over.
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
    if (!m_source || !m_source->start(intervalMs))
        return false;
    // A second start during the wait keeps the first deadline: started at 0 s and again at 6 s, a
    // silent source still counts as missing at 10 s. It isn't stopped then, so a late position
    // still gets through.
    if (!m_silenceWait)
        m_silenceWait = FrameClock::instance()->delayedCall(NO_POSITION_SECS, [this] {
            m_silenceWait = 0;
            emit sourceMissing();
        }, this);
    return true;
}

void DesktopLocationBackend::stopUpdates()
{
    // Left running, the wait would report a source missing that was stopped on purpose.
    cancelSilenceWait();
    m_fixedTimer.stop();
    if (m_source)
        m_source->stop();
}

void DesktopLocationBackend::cancelSilenceWait()
{
    if (m_silenceWait)
        FrameClock::instance()->cancel(m_silenceWait);
    m_silenceWait = 0;
}

QString DesktopLocationBackend::missingSourceHint() const { return Loc(QStringLiteral("NO_LOCATION_SOURCE")); }

} // namespace felt
