#pragma once

#include "view/table/NoticeTimer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The countdown of the pause before a tournament table's next hand, naming the
// advertisement slot that the pause's length allows.
class AdWidget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the tournament table screen")
    Q_PROPERTY(QString adSlotShown MEMBER adSlotShown NOTIFY changed)
    Q_PROPERTY(bool isAd MEMBER isAd NOTIFY changed)
    Q_PROPERTY(QString m MEMBER m NOTIFY changed)
    Q_PROPERTY(QString message MEMBER message NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
public:
    struct Slot {
        QString label;
        double timeMinSecs;
        double timeMaxSecs;
    };
    static const QList<Slot> ADS_AC;
    static inline const QString NO_AD = QStringLiteral("No ad shown.");

    explicit AdWidget(QObject* parent = nullptr);

    // Starts (or restarts) the countdown of ms after the lead text and shows the widget.
    void setup(const QString& lead, double ms);
    void hide();
    bool isVisible() const { return m_visible; }
    bool isTimerRunning() const { return m_timer.isRunning(); }

    QString adSlotShown = NO_AD;
    bool isAd = false;
    QString m;
    QString message;
    double timeRemainingMS = 0;

signals:
    void changed();

private:
    void tick();
    NoticeTimer m_timer;
    bool m_visible = false;
};

} // namespace felt
