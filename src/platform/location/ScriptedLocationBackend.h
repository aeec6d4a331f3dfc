#pragma once

#include "platform/location/LocationBackend.h"

#include <QList>
#include <optional>

namespace felt {

// A location service that a test plays: authorisation changes and fixes at
// given times on the frame clock, or at once. Nothing is random.
class ScriptedLocationBackend : public LocationBackend {
    Q_OBJECT
public:
    explicit ScriptedLocationBackend(QObject* parent = nullptr);

    bool isSupported() const override { return m_supported; }
    Authorisation authorisationStatus() const override { return m_status; }
    void requestWhenInUse() override;
    bool startUpdates(double accuracyMetres, int intervalMs) override;
    void stopUpdates() override { m_monitoring = false; }
    QString missingSourceHint() const override { return m_hint; }

    void setSupported(bool on) { m_supported = on; }
    // The status read by the next check, without a change event.
    void setStatusQuietly(Authorisation a) { m_status = a; }
    // A change made in the device settings: the status and its change event.
    void changeAuthorisation(Authorisation a);
    // The answer the user gives when asked; none leaves the question open.
    void setRequestAnswer(std::optional<Authorisation> a) { m_answer = a; }
    void setStartResult(bool ok) { m_startResult = ok; }
    // A fix, delivered only while monitoring runs.
    void sendFix(double latitude, double longitude);
    // The service finds it has no source; `hint` is what it tells the person to set.
    void loseSource(const QString& hint)
    {
        m_hint = hint;
        emit sourceMissing();
    }

    // Scheduled on the frame clock, seconds from now.
    void authorisationAt(double seconds, Authorisation a);
    void fixAt(double seconds, double latitude, double longitude);

    bool isMonitoring() const { return m_monitoring; }
    int startCount() const { return m_starts; }
    int requestCount() const { return m_requests; }

private:
    bool m_supported = true;
    Authorisation m_status = Authorisation::WhenInUse;
    std::optional<Authorisation> m_answer;
    bool m_startResult = true;
    bool m_monitoring = false;
    int m_starts = 0;
    int m_requests = 0;
    QString m_hint;
};

} // namespace felt
