/*
 * Gives QML the public lobby's state as read-only properties and its actions as invokable methods.
 * The getters only read; the player's figures change in the event handlers bound by initialize,
 * and miniStatsChanged announces them together. Tab handling and the lists come from LobbyFrame,
 * which reaches this class through the overrides of groupOfTag, tabChosen and initialize.
 */
#pragma once

#include "events/LobbyEventDispatcher.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/lobby/LobbyFrame.h"
#include "view/lobby/LobbyServerClock.h"

#include <QStringList>

namespace felt {

// The public room's lobby screen: tabs over seven content groups, the player's mini
// statistics, the server clock and the five live game lists with their filters.
class LobbyScreen : public LobbyFrame {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isMiniStatsLoaded READ isMiniStatsLoaded NOTIFY miniStatsChanged)
    Q_PROPERTY(QString nickname READ nickname NOTIFY miniStatsChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY miniStatsChanged)
    Q_PROPERTY(double gold READ gold NOTIFY miniStatsChanged)
    Q_PROPERTY(double chips READ chips NOTIFY miniStatsChanged)
    Q_PROPERTY(double emeralds READ emeralds NOTIFY miniStatsChanged)
    Q_PROPERTY(double rubies READ rubies NOTIFY miniStatsChanged)
    Q_PROPERTY(LobbyServerClock* serverTimeWidget READ serverTimeWidget CONSTANT)
    Q_PROPERTY(LobbyGameFilter* fastPokerGames READ fastPokerGames CONSTANT)
    Q_PROPERTY(QString fastPokerName READ fastPokerName NOTIFY listsChanged)
    Q_PROPERTY(int fastPokerGamesNum READ fastPokerGamesNum NOTIFY listsChanged)
    Q_PROPERTY(QStringList fastPokerGamesPickerList READ fastPokerGamesPickerList CONSTANT)
public:
    explicit LobbyScreen(QObject* parent = nullptr);
    ~LobbyScreen() override;

    static QString getTag() { return QStringLiteral("PublicLobbyScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    // Pass true to have a logged-in player start on Main before any statistics have arrived.
    static ScreenConfigPtr screenConfig(bool isQueryMiniStats = false);
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    // These two ids name the room whose lobby is opened and whose hand history is asked for.
    static constexpr int roomTypeID = 1;
    static constexpr int roomID = -1;
    static const QStringList& currentStatesVesk();
    // The tab tags of a tab set, with or without Main, with the lottery by the build flag.
    static QStringList tabTags(bool withMain);
    static QString groupOfTab(const QString& tag);

    // Must be set before creationComplete, which reads it once to choose the first tab.
    void setIsQueryMiniStats(bool v) { m_isQueryMiniStats = v; }
    void creationComplete() override;
    void dispose() override;

    Q_INVOKABLE void fastPokerGameTapped(int row);
    // Buttons.
    Q_INVOKABLE void getMoreGold();
    Q_INVOKABLE void getMoreRubies();
    Q_INVOKABLE void getMoreChips();
    Q_INVOKABLE void openHandHistory();
    Q_INVOKABLE void openLeaderboard(bool currentMonth);
    Q_INVOKABLE void openTourneyTypes();
    Q_INVOKABLE void openSatelliteTickets();

    bool isMiniStatsLoaded() const { return m_isMiniStatsLoaded; }
    QString nickname() const { return m_nickname; }
    QString avatar() const { return m_avatar; }
    double gold() const { return m_gold; }
    double chips() const { return m_chips; }
    double emeralds() const { return m_emeralds; }
    double rubies() const { return m_rubies; }
    // Points to a member, so the screen keeps ownership and the pointer is good only while the
    // screen lives. The same goes for a filter returned by address.
    LobbyServerClock* serverTimeWidget() { return &m_serverTime; }
    LobbyGameFilter* fastPokerGames() { return &m_fast; }
    QString fastPokerName() const { return captionOf(LobbyListRules::ListKind::Fast); }
    int fastPokerGamesNum() const { return m_fast.count(); }
    // The labels come from a table that never changes, which is why the property can be CONSTANT.
    QStringList fastPokerGamesPickerList() const { return LobbyListRules::gameTypeLabels(LobbyListRules::ListKind::Fast); }

    // Both queries return at once and drop the request silently when no suitable connection
    // exists.
    void queryMiniStats();
    void queryTime();

signals:
    void miniStatsChanged();

protected:
    void initialize() override;
    // Links the base class's virtual lookup to the static table, which can also be used without a
    // screen.
    QString groupOfTag(const QString& tag) const override { return groupOfTab(tag); }
    void tabChosen(const QString& tag) override;

private:
    // Shows the tab's group and remembers the tab.
    void showAndRemember(const QString& tag);

    bool m_isQueryMiniStats = false;
    // Tells whether the figures below are current. A logout clears this flag but not the figures,
    // so test it before relying on them.
    bool m_isMiniStatsLoaded = false;
    QString m_nickname, m_avatar;
    // A double holds whole amounts exactly up to 2^53.
    double m_gold = 0, m_chips = 0, m_emeralds = 0, m_rubies = 0;
    // Destroyed with the screen, and its destructor cancels the repeating call.
    LobbyServerClock m_serverTime;
};

} // namespace felt
