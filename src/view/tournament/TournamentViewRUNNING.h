/*
 * Gives QML the state of a tournament under way as ready texts, flags and list models, and takes
 * the user's taps back through invokable handlers. Server data enters by the lobby event and time
 * by the progress tick; the raw times and blinds sit in numeric members beside the strings that
 * are shown. The rows of the four lists belong to m_lists, and the view only hands out its models.
 * QML learns of a changed value through the signal its property names, so code that sets a member
 * must also emit that signal.
 */
#pragma once

#include "view/table/NoticeTimer.h"
#include "view/tournament/TournamentLobbyFrame.h"
#include "view/tournament/running/RunningLobbyLists.h"

#include <functional>

namespace felt {

// Used here by reference only, so the declaration is enough; code that reads its fields needs the
// full definition.
struct T_Lobby_ViewRUNNINGResponse;

// The lobby of a running tournament: a summary kept live by the pushes and
// counted down between them, the tables with a detail view to watch one, the
// ranking, the paid places, and re-entry while the server offers it. The
// countdowns are working copies of the server's values that each one-second
// tick lowers; every reply or push sets them again (a wake-up reloads).
class TournamentViewRUNNING : public TournamentLobbyFrame, public TournamentLobbyScreenStatics<TournamentViewRUNNING> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString gameTypeString MEMBER m_gameTypeString NOTIFY summaryChanged)
    Q_PROPERTY(QString tournamentDescription MEMBER m_description NOTIFY summaryChanged)
    Q_PROPERTY(QString startedString MEMBER m_startedString NOTIFY clockChanged)
    Q_PROPERTY(QString levelString MEMBER m_levelString NOTIFY summaryChanged)
    Q_PROPERTY(QString nextLevelString MEMBER m_nextLevelString NOTIFY clockChanged)
    Q_PROPERTY(QString nextBreakString MEMBER m_nextBreakString NOTIFY clockChanged)
    Q_PROPERTY(QString entrantsString MEMBER m_entrantsString NOTIFY summaryChanged)
    Q_PROPERTY(QString stacks MEMBER m_stacks NOTIFY summaryChanged)
    Q_PROPERTY(QString largestStackString MEMBER m_largestStackString NOTIFY summaryChanged)
    Q_PROPERTY(QString averageStackString MEMBER m_averageStackString NOTIFY summaryChanged)
    Q_PROPERTY(QString smallestStackString MEMBER m_smallestStackString NOTIFY summaryChanged)
    Q_PROPERTY(QString bountyKnockoutString MEMBER m_bountyKnockoutString NOTIFY summaryChanged)
    Q_PROPERTY(bool isGPS MEMBER m_isGPS NOTIFY summaryChanged)
    Q_PROPERTY(int placementsPaid MEMBER m_placementsPaid NOTIFY summaryChanged)
    Q_PROPERTY(bool reentryButtonVisible READ reentryButtonVisible NOTIFY reentryChanged)
    Q_PROPERTY(int tableDetailTableID READ tableDetailTableID NOTIFY detailChanged)
    Q_PROPERTY(QString tableDetailTitle READ tableDetailTitle NOTIFY detailChanged)
    Q_PROPERTY(QObject* tables READ tablesModel CONSTANT)
    Q_PROPERTY(QObject* tableDetailPlayerList READ detailModel CONSTANT)
    Q_PROPERTY(QObject* playerList READ rankingModel CONSTANT)
    Q_PROPERTY(QObject* placementPaidList READ paidModel CONSTANT)
public:
    static inline const QString CLASS_NAME = QStringLiteral("TournamentViewRUNNING");
    static inline const QString QML_NAME = QStringLiteral("TournamentViewRUNNINGView");
    // Doubles, so dividing a time in milliseconds keeps its fraction: 90000 / MINUTE is 1.5, not
    // 1.
    static constexpr double MINUTE = 60000;
    static constexpr double HOUR = 3600000;

    using Clock = std::function<qint64()>; // ms
    // Test hook: the device's wall clock.
    static void setWallClock(Clock c);

    explicit TournamentViewRUNNING(QObject* parent = nullptr);
    ~TournamentViewRUNNING() override;

    // Texts of the summary, pure so they are checked without a screen.
    static QString startedText(double timeTournamentStarted, double nowMs);
    // Five ints in a row, entrants before entries in both pairs: the compiler can't catch a
    // swapped argument.
    static QString entrantsText(int entrants, int entries, int remainingEntrants, int remainingEntries, int remainingTables);
    // The order is largest, smallest, average, as in doStacks; with three doubles a swapped pair
    // would still compile.
    static QString stacksText(double largest, double smallest, double average);

    void lobbyEvent_T_LOBBY_VIEW_RUNNING(const T_Lobby_ViewRUNNINGResponse& r);
    void progressTimerTick();
    void dispose() override;

    // A tapped row of the tables list: its detail, asked from the tournament's server.
    Q_INVOKABLE void tablesCmp_triggeredHandler(int row);
    Q_INVOKABLE void tableDetailBack();
    Q_INVOKABLE void viewTableButton_triggeredHandler();
    Q_INVOKABLE void reentryButton_clickHandler();

    // Read-only for QML, since its property has READ and no WRITE.
    bool reentryButtonVisible() const { return m_reentryButtonVisible; }
    int tableDetailTableID() const { return m_tableDetailTableID; }
    // No member here holds the title, so it is worked out on each read; detailChanged announces it
    // together with the table id.
    QString tableDetailTitle() const;
    // Has no property and is not invokable, so it serves C++ callers only.
    int playersPerTable() const { return m_playersPerTable; }
    QString startedString() const { return m_startedString; }
    QString levelString() const { return m_levelString; }
    QString nextLevelString() const { return m_nextLevelString; }
    QString nextBreakString() const { return m_nextBreakString; }
    QString entrantsString() const { return m_entrantsString; }
    QString stacks() const { return m_stacks; }
    QString largestStackString() const { return m_largestStackString; }
    QString smallestStackString() const { return m_smallestStackString; }
    QString averageStackString() const { return m_averageStackString; }
    bool isTimerRunning() const { return m_progressTimer.isRunning(); }
    // A mutable reference: a caller can change the rows directly, without any signal of this
    // class.
    RunningLobbyLists& lists() { return m_lists; }

    // The four model properties are CONSTANT, so QML is never told of another pointer: each must
    // stay the same object for the view's life, and new rows must go through the model itself.
    QObject* tablesModel() { return m_lists.tables(); }
    QObject* detailModel() { return m_lists.detail(); }
    QObject* rankingModel() { return m_lists.ranking(); }
    QObject* paidModel() { return m_lists.paid(); }

signals:
    // One emission makes bindings on the whole summary read again, so it belongs after the last of
    // a group of values is set.
    void summaryChanged();
    // Covers the started, next level and next break texts. A level change touches both groups,
    // because levelString is announced by summaryChanged and nextLevelString by clockChanged.
    void clockChanged();
    void reentryChanged();
    void detailChanged();

protected:
    void bindScreenEvents() override;
    void afterViewRequest(ServerConnection* c) override;
    // A table's detail goes back to the tables, as its own back button does.
    bool stepBack() override;

private:
    void doNextBreak();
    void doNextLevel();
    void doLevelString(qint32 level, double smallBlind, double bigBlind, double ante);
    void doStacks(double largest, double smallest, double average);
    void doStartedString();
    ServerConnection* tournamentConnection() const;

    qint32 m_playersPerTable = 0;
    // A double keeps whole numbers exact up to 2^53, about 9.0e15, so a millisecond time stamp
    // near 1.7e12 loses nothing.
    double m_timeTournamentStarted = 0;
    bool m_isBreaksInTourney = false;
    qint32 m_breakState = 0;
    double m_nextBreakTimeUntil = 0;
    double m_breakingForAmountOfTimeMS = 0;
    qint32 m_levelState = 0;
    bool m_isNextLevel = false;
    double m_nextSmallBlind = 0, m_nextBigBlind = 0, m_nextAnte = 0;
    double m_nextLevelTimeUntil = 0;
    bool m_isGPS = false;
    int m_placementsPaid = 0;
    bool m_reentryButtonVisible = false;
    // Starts at -1, the value RunningLobbyLists::tableIDAt also gives for a row outside the list.
    qint32 m_tableDetailTableID = -1;

    // These back MEMBER properties, which QML can write as well as read. A plain assignment in C++
    // emits nothing.
    QString m_gameTypeString, m_description, m_startedString, m_levelString, m_nextLevelString, m_nextBreakString,
        m_entrantsString, m_stacks, m_largestStackString, m_averageStackString, m_smallestStackString,
        m_bountyKnockoutString;

    // Held by value, so the row models inside it end with the view.
    RunningLobbyLists m_lists;
    // Declared after m_lists and so destroyed before it: the lists still exist while the timer
    // goes away.
    NoticeTimer m_progressTimer;
};

} // namespace felt
