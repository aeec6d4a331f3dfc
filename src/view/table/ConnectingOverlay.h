#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The busy cover a table screen lays over its felt until the table is
// synchronised. It takes no touches, so the table beneath stays usable. One
// fade at a time: show() or a new fadeOut() stops the running one, so a
// stopped fade never hides the overlay later. The fade eases out
// quadratically on the frame clock.
class ConnectingOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a screen")
    Q_PROPERTY(double alpha READ alpha NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool isFading READ isFading NOTIFY changed)
public:
    static constexpr double DEFAULT_FADE_SECONDS = 0.5;

    explicit ConnectingOverlay(QObject* parent = nullptr);
    ~ConnectingOverlay() override;

    double alpha() const { return m_alpha; }
    bool isVisible() const { return m_visible; }
    bool isFading() const { return m_frameHandler != 0; }
    // Seconds of the running fade (tests read it); 0 when none runs.
    double fadeSeconds() const { return isFading() ? m_seconds : 0; }

    Q_INVOKABLE void show();
    Q_INVOKABLE void fadeOut(double seconds = DEFAULT_FADE_SECONDS);
    // Alpha and visibility as given, leaving a running fade alone (its end
    // still hides the overlay).
    void setAlphaAndVisible(double alpha, bool visible);

signals:
    void changed();

private:
    void stopFade();
    void frame(double seconds);

    double m_alpha = 1;
    bool m_visible = false;
    int m_frameHandler = 0;
    double m_seconds = 0;
    double m_elapsed = 0;
    double m_from = 1;
};

} // namespace felt
