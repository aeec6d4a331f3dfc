#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The indeterminate bar's motion: a block 60 % of the bar's width crosses it
// from just outside the left edge, alternating slow and fast passes. While
// running with a width it steps on the frame clock, STEP_SECONDS apart: enough
// to be seen moving, and the window draws that many frames for it, not as
// many as it can. Its look, RectLoadingAnimationView, runs it while shown. A
// step notifies blockX alone, so the bar's other bindings stay still.
class RectLoadingAnimation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double barWidth READ barWidth WRITE setBarWidth NOTIFY changed)
    Q_PROPERTY(double blockX READ blockX NOTIFY moved)
    Q_PROPERTY(double blockWidth READ blockWidth NOTIFY changed)
    Q_PROPERTY(double currentSpeed READ currentSpeed NOTIFY changed)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY changed)
public:
    static constexpr double SPEED = 200;
    static constexpr double SPEED_FAST = 400;
    static constexpr double STEP_SECONDS = 1.0 / 30;

    explicit RectLoadingAnimation(QObject* parent = nullptr);
    ~RectLoadingAnimation() override;

    double barWidth() const { return m_barWidth; }
    void setBarWidth(double w);
    double blockX() const { return m_x; }
    double blockWidth() const { return m_blockWidth; }
    double currentSpeed() const { return m_speed; }
    bool running() const { return m_running; }
    void setRunning(bool r);

    // Added to the display: a new block at the left edge; the speed is kept.
    Q_INVOKABLE void restart();
    // One step: the block moves by the time since the last one.
    void onFrame(double seconds);

signals:
    void changed();
    void moved();

private:
    // The step is held only while the block moves: a held step keeps the clock waking.
    void updateHandler();

    double m_barWidth = 0;
    double m_blockWidth = 0;
    double m_x = 0;
    double m_speed = SPEED;
    bool m_running = true;
    int m_handler = 0;
    double m_lastStep = 0;
};

} // namespace felt
