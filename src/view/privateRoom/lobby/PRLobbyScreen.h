#pragma once

#include "events/LobbyEventDispatcher.h"
#include "privateRoom/PrizeTypePerPoolModel.h"
#include "privateRoom/RoomRights.h"
#include "view/helpers/labels/DateTimeCounterWidget.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/lobby/LobbyFrame.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace felt {

class ServerConnection;
struct PRIVATE_ROOM_VIEW_LOBBY_Response;

// The lobby of one private room: its summary, its live game lists with their
// filters, the tools its viewer's role may use, the join-request badge and the
// room's list subscriptions on the room's own server. The league lobby is the
// same screen for room type 3 with its league items.
class PRLobbyScreen : public LobbyFrame {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int roomTypeID READ roomTypeID CONSTANT)
    Q_PROPERTY(int roomID READ roomID NOTIFY summaryChanged)
    Q_PROPERTY(QString roomName READ roomName NOTIFY summaryChanged)
    Q_PROPERTY(QString title READ title NOTIFY summaryChanged)
    Q_PROPERTY(QString IP_PORT READ ipPort NOTIFY summaryChanged)
    Q_PROPERTY(int numPlayers READ numPlayers NOTIFY summaryChanged)
    Q_PROPERTY(int roleID READ roleID NOTIFY summaryChanged)
    Q_PROPERTY(QString roleText READ roleText NOTIFY summaryChanged)
    Q_PROPERTY(QVariantMap rights READ rightsMap NOTIFY summaryChanged)
    Q_PROPERTY(bool isHostOrSubHost READ isHostOrSubHost NOTIFY summaryChanged)
    Q_PROPERTY(bool isHostRole READ isHostRole NOTIFY summaryChanged)
    Q_PROPERTY(bool canCloseRingTables READ canCloseRingTables NOTIFY summaryChanged)
    Q_PROPERTY(bool isShow_extendRoomTimeButton READ isShowExtend NOTIFY summaryChanged)
    Q_PROPERTY(double chipsAvailable READ chipsAvailable NOTIFY summaryChanged)
    Q_PROPERTY(QString chipsAvailableString READ chipsAvailableString NOTIFY summaryChanged)
    Q_PROPERTY(double chipsTable READ chipsTable NOTIFY summaryChanged)
    Q_PROPERTY(double goldAvailable READ goldAvailable NOTIFY summaryChanged)
    Q_PROPERTY(double goldTable READ goldTable NOTIFY summaryChanged)
    Q_PROPERTY(QString dateCreatedString READ dateCreatedString NOTIFY summaryChanged)
    Q_PROPERTY(QString dateExpiresString READ dateExpiresString NOTIFY summaryChanged)
    Q_PROPERTY(QString goldPricesText READ goldPricesText NOTIFY summaryChanged)
    Q_PROPERTY(bool isHostPayGoldForPlayers READ isHostPayGoldForPlayers NOTIFY summaryChanged)
    Q_PROPERTY(QString leaguePotString READ leaguePotString NOTIFY summaryChanged)
    Q_PROPERTY(bool isRenewSeason READ isRenewSeason NOTIFY summaryChanged)
    Q_PROPERTY(felt::DateTimeCounterWidget* roomTimeWidget READ roomTimeWidget CONSTANT)
    Q_PROPERTY(bool isTabBarShown READ isTabBarShown NOTIFY tabsChanged)
    Q_PROPERTY(QVariantList tools READ tools NOTIFY toolsChanged)
    Q_PROPERTY(int joinRequests READ joinRequests NOTIFY joinRequestsChanged)
    Q_PROPERTY(bool isJoinRequestBadgeVisible READ isJoinRequestBadgeVisible NOTIFY joinRequestsChanged)
public:
    explicit PRLobbyScreen(QObject* parent = nullptr);
    ~PRLobbyScreen() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID);
    static ScreenConfigPtr screenConfig(const std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>& reply);
    QString tag() const override { return getTag(roomTypeID(), m_roomID); }
    QString groupName() const override { return getGroupName(roomTypeID()); }
    static const QStringList& currentStatesVesk();
    // The tab tags of a set: with the Host tab or not, with the lottery by the build flag.
    static QStringList tabTags(bool withHost);
    static QString groupOfTab(const QString& tag);

    virtual int roomTypeID() const { return 2; }
    void setup(const PRIVATE_ROOM_VIEW_LOBBY_Response& reply);
    void creationComplete() override;
    void dispose() override;
    void sendIntroPackets();

    Q_INVOKABLE void refresh();
    // The medal of a ranked league tournament of the sit-and-go or scheduled list.
    Q_INVOKABLE void medalIcon_clickHandler(int row, bool isMtt);
    // A tool of the Main or Host tab, by its control name.
    Q_INVOKABLE void runTool(const QString& name);
    Q_INVOKABLE void invitesFromSearchNotificationWidget_touchHandler();
    // The host closes a ring table of the room from its row of the Tables tab,
    // once he has confirmed it.
    Q_INVOKABLE void closeRingGameTableTapped(int row);

    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }
    virtual QString title() const;
    QString ipPort() const { return m_ipPort; }
    int numPlayers() const { return m_numPlayers; }
    int roleID() const { return m_roleID; }
    QString roleText() const;
    const RoomRights& rights() const { return m_rights; }
    QVariantMap rightsMap() const;
    bool isHostOrSubHost() const { return m_rights.isHostOrSubHost; }
    bool isHostRole() const { return m_rights.isHostRole; }
    bool canCloseRingTables() const { return m_rights.isHostRole; }
    bool isShowExtend() const { return m_rights.showExtendRoomTime; }
    double chipsAvailable() const { return m_chipsAvailable; }
    // Always from the number, so a chips notice can't leave the text behind.
    QString chipsAvailableString() const;
    double chipsTable() const { return m_chipsTable; }
    double goldAvailable() const { return m_goldAvailable; }
    double goldTable() const { return m_goldTable; }
    QString dateCreatedString() const { return m_dateCreatedString; }
    QString dateExpiresString() const { return m_dateExpiresString; }
    QString goldPricesText() const;
    bool isHostPayGoldForPlayers() const { return m_isHostPayGoldForPlayers; }
    QString leaguePotString() const;
    bool isRenewSeason() const { return m_isRenewSeason; }
    double dateExpires() const { return m_dateExpires; }
    DateTimeCounterWidget* roomTimeWidget() { return &m_roomTime; }
    bool isTabBarShown() const { return !tabs().isEmpty(); }
    // Made once for each change of the rights.
    QVariantList tools() const { return m_tools; }
    int joinRequests() const { return m_joinRequests; }
    bool isJoinRequestBadgeVisible() const { return m_rights.showJoinRequestBadge && m_joinRequests > 0; }
    bool isPolling() const { return m_pollID >= 0; }

signals:
    void summaryChanged();
    void toolsChanged();
    void joinRequestsChanged();

protected:
    void initialize() override;
    QString groupOfTag(const QString& tag) const override { return groupOfTab(tag); }
    bool rowsForHost() const override { return m_rights.isHostOrSubHost; }
    // The room's server, only when it is connected: room commands go nowhere else.
    ServerConnection* roomConnection() const;
    virtual QString closedKey() const { return QStringLiteral("PrivateRoomHasBeenClosed"); }
    virtual QString extendedKey() const { return QStringLiteral("PrivateRoomHasBeenExtended"); }
    virtual QString closeQuestionKey() const { return QStringLiteral("ConfirmClosePrivateRoom"); }
    QStringList closeGroups() const override;

    double m_leaguePot = 0;
    QList<std::shared_ptr<PrizeTypePerPoolModel>> m_leaguePayoutList;
    bool m_isRenewSeason = false;
    double m_goldCreateRoom = 0;

private:
    // One tool: its control name, its caption key, the tab that shows it, who has
    // it and what it does.
    struct Tool {
        const char* name;
        const char* key;
        const char* tab;
        bool (*granted)(const RoomRights&);
        void (*run)(PRLobbyScreen&);
    };
    static const QList<Tool>& toolTable();
    void rebuildTools();
    void rebuildTabs();
    // The tab's group, or Main when the bar lacks the tab (a refresh took the Host tab away).
    void showState(const QString& tag);
    void restartCountdown();
    void pollJoinRequests();
    void closeRoom();
    void renewLeague();
    // Asks, and on Yes sends on the room's server.
    void askThenSend(const QString& question, const QString& title, std::function<void(PRLobbyScreen&, ServerConnection*)> send);
    void openScreen(const ScreenConfigPtr& config);
    void openMembers();
    void popSetting(const QString& dialog);

    bool m_refreshing = false;
    int m_roomID = -1;
    QString m_roomName;
    QString m_ipPort;
    int m_numPlayers = 0;
    int m_roleID = -1;
    RoomRights m_rights;
    QVariantList m_tools;
    double m_chipsAvailable = 0, m_chipsTable = 0, m_goldAvailable = 0, m_goldTable = 0;
    double m_dateCreated = 0, m_dateExpires = 0;
    QString m_dateCreatedString, m_dateExpiresString;
    double m_goldJoinRoom = 0, m_goldRingGameHand = 0, m_goldJoinTourney = 0;
    bool m_isHostPayGoldForPlayers = false;
    int m_joinRequests = 0;
    int m_pollID = -1;
    DateTimeCounterWidget m_roomTime;
};

// The lobby of one league: the room lobby for room type 3 with its pot and renewal.
class LeagueLobbyScreen : public PRLobbyScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    using PRLobbyScreen::PRLobbyScreen;
    static QString getTag(int roomID);
    static ScreenConfigPtr screenConfig(const std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>& reply);
    int roomTypeID() const override { return 3; }
    QString title() const override;

protected:
    void initialize() override;
    QString closedKey() const override { return QStringLiteral("LeagueHasBeenClosed"); }
    QString extendedKey() const override { return QStringLiteral("LeagueHasBeenExtended"); }
    QString closeQuestionKey() const override { return QStringLiteral("ConfirmCloseLeague"); }
};

} // namespace felt
