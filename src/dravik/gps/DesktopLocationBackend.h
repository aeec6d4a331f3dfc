#pragma once

#include "platform/location/LocationBackend.h"

#include <QTimer>

#include <memory>

namespace felt {

class PositionSource;

// The location service of a desktop build. In order of preference:
//  - a fixed position: FELT_FIXED_LOCATION="lat,lon" or the setting "location/fixed";
//  - an NMEA file replayed: FELT_NMEA_FILE or the setting "location/nmeaFile";
//  - the machine's own positioning source, when it has one (from the library
//    felt_position_source, loaded only here). A system source
//    may be there and never answer (no location service running): one that
//    gives no position within NO_POSITION_SECS of monitoring counts as missing,
//    as does one that fails.
// The authorisation comes from FELT_LOCATION_AUTHORISATION or the setting
// "location/authorisation" (always, whenInUse, denied, ...; whenInUse when unset)
// and is read again at each check, so a change in the settings is seen by the poll.
// Fixed and file sources exist only in desktop and debug builds.
class DesktopLocationBackend : public LocationBackend {
    Q_OBJECT
public:
    explicit DesktopLocationBackend(QObject* parent = nullptr);
    ~DesktopLocationBackend() override;

    bool isSupported() const override;
    Authorisation authorisationStatus() const override;
    void requestWhenInUse() override;
    bool startUpdates(double accuracyMetres, int intervalMs) override;
    void stopUpdates() override;
    QString missingSourceHint() const override;

    static constexpr double NO_POSITION_SECS = 10;

private:
    void cancelSilenceWait();

    bool m_hasFixed = false;
    int m_silenceWait = 0;
    double m_lat = 0;
    double m_lon = 0;
    QTimer m_fixedTimer;
    // Last: destroyed first, so that its handlers never outlive the rest.
    std::unique_ptr<PositionSource> m_source;
};

} // namespace felt
