#pragma once

#include "privateRoom/PrizeTypePerPoolModel.h"
#include "view/privateRoom/reporting/RoomReportScreen.h"

namespace felt {

struct PRIVATE_ROOM_VIEW_FINISHED_Response;

// What an ended room or league left behind: the viewer's chips, its dates and
// run time, its league pot, its ring, tournament and jackpot lists and, for
// host and sub-host, its totals and the host reports.
class PRFinishedView : public RoomReportScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isHostOrSubHost READ isHostOrSubHost NOTIFY setupChanged)
    Q_PROPERTY(QString chipsString READ chipsString NOTIFY setupChanged)
    Q_PROPERTY(QString dateCreatedString READ dateCreatedString NOTIFY setupChanged)
    Q_PROPERTY(QString dateEndedString READ dateEndedString NOTIFY setupChanged)
    Q_PROPERTY(QString runTimeString READ runTimeString NOTIFY setupChanged)
    Q_PROPERTY(QString leaguePotString READ leaguePotString NOTIFY setupChanged)
public:
    explicit PRFinishedView(QObject* parent = nullptr);

    static QString getTag(int roomTypeID, int roomID);
    // None for a reply without a room.
    static ScreenConfigPtr screenConfig(const std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>& response);
    QString tag() const override { return getTag(roomTypeID(), roomID()); }
    QString title() const override { return m_title; }

    void setup(const std::shared_ptr<PRIVATE_ROOM_VIEW_FINISHED_Response>& response);
    bool isHostOrSubHost() const { return m_roleID == 0 || m_roleID == 2; }
    QString chipsString() const { return m_chips; }
    QString dateCreatedString() const { return m_created; }
    QString dateEndedString() const { return m_ended; }
    QString runTimeString() const { return m_runTime; }
    QString leaguePotString() const { return m_leaguePot; }
    // Copied from the record, so it outlives whoever opened the view.
    QList<PrizeTypePerPoolModel> prizeScheduleList() const { return m_prizeSchedule; }

    Q_INVOKABLE void requestCashoutButton_triggeredHandler();
    Q_INVOKABLE void cashoutHistoryButton_triggeredHandler();
    Q_INVOKABLE void agentsButton_triggeredHandler() { openAgents(); }
    Q_INVOKABLE void leagueRankingButton_triggeredHandler();
    Q_INVOKABLE void leaguePrizeScheduleButton_triggeredHandler();
    Q_INVOKABLE void leagueResultsButton_triggeredHandler();
    Q_INVOKABLE void handHistoriesButton_triggeredHandler();
    Q_INVOKABLE void payGoldForPlayersLogsButton_triggeredHandler();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    bool loadsOnCreation() const override { return false; }
    QStringList closeGroups() const override;

private:
    void apply(const PRIVATE_ROOM_VIEW_FINISHED_Response& response);
    void useTabsOfRole();

    QString m_title;
    QString m_chips, m_created, m_ended, m_runTime, m_leaguePot;
    QList<PrizeTypePerPoolModel> m_prizeSchedule;
};

} // namespace felt
