#pragma once

#include "privateRoom/PrizeTypePerPoolModel.h"
#include "privateRoom/RoomRights.h"
#include "view/helpers/panelScreens/PanelScreen.h"
#include "view/privateRoom/reporting/RoomReportLists.h"

namespace felt {

struct PRIVATE_ROOM_VIEW_FINISHED_Response;

// What an ended room or league left behind: the viewer's chips, its dates and
// run time, its league pot, its ring, tournament and jackpot lists and, for
// host and sub-host, its totals and the host reports.
class PRFinishedView : public PanelScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(int roleID READ roleID NOTIFY setupChanged)
    Q_PROPERTY(bool isHost READ isHost NOTIFY setupChanged)
    Q_PROPERTY(bool isHostOrSubHost READ isHostOrSubHost NOTIFY setupChanged)
    Q_PROPERTY(bool isLeague READ isLeague NOTIFY setupChanged)
    Q_PROPERTY(QString roomOrLeague READ roomOrLeague NOTIFY setupChanged)
    Q_PROPERTY(QString chipsString READ chipsString NOTIFY setupChanged)
    Q_PROPERTY(QString dateCreatedString READ dateCreatedString NOTIFY setupChanged)
    Q_PROPERTY(QString dateEndedString READ dateEndedString NOTIFY setupChanged)
    Q_PROPERTY(QString runTimeString READ runTimeString NOTIFY setupChanged)
    Q_PROPERTY(QString leaguePotString READ leaguePotString NOTIFY setupChanged)
    // The links the viewer's role is shown: a league's four, and the Host panel's.
    Q_PROPERTY(bool isLeagueStandingsVisible READ isLeagueStandingsVisible NOTIFY setupChanged)
    Q_PROPERTY(bool isCashoutRequestsVisible READ isCashoutRequestsVisible NOTIFY setupChanged)
    Q_PROPERTY(bool isAgentsVisible READ isAgentsVisible NOTIFY setupChanged)
    Q_PROPERTY(RoomReportLists* summary READ summary CONSTANT)
public:
    explicit PRFinishedView(QObject* parent = nullptr);

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    // None for a reply without a room.
    static ScreenConfigPtr screenConfig(const std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>& response);
    QString tag() const override { return getTag(roomTypeID(), roomID()); }
    QString title() const override { return m_title; }

    void setup(const std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>& response);
    QString roomName() const { return m_roomName; }
    int roleID() const { return m_roleID; }
    bool isHost() const { return m_roleID == 0; }
    bool isHostOrSubHost() const { return m_roleID == 0 || m_roleID == 2; }
    bool isLeague() const;
    QString roomOrLeague() const;
    QString chipsString() const { return m_chips; }
    QString dateCreatedString() const { return m_created; }
    QString dateEndedString() const { return m_ended; }
    QString runTimeString() const { return m_runTime; }
    QString leaguePotString() const { return m_leaguePot; }
    // Copied from the record, so it outlives whoever opened the view.
    QList<PrizeTypePerPoolModel> prizeScheduleList() const { return m_prizeSchedule; }
    bool isLeagueStandingsVisible() const { return rights().showLeagueStandings; }
    bool isCashoutRequestsVisible() const { return rights().canSettleCashouts; }
    bool isAgentsVisible() const { return rights().showAgents; }
    RoomReportLists* summary() { return &m_summary; }

    Q_INVOKABLE void tourneyStatsList_triggered(int row);
    Q_INVOKABLE void bbjsList_triggered(int row);
    Q_INVOKABLE void requestCashoutButton_triggeredHandler();
    Q_INVOKABLE void cashoutHistoryButton_triggeredHandler();
    Q_INVOKABLE void cashoutRequestsButton_triggeredHandler();
    Q_INVOKABLE void agentsButton_triggeredHandler();
    Q_INVOKABLE void leagueRankingButton_triggeredHandler();
    Q_INVOKABLE void ringGameRankingsButton_triggeredHandler();
    Q_INVOKABLE void leaguePrizeScheduleButton_triggeredHandler();
    Q_INVOKABLE void leagueResultsButton_triggeredHandler();
    Q_INVOKABLE void handHistoriesButton_triggeredHandler();
    Q_INVOKABLE void playersButton_triggeredHandler();
    Q_INVOKABLE void rakeDetailGameButton_triggeredHandler();
    Q_INVOKABLE void payGoldForPlayersLogsButton_triggeredHandler();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    bool loadsOnCreation() const override { return false; }
    QStringList closeGroups() const override;

private:
    RoomRights rights() const { return RoomRights::of(m_roleID, roomTypeID()); }
    void apply(const PRIVATE_ROOM_VIEW_FINISHED_Response& response);
    void useTabsOfRole();

    QString m_title;
    QString m_roomName;
    int m_roleID = 1;
    QString m_chips, m_created, m_ended, m_runTime, m_leaguePot;
    QList<PrizeTypePerPoolModel> m_prizeSchedule;
    RoomReportLists m_summary;
};

} // namespace felt
