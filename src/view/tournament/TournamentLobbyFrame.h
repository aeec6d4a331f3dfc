#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QVariantList>

#include <functional>
#include <memory>

namespace felt {

struct BountyKnockoutTypeModel;
struct EntranceTypeModel;
struct GameSpecificListener;
struct PrizeScheduleModel;
struct PrizesForPlacementModel;
struct ReentryTypeModel;
struct T_CloseIfThisTournamentStateResponse;
class ServerConnection;

// What the screens of one tournament share: identity and opening, header keys,
// state switching and the footer tabs, the view request, the subscription on the
// tournament's own server, the close-if-this-state hand-over, wake-up, disconnection,
// disposal, and the prize-schedule, entry and buy-in texts. Each screen passes its
// traits once, at construction, so disposal (also from the destructor) needs no
// virtual call.
class TournamentLobbyFrame : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY identityChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY identityChanged)
    Q_PROPERTY(int tournamentID READ tournamentID NOTIFY identityChanged)
    Q_PROPERTY(int gameTypeID READ gameTypeID NOTIFY identityChanged)
    Q_PROPERTY(int tournamentTypeID READ tournamentTypeID NOTIFY identityChanged)
    Q_PROPERTY(int tournamentState READ tournamentState NOTIFY identityChanged)
    Q_PROPERTY(QString IP_Port READ ipPort NOTIFY identityChanged)
    Q_PROPERTY(QString tournamentName READ tournamentName NOTIFY identityChanged)
    Q_PROPERTY(QString title READ title NOTIFY identityChanged)
    Q_PROPERTY(QVariantList tabData READ tabData NOTIFY tabsChanged)
    Q_PROPERTY(int selectedTabIndex READ selectedTabIndex NOTIFY selectedTabChanged)
    Q_PROPERTY(bool hasTabBar READ hasTabBar CONSTANT)
    // The prize-schedule block; empty texts are lines not shown.
    Q_PROPERTY(int currentPrizeScheduleID READ currentPrizeScheduleID NOTIFY prizeScheduleChanged)
    Q_PROPERTY(bool isPrizeScheduleSet READ isPrizeScheduleSet NOTIFY prizeScheduleChanged)
    Q_PROPERTY(bool isWillPrizeScheduleChange READ isWillPrizeScheduleChange NOTIFY prizeScheduleChanged)
    Q_PROPERTY(int prizesSchedulesLength READ prizesSchedulesLength NOTIFY prizeScheduleChanged)
    Q_PROPERTY(QString prizeScheduleCurrent_label READ currentLabel NOTIFY prizeScheduleChanged)
    Q_PROPERTY(QString prizeScheduleCurrent_prizePoolString READ prizePoolString NOTIFY prizeScheduleChanged)
    Q_PROPERTY(QString prizeScheduleCurrent_bountyKnockoutString READ bountyString NOTIFY prizeScheduleChanged)
    Q_PROPERTY(QString prizeScheduleCurrent_satelliteTicketsString READ satelliteString NOTIFY prizeScheduleChanged)
    Q_PROPERTY(QVariantList prizeScheduleCurrent_prizesForPlacementList READ currentPrizes NOTIFY prizeScheduleChanged)
    Q_PROPERTY(QVariantList entranceTypesAllowedList READ entranceRows NOTIFY entrancesChanged)
    // The schedule picker of the screens that have one.
    Q_PROPERTY(QStringList prizeScheduleLabels READ prizeScheduleLabels NOTIFY prizeScheduleChanged)
    Q_PROPERTY(int selectedPrizeScheduleIndex READ selectedPrizeScheduleIndex NOTIFY prizeScheduleChanged)

public:
    // Everything that differs between the screens built on this frame.
    struct Traits {
        QString className;     // the tag's first part
        QString qmlName;       // the view's QML type
        qint32 viewState = 0;  // the state the view request asks for
        std::function<bool(int)> ownsState; // close-if states this screen handles; empty: none
        bool subscribes = true;        // after each reply
        bool closesSubscription = true; // at disposal
        bool closesOnDisconnect = false;
        bool reloadsOnWakeUp = false;
        bool hearsPrizePushes = false;
        bool closesWithoutConnection = false;
        QStringList tabs;      // footer tab keys, in order; empty: no tab bar
        bool asksInfo = false; // the settings request instead of the view request
        QString titleKey = QStringLiteral("TournamentLobbyX");
    };

    static const QString MORE_INFO; // the tab that opens the settings screen

    TournamentLobbyFrame(Traits traits, QObject* parent = nullptr);
    ~TournamentLobbyFrame() override;

    static QString makeTag(const QString& className, int roomTypeID, int roomID, int tournamentID);
    static QString getGroupName(int roomTypeID);
    // The configuration of a screen class derived from this frame.
    template <class Screen>
    static ScreenConfigPtr makeConfig(int roomTypeID, int roomID, int tournamentID, int gameTypeID,
        int tournamentTypeID, int tournamentState, const QString& IP_Port, const QString& tournamentName,
        bool isFocusWindow)
    {
        return std::make_shared<ScreenConfig>(Screen::QML_NAME, Screen::getTag(roomTypeID, roomID, tournamentID),
            getGroupName(roomTypeID), false,
            [=](QQuickItem* screen) {
                if (auto* logic = qobject_cast<Screen*>(ScreenManager::logicOf(screen)))
                    logic->setup(roomTypeID, roomID, tournamentID, gameTypeID, tournamentTypeID, tournamentState,
                        IP_Port, tournamentName, isFocusWindow);
            });
    }

    QString tag() const override { return makeTag(m_traits.className, m_roomTypeID, m_roomID, m_tournamentID); }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    void setup(int roomTypeID, int roomID, int tournamentID, int gameTypeID, int tournamentTypeID,
        int tournamentState, const QString& IP_Port, const QString& tournamentName, bool isFocusWindow);
    void creationComplete() override;
    void dispose() override;

    Q_INVOKABLE void load();
    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();
    // The medal of a ranked league tournament: its league points.
    Q_INVOKABLE void medalIcon_clickHandler();
    // A footer tab chosen by index; "More info..." opens the settings screen.
    Q_INVOKABLE void chooseTab(int index);
    Q_INVOKABLE void tournamentInfoButton_clickHandler();
    // A tapped entrance row: a satellite option leads to its ticket.
    Q_INVOKABLE void entranceTapped(int row);
    // A schedule chosen in the picker is shown, and counts as the one in force.
    Q_INVOKABLE void chooseSchedule(int index);
    // The satellite-ticket field: the tickets pop-up of the schedule shown.
    Q_INVOKABLE void satelliteTicketsTapped();

    // Shown state from the code: leaving "loading" installs the footer on its first tab.
    void showState(const QString& state);
    void closeIfThisTournamentState(const T_CloseIfThisTournamentStateResponse& r);

    // Texts the screens share; pure, so they are checked without a screen.
    static QString prizePoolText(bool isAwardsPrizePool, double guaranteed, double pool, int currencyTypeID);
    static QString satelliteTicketsText(const QList<std::shared_ptr<PrizesForPlacementModel>>& placements);
    static QString bountyText(const std::shared_ptr<BountyKnockoutTypeModel>& bounty);
    static QString createEntryInfoLabel(const QList<std::shared_ptr<EntranceTypeModel>>& entranceTypesAllowed,
        bool isUnregistrationAllowed, double unregistrationMinutesBeforeTourneyStarts,
        const std::shared_ptr<ReentryTypeModel>& reentryTypeModel, int numEntriesAllowed);
    static QString unregistrationText(bool isUnregistrationAllowed, double minutesBeforeStart);
    static QVariantList prizeRows(const QList<std::shared_ptr<PrizesForPlacementModel>>& placements);

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    int tournamentID() const { return m_tournamentID; }
    int gameTypeID() const { return m_gameTypeID; }
    int tournamentTypeID() const { return m_tournamentTypeID; }
    int tournamentState() const { return m_tournamentState; }
    QString ipPort() const { return m_ipPort; }
    QString tournamentName() const { return m_tournamentName; }
    QString title() const { return m_title; }
    QVariantList tabData() const { return m_tabData; }
    int selectedTabIndex() const { return m_selectedTab; }
    bool hasTabBar() const { return !m_traits.tabs.isEmpty(); }
    bool isCreationComplete() const { return m_created; }
    const Traits& traits() const { return m_traits; }

    int currentPrizeScheduleID() const { return m_currentPrizeScheduleID; }
    bool isPrizeScheduleSet() const { return m_isPrizeScheduleSet; }
    bool isWillPrizeScheduleChange() const { return m_isWillPrizeScheduleChange; }
    int prizesSchedulesLength() const { return int(m_prizesSchedules.size()); }
    QString currentLabel() const { return m_currentLabel; }
    QString prizePoolString() const { return m_prizePoolString; }
    QString bountyString() const { return m_bountyString; }
    QString satelliteString() const { return m_satelliteString; }
    QVariantList currentPrizes() const { return m_currentPrizes; }
    QVariantList entranceRows() const;
    QStringList prizeScheduleLabels() const;
    int selectedPrizeScheduleIndex() const;
    std::shared_ptr<PrizeScheduleModel> prizeScheduleCurrent() const { return m_current; }
    std::shared_ptr<PrizeScheduleModel> scheduleAt(int index) const
    {
        return index >= 0 && index < m_prizesSchedules.size() ? m_prizesSchedules[index] : nullptr;
    }

signals:
    void identityChanged();
    void tabsChanged();
    // Apart from the tabs: a tab bar's buttons are not made again when only the choice moves.
    void selectedTabChanged();
    void prizeScheduleChanged();
    void entrancesChanged();

protected:
    void initialize() override;
    void replyRefused(const RefusedReplyResponse& r) override;
    // The screen's own bus handlers, bound after the frame's.
    virtual void bindScreenEvents() {}
    // Called by setup once the identity is stored.
    virtual void afterSetup() {}
    // Called by load right after the view request, on the connection that carried it.
    virtual void afterViewRequest(ServerConnection*) {}
    // The back key's step inside the screen (a detail back to its list); false
    // when there is none and the key closes the screen.
    virtual bool stepBack() { return false; }
    void setTournamentName(const QString& name);
    // The running lobby follows the server that answered its view request.
    void setIpPort(const QString& ipPort);
    // After a reply: subscribe on the tournament's own server when it is connected.
    void subscribe();

    // The prize-schedule block, filled by the replies and the pushes.
    struct PrizeBlock {
        qint32 currentPrizeScheduleID = 0;
        bool isPrizeScheduleSet = false;
        bool isWillPrizeScheduleChange = false;
        QList<std::shared_ptr<PrizeScheduleModel>> schedules;
        double guaranteedPrizePool = 0;
        double prizePool = 0;
        bool isAwardsPrizePool = false;
        qint32 prizePoolCurrencyTypeID = 0;
        std::shared_ptr<BountyKnockoutTypeModel> bounty;
    };
    void takePrizeBlock(const PrizeBlock& b);
    // Applies the first schedule whose id is the one in force; none matching changes nothing.
    void setPrizeScheduleModelCurrent();
    void applyPrizeSchedule(const std::shared_ptr<PrizeScheduleModel>& schedule);
    void setEntrances(const QList<std::shared_ptr<EntranceTypeModel>>& entrances);
    const QList<std::shared_ptr<EntranceTypeModel>>& entrances() const { return m_entrances; }

private:
    void installTabs();
    void raiseView(int state) const;

    Traits m_traits;
    int m_roomTypeID = 0;
    int m_roomID = 0;
    int m_tournamentID = -1;
    int m_gameTypeID = -1;
    int m_tournamentTypeID = 0;
    int m_tournamentState = 0;
    QString m_ipPort;
    QString m_tournamentName;
    QString m_title;
    std::shared_ptr<GameSpecificListener> m_tableListener;
    bool m_created = false;
    QVariantList m_tabData;
    int m_selectedTab = 0;

    int m_currentPrizeScheduleID = 0;
    bool m_isPrizeScheduleSet = false;
    bool m_isWillPrizeScheduleChange = false;
    QList<std::shared_ptr<PrizeScheduleModel>> m_prizesSchedules;
    double m_guaranteedPrizePool = 0;
    double m_prizePool = 0;
    bool m_isAwardsPrizePool = false;
    int m_prizePoolCurrencyTypeID = 0;
    std::shared_ptr<BountyKnockoutTypeModel> m_bounty;
    std::shared_ptr<PrizeScheduleModel> m_current;
    QString m_currentLabel;
    QString m_prizePoolString;
    QString m_bountyString;
    QString m_satelliteString;
    QVariantList m_currentPrizes;
    QList<std::shared_ptr<EntranceTypeModel>> m_entrances;
};

// The static identity each tournament lobby screen offers, from its class names.
template <class Screen>
struct TournamentLobbyScreenStatics {
    static QString getTag(int roomTypeID, int roomID, int tournamentID)
    {
        return TournamentLobbyFrame::makeTag(Screen::CLASS_NAME, roomTypeID, roomID, tournamentID);
    }
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, int tournamentID, int gameTypeID,
        int tournamentTypeID, int tournamentState, const QString& IP_Port, const QString& tournamentName,
        bool isFocusWindow)
    {
        return TournamentLobbyFrame::makeConfig<Screen>(roomTypeID, roomID, tournamentID, gameTypeID,
            tournamentTypeID, tournamentState, IP_Port, tournamentName, isFocusWindow);
    }
};

} // namespace felt
