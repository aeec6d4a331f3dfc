#pragma once

#include "view/table/NoticeTimer.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace felt {

// What the start and break countdowns share: setup runs one tick at once, so
// the first text shows the time less one second and a time of one second or
// less never shows; each tick lowers the time by 1000 ms and hides at zero.
class TournamentCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(QString message MEMBER message NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
public:
    explicit TournamentCountdown(QObject* parent = nullptr);

    void setup(double ms);
    void hide();
    bool isVisible() const { return m_visible; }
    // The screen can hide the widget while its countdown runs on unseen.
    void setVisible(bool visible);
    bool isTimerRunning() const { return m_timer.isRunning(); }

    QString message;
    double timeRemaining = 0;

signals:
    void changed();

protected:
    virtual QString textFor(double ms) const = 0;
    virtual bool emptiesOnHide() const = 0;

private:
    void tick();
    NoticeTimer m_timer;
    bool m_visible = false;
};

} // namespace felt
