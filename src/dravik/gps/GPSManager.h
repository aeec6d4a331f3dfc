#pragma once

#include "models/GPSLocation.h"
#include "platform/location/LocationBackend.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <any>
#include <deque>
#include <functional>
#include <memory>

namespace felt {

class IGPSManager {
public:
    virtual ~IGPSManager() = default;
    virtual void init() = 0;
};

// The location manager: gets the permission, starts monitoring, keeps the last
// position and reports it on the connection bus every 3 seconds of the frame
// clock, with localized status texts on the way. One per process.
class GPSManager : public QObject, public IGPSManager {
    Q_OBJECT
public:
    static constexpr int DISPATCH_LOCATION_SECS = 3;

    // The single manager, created on the first call by its variant name
    // ("DEBUG_LOCAL_EMULATOR", "ANDROID" or "IOS"); later names are ignored.
    static IGPSManager* getInstance(const QString& variant);
    static GPSManager* instance();

    // The location service used by managers created from now on (not owned);
    // without one a desktop build uses its own service.
    static void setBackend(LocationBackend* backend);
    static void setDefaultBackendFactory(std::function<LocationBackend*()> factory);
    // Milliseconds since 1970 for the staleness rule (tests use the frame clock).
    static void setNow(std::function<double()> now);
    // Whether the device runs Android; read at run time (tests override it).
    static void setAndroid(std::optional<bool> android);
    // Drops the manager (tests).
    static void resetForTesting();

    std::shared_ptr<GPSLocation> gpsLocation;
    bool isTracking = false;
    bool isContinuedToGame = false;
    int waitingForLocationSecs = 10;

    void init() override;
    virtual void stopLocationUpdates();
    std::size_t queuedEvents() const { return m_events.size(); }

protected:
    explicit GPSManager(LocationBackend* backend);
    virtual void log(const QString&) {}
    virtual void initNativeListeners();
    void queueEvent(const QString& type, const std::any& payload = {});
    void dispatchQueuedEvents();
    virtual void createGPSLocation();
    virtual void startLocationTimer();
    void dispatchInitStatusMessage(const QString& text);
    void dispatchUserTurnedOffService();
    // The device has no location source: the status says so (and, where the
    // service knows, what to set), the countdown ends, and NO_SOURCE is raised.
    void dispatchNoSource();
    virtual void pollForSuccess();
    virtual void startLocationUpdates();
    virtual void waitingForLocationCountdownMessage();
    virtual void locationEvent_updateHandler(double lat, double lon);
    void setup();
    static double now();
    static bool isAndroid();

    QPointer<LocationBackend> m_backend;

private:
    void checkAuthorisation();
    void authorisationEvent_changedHandler(LocationBackend::Authorisation status);
    void actOnStatus(LocationBackend::Authorisation status, bool isChangeEvent);

    std::deque<std::pair<QString, std::any>> m_events;
    bool m_listening = false;
    bool m_countdownRunning = false;
    bool m_sourceMissing = false;
    int m_pollId = 0;
    int m_androidContinueId = 0;
};

class GPSManager_iOS : public GPSManager {
public:
    using GPSManager::GPSManager;
    friend class GPSManager;
};

class GPSManager_Android : public GPSManager {
public:
    using GPSManager::GPSManager;
    friend class GPSManager;
};

// A fixed debug position every 3 seconds, no service, no permission.
class GPSManager_Emulator : public GPSManager {
public:
    static constexpr double DEBUG_LAT = 51.5074;
    static constexpr double DEBUG_LON = -0.1278;
    using GPSManager::GPSManager;
    void init() override;
    friend class GPSManager;

protected:
    void initNativeListeners() override {}
    void startLocationTimer() override;
};

} // namespace felt
