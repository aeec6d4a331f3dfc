#pragma once

#include "events/LobbyEventDispatcher.h"
#include "view/bbj/BBJLobby.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"
#include "view/lobby/LobbyGameFilter.h"
#include "view/lobby/LobbyListRules.h"
#include "view/lobby/LobbyServerClock.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

namespace felt {

class Lobby;

// The public room's lobby screen: tabs over seven content groups, the player's mini
// statistics, the server clock and the five live game lists with their filters.
class LobbyScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int selectedTabIndex READ selectedTabIndex NOTIFY selectedTabChanged)
    Q_PROPERTY(QString tabBar_savedLabel READ savedLabel NOTIFY selectedTabChanged)
    Q_PROPERTY(bool isMiniStatsLoaded READ isMiniStatsLoaded NOTIFY miniStatsChanged)
    Q_PROPERTY(QString nickname READ nickname NOTIFY miniStatsChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY miniStatsChanged)
    Q_PROPERTY(double gold READ gold NOTIFY miniStatsChanged)
    Q_PROPERTY(double chips READ chips NOTIFY miniStatsChanged)
    Q_PROPERTY(double emeralds READ emeralds NOTIFY miniStatsChanged)
    Q_PROPERTY(double rubies READ rubies NOTIFY miniStatsChanged)
    Q_PROPERTY(LobbyServerClock* serverTimeWidget READ serverTimeWidget CONSTANT)
    Q_PROPERTY(felt::BBJLobby* bbjWidget READ bbjWidget CONSTANT)
    Q_PROPERTY(LobbyGameFilter* ringGames READ ringGames CONSTANT)
    Q_PROPERTY(LobbyGameFilter* fastPokerGames READ fastPokerGames CONSTANT)
    Q_PROPERTY(LobbyGameFilter* sngs READ sngs CONSTANT)
    Q_PROPERTY(LobbyGameFilter* mtts READ mtts CONSTANT)
    Q_PROPERTY(LobbyGameFilter* slotLottoGames READ slotLottoGames CONSTANT)
    Q_PROPERTY(QString tablesName READ tablesName NOTIFY listsChanged)
    Q_PROPERTY(int tablesNum READ tablesNum NOTIFY listsChanged)
    Q_PROPERTY(QString fastPokerName READ fastPokerName NOTIFY listsChanged)
    Q_PROPERTY(int fastPokerGamesNum READ fastPokerGamesNum NOTIFY listsChanged)
    Q_PROPERTY(QString sngsName READ sngsName NOTIFY listsChanged)
    Q_PROPERTY(int sngsNum READ sngsNum NOTIFY listsChanged)
    Q_PROPERTY(QString mttsName READ mttsName NOTIFY listsChanged)
    Q_PROPERTY(int mttsNum READ mttsNum NOTIFY listsChanged)
    Q_PROPERTY(QString slotLottoGamesName READ slotLottoGamesName NOTIFY listsChanged)
    Q_PROPERTY(int slotLottoGamesNum READ slotLottoGamesNum NOTIFY listsChanged)
    Q_PROPERTY(QStringList ringGamePickerList READ ringGamePickerList CONSTANT)
    Q_PROPERTY(QStringList fastPokerGamesPickerList READ fastPokerGamesPickerList CONSTANT)
    Q_PROPERTY(QStringList sngsGameType_PickerList READ sngsGameTypePickerList CONSTANT)
    Q_PROPERTY(QStringList mttsGameType_PickerList READ mttsGameTypePickerList CONSTANT)
    Q_PROPERTY(QStringList tournamentStatePickerList READ tournamentStatePickerList NOTIFY textsChanged)
    Q_PROPERTY(QVariantList pickerIndexes READ pickerIndexes NOTIFY listsChanged)
public:
    enum Picker { RingPicker, FastPicker, SngGameTypePicker, SngStatePicker, MttGameTypePicker, MttStatePicker };
    Q_ENUM(Picker)

    explicit LobbyScreen(QObject* parent = nullptr);
    ~LobbyScreen() override;

    static QString getTag() { return QStringLiteral("PublicLobbyScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    static ScreenConfigPtr screenConfig(bool isQueryMiniStats = false);
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    static constexpr int roomTypeID = 1;
    static constexpr int roomID = -1;
    static const QStringList& currentStatesVesk();
    // The tab tags of a tab set, with or without Main, with the lottery by the build flag.
    static QStringList tabTags(bool withMain);
    static QString groupOfTab(const QString& tag);

    void setIsQueryMiniStats(bool v) { m_isQueryMiniStats = v; }
    void creationComplete() override;
    void dispose() override;

    // A tab the player chose; ignored until the screen has been created.
    Q_INVOKABLE void tabBar_changeHandler(int index);
    Q_INVOKABLE void setPickerIndex(int picker, int index);
    // Taps and long presses on shown rows (rows of the filtered views).
    Q_INVOKABLE void ringGameTapped(int row);
    Q_INVOKABLE void ringGameLongPressed(int row);
    Q_INVOKABLE void fastPokerGameTapped(int row);
    Q_INVOKABLE void sngTapped(int row);
    Q_INVOKABLE void sngLongPressed(int row);
    Q_INVOKABLE void mttTapped(int row);
    Q_INVOKABLE void mttLongPressed(int row);
    Q_INVOKABLE void slotLottoTapped(int row);
    Q_INVOKABLE void slotLottoLongPressed(int row);
    // Header, keys and buttons.
    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();
    Q_INVOKABLE void getMoreGold();
    Q_INVOKABLE void getMoreRubies();
    Q_INVOKABLE void getMoreChips();
    Q_INVOKABLE void openHandHistory();
    Q_INVOKABLE void openLeaderboard(bool currentMonth);
    Q_INVOKABLE void openTourneyTypes();
    Q_INVOKABLE void openSatelliteTickets();

    // A tap on a tournament row (also used by detail dialogs and room lobbies).
    static void viewTournament(const LobbyTourneyGridRowModel& row);

    QVariantList tabs() const { return m_tabs; }
    int selectedTabIndex() const { return m_selectedTab; }
    QString savedLabel() const { return m_savedLabel; }
    bool isMiniStatsLoaded() const { return m_isMiniStatsLoaded; }
    QString nickname() const { return m_nickname; }
    QString avatar() const { return m_avatar; }
    double gold() const { return m_gold; }
    double chips() const { return m_chips; }
    double emeralds() const { return m_emeralds; }
    double rubies() const { return m_rubies; }
    LobbyServerClock* serverTimeWidget() { return &m_serverTime; }
    BBJLobby* bbjWidget() { return &m_bbjWidget; }
    LobbyGameFilter* ringGames() { return &m_ring; }
    LobbyGameFilter* fastPokerGames() { return &m_fast; }
    LobbyGameFilter* sngs() { return &m_sng; }
    LobbyGameFilter* mtts() { return &m_mtt; }
    LobbyGameFilter* slotLottoGames() { return &m_slot; }
    QString tablesName() const { return m_captions[0]; }
    int tablesNum() const { return m_ring.count(); }
    QString fastPokerName() const { return m_captions[1]; }
    int fastPokerGamesNum() const { return m_fast.count(); }
    QString sngsName() const { return m_captions[2]; }
    int sngsNum() const { return m_sng.count(); }
    QString mttsName() const { return m_captions[3]; }
    int mttsNum() const { return m_mtt.count(); }
    QString slotLottoGamesName() const { return m_captions[4]; }
    int slotLottoGamesNum() const { return m_slot.count(); }
    QStringList ringGamePickerList() const { return pickerLabels(LobbyListRules::ListKind::Ring); }
    QStringList fastPokerGamesPickerList() const { return pickerLabels(LobbyListRules::ListKind::Fast); }
    QStringList sngsGameTypePickerList() const { return pickerLabels(LobbyListRules::ListKind::SitnGo); }
    QStringList mttsGameTypePickerList() const { return pickerLabels(LobbyListRules::ListKind::Tournament); }
    QStringList tournamentStatePickerList() const;
    QVariantList pickerIndexes() const;
    std::shared_ptr<Lobby> lobby() const { return m_lobby; }
    bool isCreated() const { return m_created; }

    void queryMiniStats();
    void queryTime();

signals:
    void tabsChanged();
    // Apart from the tabs: a tab bar's buttons are not made again when only the choice moves.
    void selectedTabChanged();
    void miniStatsChanged();
    void listsChanged();

protected:
    void initialize() override;

private:
    static QStringList pickerLabels(LobbyListRules::ListKind kind);
    void showTab(const QString& tag);
    void rebuildTabs(bool withMain);
    void refreshLists();
    void bindListEvents();
    void popupLongPress(const QString& event, const EventPayload& payload);

    std::shared_ptr<Lobby> m_lobby;
    std::shared_ptr<RoomSpecificListener> m_roomSpecificListener;
    bool m_isQueryMiniStats = false;
    bool m_isMiniStatsLoaded = false;
    bool m_created = false;
    bool m_withMain = false;
    QString m_nickname, m_avatar;
    double m_gold = 0, m_chips = 0, m_emeralds = 0, m_rubies = 0;
    QVariantList m_tabs;
    int m_selectedTab = 0;
    QString m_savedLabel;
    LobbyServerClock m_serverTime;
    BBJLobby m_bbjWidget;
    LobbyGameFilter m_ring, m_fast, m_sng, m_mtt, m_slot;
    int m_pickers[6] = { 0, 0, 0, LobbyListRules::DEFAULT_STATE_INDEX, 0, LobbyListRules::DEFAULT_STATE_INDEX };
    QString m_captions[5];
};

} // namespace felt
