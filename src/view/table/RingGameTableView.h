#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/table/TableScreenLogic.h"

namespace felt {

struct TableSettingsValues;

// The screen of one cash-game table: watch, take a seat, add chips, leave.
class RingGameTableView : public TableScreenLogic {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RingGameTableView(QObject* parent = nullptr);

    static QString getTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static QString getGroupName() { return ScreenConfigGroupNames::TABLE; }
    static ScreenConfigPtr screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                                        qint32 tableID, const QString& tableName);
    QString tag() const override;
    QString groupName() const override { return getGroupName(); }

    void joinSeat(int seatView) override;
    void closeButton() override;
    Q_INVOKABLE void addChipsButton();
    // The hero's settings at this table; nothing while the hero has no seat.
    void tableSettingsButton() override;
    // After the confirmation (or at once): leave through the controller.
    void leaveGame();

private:
    // False when nothing could be sent (the dialog then stays open).
    bool applyTableSettings(const TableSettingsValues& v);
};

} // namespace felt
