#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The indeterminate bar's motion: a block 60 % of the bar's width crosses it
// from just outside the left edge, alternating slow and fast passes. While
// running with a width it steps on the frame clock; its look,
// RectLoadingAnimationView, only takes the block's size and the passes' lengths
// from it and lets the scene graph move the block, so nothing runs per frame.
class RectLoadingAnimation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double barWidth READ barWidth WRITE setBarWidth NOTIFY changed)
    Q_PROPERTY(double blockX READ blockX NOTIFY changed)
    Q_PROPERTY(double blockWidth READ blockWidth NOTIFY changed)
    Q_PROPERTY(double currentSpeed READ currentSpeed NOTIFY changed)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY changed)
    Q_PROPERTY(int slowPassMs READ slowPassMs NOTIFY changed)
    Q_PROPERTY(int fastPassMs READ fastPassMs NOTIFY changed)
public:
    static constexpr double SPEED = 200;
    static constexpr double SPEED_FAST = 400;

    explicit RectLoadingAnimation(QObject* parent = nullptr);
    ~RectLoadingAnimation() override;

    double barWidth() const { return m_barWidth; }
    void setBarWidth(double w);
    double blockX() const { return m_x; }
    double blockWidth() const { return m_blockWidth; }
    double currentSpeed() const { return m_speed; }
    bool running() const { return m_running; }
    void setRunning(bool r);
    // How long a slow and a fast pass take, from outside the left edge to past the right one.
    int slowPassMs() const { return passMs(SPEED); }
    int fastPassMs() const { return passMs(SPEED_FAST); }

    // Added to the display: a new block at the left edge; the speed is kept.
    Q_INVOKABLE void restart();
    void onFrame(double seconds);

signals:
    void changed();

private:
    int passMs(double speed) const { return int((m_barWidth + m_blockWidth) / speed * 1000); }
    // The frame handler is held only while the block moves: a held handler keeps the clock ticking.
    void updateHandler();

    double m_barWidth = 0;
    double m_blockWidth = 0;
    double m_x = 0;
    double m_speed = SPEED;
    bool m_running = true;
    int m_handler = 0;
};

} // namespace felt
