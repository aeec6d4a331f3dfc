#pragma once

#include <QObject>
#include <QString>

namespace felt {

// The device's location service as the location manager needs it: whether
// there is one, its authorisation, the permission request, and monitoring.
// Positions and authorisation changes arrive as signals on the UI thread.
class LocationBackend : public QObject {
    Q_OBJECT
public:
    enum class Authorisation { Always, WhenInUse, ShouldExplain, NotDetermined, Restricted, Denied, Unknown };
    Q_ENUM(Authorisation)

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual Authorisation authorisationStatus() const = 0;
    // Asks the user for the permission to use the location while the app is in use.
    virtual void requestWhenInUse() = 0;
    // Starts monitoring; false when the service refused to start.
    virtual bool startUpdates(double accuracyMetres, int intervalMs) = 0;
    virtual void stopUpdates() = 0;
    // What the person can set to give the device a position when it has no
    // source of its own; empty where the device's own settings are the answer.
    virtual QString missingSourceHint() const { return {}; }

    static bool isGranted(Authorisation a) { return a == Authorisation::Always || a == Authorisation::WhenInUse; }
    static Authorisation parseAuthorisation(const QString& text);

signals:
    void authorisationChanged(felt::LocationBackend::Authorisation status);
    void positionUpdated(double latitude, double longitude);
    void errorOccurred(const QString& message);
    // Monitoring runs but no position will come: the device has no source after all.
    void sourceMissing();
};

} // namespace felt
