#pragma once

#include "privateRoom/RoomRights.h"
#include "view/helpers/panelScreens/PanelScreen.h"
#include "view/privateRoom/reporting/RoomReportLists.h"

namespace felt {

// What the report hub and an ended room's view share: the room and the viewer's
// role, the ring, tournament and jackpot lists, and the reports both open.
class RoomReportScreen : public PanelScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the room report screens")
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(int roleID READ roleID NOTIFY setupChanged)
    Q_PROPERTY(bool isHost READ isHost NOTIFY setupChanged)
    Q_PROPERTY(bool isLeague READ isLeague NOTIFY setupChanged)
    Q_PROPERTY(QString roomOrLeague READ roomOrLeague NOTIFY setupChanged)
    // The links the viewer's role is shown.
    Q_PROPERTY(bool isCashoutRequestsVisible READ isCashoutRequestsVisible NOTIFY setupChanged)
    Q_PROPERTY(bool isAgentsVisible READ isAgentsVisible NOTIFY setupChanged)
    Q_PROPERTY(bool isLeagueStandingsVisible READ isLeagueStandingsVisible NOTIFY setupChanged)
    Q_PROPERTY(RoomReportLists* summary READ summary CONSTANT)
public:
    QString roomName() const { return m_roomName; }
    int roleID() const { return m_roleID; }
    bool isHost() const { return m_roleID == 0; }
    bool isLeague() const;
    QString roomOrLeague() const;
    bool isCashoutRequestsVisible() const { return rights().canSettleCashouts; }
    bool isAgentsVisible() const { return rights().showAgents; }
    bool isLeagueStandingsVisible() const { return rights().showLeagueStandings; }
    RoomReportLists* summary() { return &m_summary; }

    Q_INVOKABLE void tourneyStatsList_triggered(int row);
    Q_INVOKABLE void bbjsList_triggered(int row);
    Q_INVOKABLE void rakeDetailGameButton_triggeredHandler();
    Q_INVOKABLE void playersButton_triggeredHandler();
    Q_INVOKABLE void cashoutRequestsButton_triggeredHandler();
    Q_INVOKABLE void ringGameRankingsButton_triggeredHandler();

protected:
    RoomReportScreen(int roleID, QObject* parent);
    RoomRights rights() const { return RoomRights::of(m_roleID, roomTypeID()); }
    // The room's agents, with the viewer's role (each screen names its own button).
    void openAgents();

    QString m_roomName;
    int m_roleID;
    RoomReportLists m_summary;
};

} // namespace felt
