/*
 * Takes positions from a LocationBackend and turns them into events on the connection bus.
 * getInstance picks the variant and runs setup, which starts the repeating report; init then goes
 * through checkAuthorisation and actOnStatus to startLocationUpdates, a permission request or
 * pollForSuccess. Fixes are kept in gpsLocation, which the repeating report sends out. Events pass
 * through one queue in order, and a new one waits there while the display's context is lost or the
 * application is inactive.
 */
#include "dravik/gps/GPSManager.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "platform/AppLifecycle.h"
#include "platform/DisplayContext.h"
#include "platform/FrameClock.h"

#include <QSysInfo>

#include <optional>

namespace felt {

namespace {
GPSManager* s_instance = nullptr;
// Turns null if the backend is deleted; getInstance then falls back to s_factory.
QPointer<LocationBackend> s_backend;
std::function<LocationBackend*()> s_factory;
std::function<double()> s_now;
std::optional<bool> s_android;
} // namespace

IGPSManager* GPSManager::getInstance(const QString& variant)
{
    if (s_instance)
        return s_instance;
    // May end up null: init then reports a missing source, and the emulator variant never uses its
    // backend.
    LocationBackend* backend = s_backend ? s_backend.data() : (s_factory ? s_factory() : nullptr);
    if (variant == PHPConstants::DEBUG_LOCAL_EMULATOR)
        s_instance = new GPSManager_Emulator(backend);
    else if (variant == PHPConstants::ANDROID)
        s_instance = new GPSManager_Android(backend);
    else
        s_instance = new GPSManager_iOS(backend);
    // Not done in the constructor: setup calls virtual methods that GPSManager_Emulator overrides,
    // and during base construction the base versions would run instead.
    s_instance->setup();
    return s_instance;
}

GPSManager* GPSManager::instance() { return s_instance; }
void GPSManager::setBackend(LocationBackend* backend) { s_backend = backend; }
void GPSManager::setDefaultBackendFactory(std::function<LocationBackend*()> factory) { s_factory = std::move(factory); }
void GPSManager::setNow(std::function<double()> now) { s_now = std::move(now); }
void GPSManager::setAndroid(std::optional<bool> android) { s_android = android; }

void GPSManager::resetForTesting()
{
    // The backend, factory, clock and Android override stay set for the next manager.
    delete s_instance;
    s_instance = nullptr;
}

double GPSManager::now() { return s_now ? s_now() : GPSLocation::currentMS(); }

bool GPSManager::isAndroid()
{
    return s_android ? *s_android : QSysInfo::productType().toUpper() == QLatin1String("ANDROID");
}

GPSManager::GPSManager(LocationBackend* backend)
    : m_backend(backend)
{
}

void GPSManager::setup()
{
    // The events held while the display's context was lost go out when it is back.
    connect(DisplayContext::instance(), &DisplayContext::restored, this, [this] {
        if (AppLifecycle::instance()->isActive())
            dispatchQueuedEvents();
    });
    initNativeListeners();
    // Comes before startLocationTimer, whose callback uses gpsLocation without a null check.
    createGPSLocation();
    startLocationTimer();
}

void GPSManager::initNativeListeners()
{
    AppLifecycle* life = AppLifecycle::instance();
    if (life->isDesktop())
        return;
    connect(life, &AppLifecycle::activated, this, [this] { dispatchQueuedEvents(); });
}

void GPSManager::queueEvent(const QString& type, const std::any& payload)
{
    // Queued even when it can go out at once, so it can't overtake events still held.
    m_events.emplace_back(type, payload);
    if (DisplayContext::instance()->isValid() && AppLifecycle::instance()->isActive())
        dispatchQueuedEvents();
}

void GPSManager::dispatchQueuedEvents()
{
    while (!m_events.empty()) {
        auto e = std::move(m_events.front());
        // Off the queue before it is dispatched: a handler that queues another event re-enters
        // this loop, and would otherwise send this one again.
        m_events.pop_front();
        ConnectionEventDispatcher::dispatchEvent(e.first, e.second);
    }
}

void GPSManager::createGPSLocation() { gpsLocation = std::make_shared<GPSLocation>(); }

void GPSManager::startLocationTimer()
{
    FrameClock::instance()->repeatingCall(DISPATCH_LOCATION_SECS, [this] {
        // A stale position is reset but still reported, so listeners hear that it is gone. The
        // payload is the shared object itself, not a snapshot: a receiver that keeps it sees later
        // fixes too.
        if (gpsLocation->isStale(now()))
            gpsLocation->reset();
        queueEvent(ConnectionEventDispatcher::GPS_LOCATION____UPDATE, gpsLocation);
    }, this);
}

void GPSManager::dispatchInitStatusMessage(const QString& text)
{
    queueEvent(ConnectionEventDispatcher::GPS_LOCATION____INIT_STATUS, text);
}

void GPSManager::dispatchUserTurnedOffService()
{
    queueEvent(ConnectionEventDispatcher::GPS_LOCATION____SERVICE_TURNED_OFF);
}

void GPSManager::dispatchNoSource()
{
    m_sourceMissing = true;
    const QString hint = m_backend ? m_backend->missingSourceHint() : QString();
    dispatchInitStatusMessage(hint.isEmpty() ? Loc(QStringLiteral("GPS_LOCATION_SERVICE_NOT_SUPPORTED_ON_DEVICE")) : hint);
    queueEvent(ConnectionEventDispatcher::GPS_LOCATION____NO_SOURCE);
}

void GPSManager::init()
{
    m_sourceMissing = false;
    dispatchInitStatusMessage(Loc(QStringLiteral("INITIALIZING_GPS_LOCATION_SERVICE")));
    if (!m_backend || !m_backend->isSupported()) {
        dispatchNoSource();
        return;
    }
    // init can run again, for instance to retry; connecting twice would handle each signal twice.
    if (!m_listening) {
        m_listening = true;
        connect(m_backend, &LocationBackend::authorisationChanged, this,
            [this](LocationBackend::Authorisation a) { authorisationEvent_changedHandler(a); });
        connect(m_backend, &LocationBackend::positionUpdated, this,
            [this](double lat, double lon) { locationEvent_updateHandler(lat, lon); });
        // Told through the unsupported road: the gate says what to set and waits.
        connect(m_backend, &LocationBackend::sourceMissing, this, [this] {
            // While a position is held, the loss of the source goes unreported here.
            if (!gpsLocation->isSet)
                dispatchNoSource();
        });
    }
    checkAuthorisation();
}

void GPSManager::checkAuthorisation()
{
    dispatchInitStatusMessage(Loc(QStringLiteral("AUTHORIZING_LOCATION_SERVICE")));
    actOnStatus(m_backend->authorisationStatus(), false);
}

void GPSManager::authorisationEvent_changedHandler(LocationBackend::Authorisation status)
{
    actOnStatus(status, true);
}

void GPSManager::actOnStatus(LocationBackend::Authorisation status, bool isChangeEvent)
{
    using A = LocationBackend::Authorisation;
    if (LocationBackend::isGranted(status)) {
        dispatchInitStatusMessage(Loc(QStringLiteral("SERVICE_AUTHORIZED")));
        startLocationUpdates();
    } else if (status == A::ShouldExplain || status == A::NotDetermined) {
        dispatchInitStatusMessage(Loc(QStringLiteral("LOCATION_SERVICE_REQUIRED")));
        m_backend->requestWhenInUse();
    } else {
        dispatchInitStatusMessage(Loc(QStringLiteral("LOCATION_SERVICE_REQUIRED_ENABLE")));
        // Only a change that ends running tracking counts as turned off; a refusal found by
        // checkAuthorisation just polls. Clearing isTracking keeps a repeated refusal from raising
        // the event again.
        if (isChangeEvent && isTracking) {
            dispatchUserTurnedOffService();
            isTracking = false;
        }
        pollForSuccess();
    }
}

void GPSManager::pollForSuccess()
{
    // One poll at a time: a check and a change event both asking to poll share it.
    if (m_pollId && FrameClock::instance()->isScheduled(m_pollId))
        return;
    m_pollId = FrameClock::instance()->delayedCall(2, [this] {
        // Cleared first, so that the pollForSuccess below isn't held back by its own guard and the
        // poll goes on every 2 seconds until permission is granted.
        m_pollId = 0;
        if (m_backend && LocationBackend::isGranted(m_backend->authorisationStatus()))
            startLocationUpdates();
        else
            pollForSuccess();
    }, this);
}

void GPSManager::startLocationUpdates()
{
    if (!m_backend || !LocationBackend::isGranted(m_backend->authorisationStatus()))
        return;
    // A poll and a change event can both lead here; the countdown under way is kept, not doubled.
    if (!m_countdownRunning) {
        waitingForLocationSecs = 10;
        waitingForLocationCountdownMessage();
    }
    const bool started = m_backend->startUpdates(10, 5000);
    isTracking = true;
    // The id is never cleared, so this is scheduled once per manager. A fix within the 10 seconds
    // sets isContinuedToGame and the call then does nothing.
    if (started && isAndroid() && !m_androidContinueId) {
        m_androidContinueId = FrameClock::instance()->delayedCall(10, [this] {
            if (!isContinuedToGame) {
                isContinuedToGame = true;
                queueEvent(ConnectionEventDispatcher::GPS_LOCATION____ANDROID_EMULATOR_CONTINUE);
            }
        }, this);
    }
}

void GPSManager::waitingForLocationCountdownMessage()
{
    m_countdownRunning = true;
    dispatchInitStatusMessage(
        LocArg(QStringLiteral("STARTING_LOCATION_UPDATES_X"), { QString::number(waitingForLocationSecs) }));
    // From 10, the texts show 10, 9, and so on to 1; after the 1 the count is 0 and nothing more
    // is scheduled. The callback checks both flags again because a fix or a missing source may
    // come during the second's wait, and clearing m_countdownRunning lets a later start count from
    // 10 afresh.
    --waitingForLocationSecs;
    if (waitingForLocationSecs > 0 && !isContinuedToGame && !m_sourceMissing)
        FrameClock::instance()->delayedCall(1, [this] {
            if (isContinuedToGame || m_sourceMissing) {
                m_countdownRunning = false;
                return;
            }
            waitingForLocationCountdownMessage();
        }, this);
    else
        m_countdownRunning = false;
}

void GPSManager::stopLocationUpdates()
{
    if (m_backend && LocationBackend::isGranted(m_backend->authorisationStatus()))
        m_backend->stopUpdates();
}

void GPSManager::locationEvent_updateHandler(double lat, double lon)
{
    isContinuedToGame = true;
    m_sourceMissing = false;
    dispatchInitStatusMessage(Loc(QStringLiteral("LOCATION_FOUND")));
    // Read before the fix is stored: the first one goes out at once instead of waiting up to 3
    // seconds for the timer, and later ones are left to it.
    const bool wasSet = gpsLocation->isSet;
    gpsLocation->setLocation(lat, lon, now());
    if (!wasSet)
        queueEvent(ConnectionEventDispatcher::GPS_LOCATION____UPDATE, gpsLocation);
}

void GPSManager_Emulator::init()
{
    // Status texts only: the positions come from the timer that setup has already started.
    dispatchInitStatusMessage(Loc(QStringLiteral("INITIALIZING_GPS_LOCATION_SERVICE")));
    dispatchInitStatusMessage(QStringLiteral("GPSManager_Emulator using... Spoofing location..."));
}

void GPSManager_Emulator::startLocationTimer()
{
    FrameClock::instance()->repeatingCall(DISPATCH_LOCATION_SECS, [this] {
        isContinuedToGame = true;
        // Stored anew at each tick, so no staleness check is needed.
        gpsLocation->setLocation(DEBUG_LAT, DEBUG_LON, now());
        queueEvent(ConnectionEventDispatcher::GPS_LOCATION____UPDATE, gpsLocation);
    }, this);
}

} // namespace felt
