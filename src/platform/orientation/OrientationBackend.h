#pragma once

#include <QObject>

namespace felt {

// What the client asks of the device's screen orientation: a table is played
// held sideways, everything else follows the device. One backend per
// platform: on Android the activity's requested orientation (sensor landscape,
// or unspecified to follow the device again); on iOS the supported interface
// orientations (the two landscape ones, or all), after which the system is told
// to read them again. A desktop window keeps the shape its user gives it.
class OrientationBackend : public QObject {
    Q_OBJECT
public:
    enum class Request { FollowDevice, Landscape };
    Q_ENUM(Request)

    using QObject::QObject;

    virtual void request(Request request) = 0;

    // The backend of this run; the desktop one unless another was set.
    static OrientationBackend* instance();
    // A backend of the caller's (not owned); none puts the desktop one back.
    static void setInstance(OrientationBackend* backend);
};

// The desktop's: the window is the user's to shape, so every request does nothing.
class DesktopOrientationBackend : public OrientationBackend {
    Q_OBJECT
public:
    using OrientationBackend::OrientationBackend;
    void request(Request) override { }
};

} // namespace felt
