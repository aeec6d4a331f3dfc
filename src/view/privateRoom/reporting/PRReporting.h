#pragma once

#include "privateRoom/RoomRights.h"
#include "view/helpers/panelScreens/PanelScreen.h"
#include "view/privateRoom/reporting/RoomReportLists.h"

namespace felt {

// The report hub of one room or league: one request fills the Ring, Tourneys
// and BBJs tabs and the Host tab's totals; the Host tab opens the reports.
class PRReporting : public PanelScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(int roleID READ roleID NOTIFY setupChanged)
    Q_PROPERTY(bool isHost READ isHost NOTIFY setupChanged)
    Q_PROPERTY(bool isLeague READ isLeague NOTIFY setupChanged)
    Q_PROPERTY(QString roomOrLeague READ roomOrLeague NOTIFY setupChanged)
    // The Host tab's links the viewer's role is shown.
    Q_PROPERTY(bool isCashoutRequestsVisible READ isCashoutRequestsVisible NOTIFY setupChanged)
    Q_PROPERTY(bool isAgentsVisible READ isAgentsVisible NOTIFY setupChanged)
    Q_PROPERTY(bool isLeagueStandingsVisible READ isLeagueStandingsVisible NOTIFY setupChanged)
    Q_PROPERTY(RoomReportLists* summary READ summary CONSTANT)
public:
    explicit PRReporting(QObject* parent = nullptr);

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    static ScreenConfigPtr screenConfig(const QString& roomName, int roomTypeID, int roomID, int roleID);
    QString tag() const override { return getTag(roomTypeID(), roomID()); }
    QString title() const override;

    void setup(const QString& roomName, int roomTypeID, int roomID, int roleID);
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
    Q_INVOKABLE void agentStatsButton_triggeredHandler();
    Q_INVOKABLE void ringGameRankingsButton_triggeredHandler();
    Q_INVOKABLE void leagueRankingButton_triggeredHandler();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    RoomRights rights() const { return RoomRights::of(m_roleID, roomTypeID()); }

    QString m_roomName;
    int m_roleID = -1;
    RoomReportLists m_summary;
};

} // namespace felt
