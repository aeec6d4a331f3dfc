/*
 * Declares the room-level lottery report, the screen from which a single game's players are
 * reached. The room ids and the game list are public fields, and tag() and groupName() are
 * computed from those ids on every call. setup() must therefore run before either of them names
 * the right room.
 */
#pragma once

#include "events/responses/SLOT_LOTTO_REPORTING_Response.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReportScreen.h"

namespace felt {

// The host's lottery report of one room: its games and the room's lottery
// gold total. A game opens its players.
class SlotLottoReporting_Main : public SlotLottoReportScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomName READ roomName NOTIFY changed)
    Q_PROPERTY(double goldTotal READ goldTotal NOTIFY changed)
public:
    explicit SlotLottoReporting_Main(QObject* parent = nullptr);

    static QString getTag(qint32 roomTypeID, qint32 roomID);
    static QString getGroupName(qint32 roomTypeID);
    static ScreenConfigPtr screenConfig(const QString& roomName, qint32 roomTypeID, qint32 roomID);
    QString tag() const override { return getTag(roomTypeID, roomID); }
    QString groupName() const override { return getGroupName(roomTypeID); }

    void setup(const QString& roomName, qint32 roomTypeID, qint32 roomID);
    void creationComplete() override;
    void refresh() override;
    void tapRow(int index) override;
    void lobbyEvent_SLOT_LOTTO_REPORTING(const SLOT_LOTTO_REPORTING_Response& r);

    QString roomName() const { return m_roomName; }
    double goldTotal() const { return m_goldTotal; }

    // Placeholders until setup() stores the real room.
    qint32 roomTypeID = 0, roomID = -1;
    // One entry for each shown row, in the same order; tapRow uses the row number as index.
    QList<std::shared_ptr<SlotLotto_GameModel>> listCollection;

signals:
    void changed();

private:
    QString m_roomName;
    double m_goldTotal = 0;
    // Counts refresh() calls, so that creationComplete() can tell whether the first load has
    // already been started.
    int m_requests = 0;
};

} // namespace felt
