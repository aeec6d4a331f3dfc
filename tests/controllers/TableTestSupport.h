/*
 * Supplies recording doubles for controller tests: a table view, a request sender and an event
 * listener that write what they receive as lines of text, so that a test can compare a whole
 * sequence with expected strings. The view is an ordinary object that a test hands over. The other
 * two register themselves with shared state in their constructors and undo it in their
 * destructors, so their lifetime decides what gets recorded. The view and the listener also offer
 * a callback that runs right after a line is stored, for tests that act in the middle of a
 * sequence.
 */
#pragma once

#include "controllers/TableRequests.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/CloseTableFromAdminResponse.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "events/responses/HeroCardsSetResponse.h"
#include "interfaces/IFastPokerTableView.h"
#include "interfaces/ITourneynSitnGoTableView.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace felt::test {

// A table screen that records every operation it receives as "name(args)".
class RecordingTableView : public ITourneynSitnGoTableView, public IFastPokerTableView {
public:
    // In order of arrival. view() and the getters leave no line here.
    QStringList calls;
    // Room type, room, game type, game or tourney, and table, in the order view() receives them;
    // -1 until then.
    qint32 ids[5] = {-1, -1, -1, -1, -1};
    // Runs after each recorded call (a test may destroy or rebind from here).
    std::function<void(const QString&)> onCall;

    void rec(const QString& call)
    {
        // Stored before the callback runs, so the callback finds its own call as the last entry.
        // Nothing follows the callback, which leaves it free to trigger further calls; those are
        // appended after this one.
        calls << call;
        if (onCall)
            onCall(call);
    }
    // QString::number writes a double with six significant digits: 2.5 gives 2.5 and 1500 gives
    // 1500, but 1234567 gives 1.23457e+06. Expected strings with large amounts must use that form.
    static QString n(double v) { return QString::number(v); }

    // Keeps the ids for the getters below and drops the text argument. As nothing is recorded, an
    // expected call list has no entry for it.
    void view(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e, const QString&) override
    {
        ids[0] = a, ids[1] = b, ids[2] = c, ids[3] = d, ids[4] = e;
    }
    void renderView() override { rec("renderView"); }
    void showConnectingOverlay() override { rec("showConnectingOverlay"); }
    void stopAnimations() override { rec("stopAnimations"); }
    void cards_dealPreflop() override { rec("cards_dealPreflop"); }
    void cards_dealFlop() override { rec("cards_dealFlop"); }
    void cards_dealTurn() override { rec("cards_dealTurn"); }
    void cards_dealRiver() override { rec("cards_dealRiver"); }
    void cards_highlightBestHand(qint32 c1, qint32 c2, qint32 c3, qint32 c4, qint32 c5, qint32 seat,
                                 const QString& nick, const QString& hand) override
    {
        // The two texts go into one arg() call, which fills both places in a single pass. Chained
        // calls would let a nickname that contains a percent sign and a digit take the place meant
        // for the hand.
        rec(QString("cards_highlightBestHand(%1,%2,%3,%4,%5,%6,%7,%8)").arg(c1).arg(c2).arg(c3).arg(c4).arg(c5)
                .arg(seat).arg(nick, hand));
    }
    void cards_highlightNotBestHand(qint32, qint32, qint32, qint32, qint32, qint32 seat, const QString&,
                                    const QString&) override
    {
        // Only the seat is written, so this line can't tell a test which cards, nickname or hand
        // text came with it.
        rec(QString("cards_highlightNotBestHand(%1)").arg(seat));
    }
    void cards_exposeHand(qint32 s) override { rec(QString("cards_exposeHand(%1)").arg(s)); }
    void cards_muckHand(qint32 s) override { rec(QString("cards_muckHand(%1)").arg(s)); }
    void cards_muckShowdownHand(qint32 s) override { rec(QString("cards_muckShowdownHand(%1)").arg(s)); }
    void cards_heroFoldedCards(qint32 s) override { rec(QString("cards_heroFoldedCards(%1)").arg(s)); }
    void chat_admin(const QString& t) override { rec("chat_admin(" + t + ")"); }
    void chat_dealer(const QString& t, const std::optional<QList<qint32>>& cards) override
    {
        // A missing card list leaves out the bar, while an empty one keeps it: the text hi gives
        // chat_dealer(hi) without a list, chat_dealer(hi|) with an empty list and
        // chat_dealer(hi|3,7) with two cards.
        QStringList c;
        if (cards)
            for (qint32 v : *cards)
                c << QString::number(v);
        rec("chat_dealer(" + t + (cards ? "|" + c.join(',') : QString()) + ")");
    }
    void chat_dealerWithNickname(const QString& name, const std::optional<QString>& msg,
                                 const std::optional<QList<qint32>>&) override
    {
        // A missing message is written as a marker word, which keeps it apart from an empty
        // message. The card list isn't recorded.
        rec("chat_dealerWithNickname(" + name + "," + msg.value_or("<none>") + ")");
    }
    void chat_dealerStrong(const QString& t) override { rec("chat_dealerStrong(" + t + ")"); }
    void chat_observer(const QString& nick, const QString& t) override { rec("chat_observer(" + nick + "," + t + ")"); }
    void chat_player(const QString& nick, const QString& t) override { rec("chat_player(" + nick + "," + t + ")"); }
    void chips_awardPot(qint32 s, double a, qint32 p) override
    {
        rec(QString("chips_awardPot(%1,%2,%3)").arg(s).arg(n(a)).arg(p));
    }
    void chips_ante(double pot, const QList<AnteObject>& antes) override
    {
        // The antes are reduced to their seats, in the order given: a pot of 30 with seats 2 and 5
        // gives chips_ante(30|2,5).
        QStringList seats;
        for (const auto& a : antes)
            seats << QString::number(a.seatID);
        rec("chips_ante(" + n(pot) + "|" + seats.join(',') + ")");
    }
    void game_startNewHand() override { rec("game_startNewHand"); }
    void game_assignDB(qint32 s) override { rec(QString("game_assignDB(%1)").arg(s)); }
    void game_bettingRoundStart() override { rec("game_bettingRoundStart"); }
    void game_bettingRoundEnd() override { rec("game_bettingRoundEnd"); }
    void game_showdownStart() override { rec("game_showdownStart"); }
    void game_endHand() override { rec("game_endHand"); }
    void game_cancelHand() override { rec("game_cancelHand"); }
    void seat_join(qint32 s) override { rec(QString("seat_join(%1)").arg(s)); }
    void seat_exit(qint32 s) override { rec(QString("seat_exit(%1)").arg(s)); }
    void seat_heroExit(qint32 s) override { rec(QString("seat_heroExit(%1)").arg(s)); }
    void seat_heroJoin(qint32 s) override { rec(QString("seat_heroJoin(%1)").arg(s)); }
    void seat_turn(qint32 s) override { rec(QString("seat_turn(%1)").arg(s)); }
    void seat_move(qint32 s) override { rec(QString("seat_move(%1)").arg(s)); }
    void seat_allIn(qint32 s) override { rec(QString("seat_allIn(%1)").arg(s)); }
    void seat_avatarUpdated(qint32 s) override { rec(QString("seat_avatarUpdated(%1)").arg(s)); }
    void seat_money(qint32 s) override { rec(QString("seat_money(%1)").arg(s)); }
    void seat_postsDeadSmallBlind(qint32 s) override { rec(QString("seat_postsDeadSmallBlind(%1)").arg(s)); }
    void seat_sitInSitOut(qint32 s) override { rec(QString("seat_sitInSitOut(%1)").arg(s)); }
    void controls_gamePlay(qint32 h, qint32 secs) override { rec(QString("controls_gamePlay(%1,%2)").arg(h).arg(secs)); }
    // Takes the seconds first and h second, the reverse of controls_gamePlay, and the line keeps
    // that order: 15 seconds with h 3 reads controls_progressTimer(15,3).
    void controls_progressTimer(qint32 secs, qint32 h) override
    {
        rec(QString("controls_progressTimer(%1,%2)").arg(secs).arg(h));
    }
    void controls_postBlindsRequest(qint32 secs) override { rec(QString("controls_postBlindsRequest(%1)").arg(secs)); }
    void controls_showLosingHand(qint32 secs) override { rec(QString("controls_showLosingHand(%1)").arg(secs)); }
    void controls_handNumbers(double c, double p) override { rec("controls_handNumbers(" + n(c) + "," + n(p) + ")"); }
    void controls_premoveSelectedOptions(qint32 o) override
    {
        rec(QString("controls_premoveSelectedOptions(%1)").arg(o));
    }
    void controls_premoveOptionsVesk(qint32 o, bool a, bool b, bool c) override
    {
        // Bools are written as 1 or 0, so 2, true, false, true gives
        // controls_premoveOptionsVesk(2,1,0,1). The other lines with bools read the same way.
        rec(QString("controls_premoveOptionsVesk(%1,%2,%3,%4)").arg(o).arg(a).arg(b).arg(c));
    }
    qint32 getRoomTypeID() const override { return ids[0]; }
    qint32 getRoomID() const override { return ids[1]; }
    qint32 getGameTypeID() const override { return ids[2]; }
    qint32 getGameTourneyID() const override { return ids[3]; }
    qint32 getTableID() const override { return ids[4]; }
    QString getTableName() const override { return QString(); }
    void badbeatJackpotWon(const std::shared_ptr<BadbeatJackPotWon>&) override { rec("badbeatJackpotWon"); }
    // A fixed answer that doesn't follow seat_turn(): a recorded turn leaves it false.
    bool isHerosTurn() const override { return false; }
    // Reports a finished view from the start, even before view() or renderView() was called.
    bool isCreationCompleted() const override { return true; }
    void cards_highlightBestHand_reset() override { rec("cards_highlightBestHand_reset"); }
    void showWinningHandRequest(double s) override { rec("showWinningHandRequest(" + n(s) + ")"); }
    void controls_dealersChoice_prompt(double s) override { rec("controls_dealersChoice_prompt(" + n(s) + ")"); }
    void controls_dealersChoice_gameChosen() override { rec("controls_dealersChoice_gameChosen"); }
    void game_tableTimingSpeed(double s) override { rec("game_tableTimingSpeed(" + n(s) + ")"); }
    void chips_removeBBJ(double a, qint32 p) override { rec(QString("chips_removeBBJ(%1,%2)").arg(n(a)).arg(p)); }

    // Tournament notices.
    void ad_Show() override { rec("ad_Show"); }
    void ad_Hide() override { rec("ad_Hide"); }
    // The time is written as received, in milliseconds, with no conversion to seconds.
    void showWaitingForStartTourneyMessage(double ms) override { rec("showWaitingForStartTourneyMessage(" + n(ms) + ")"); }
    void hideWaitingForStartTourneyMessage() override { rec("hideWaitingForStartTourneyMessage"); }
    void showWaitingForRebalanceMessage() override { rec("showWaitingForRebalanceMessage"); }
    void hideWaitingForRebalanceMessage() override { rec("hideWaitingForRebalanceMessage"); }
    void showHandForHandMessage() override { rec("showHandForHandMessage"); }
    void hideHandForHandMessage() override { rec("hideHandForHandMessage"); }
    void showWaitingForHandForHandMessage() override { rec("showWaitingForHandForHandMessage"); }
    void hideWaitingForHandForHandMessage() override { rec("hideWaitingForHandForHandMessage"); }
    void showBreakingMessage(double ms) override { rec("showBreakingMessage(" + n(ms) + ")"); }
    void hideBreakingMessage() override { rec("hideBreakingMessage"); }
    void multiEntry_mergeSeatsTable(qint32 s) override { rec(QString("multiEntry_mergeSeatsTable(%1)").arg(s)); }
    void blindsToIncreaseIn60Seconds() override { rec("blindsToIncreaseIn60Seconds"); }
    void controls_timeoutSoFolding_showImBack() override { rec("controls_timeoutSoFolding_showImBack"); }

    // Fast-fold operations.
    void init_transitionIn() override { rec("init_transitionIn"); }
    void init_transitionOut() override { rec("init_transitionOut"); }
    void controls_fastFoldEnabled(bool e) override { rec(QString("controls_fastFoldEnabled(%1)").arg(e)); }
    void controls_settings(bool a, bool b, bool c, bool d) override
    {
        rec(QString("controls_settings(%1,%2,%3,%4)").arg(a).arg(b).arg(c).arg(d));
    }
};

// Records the controllers' own requests as "name(ip,ids)".
class RecordingRequests : public TableRequests {
public:
    // One line for each request, in sending order; the overrides do nothing beyond adding it.
    QStringList sent;
    // Requests made through the shared TableRequests instance land here while this object lives.
    // Keep one alive at a time: the first to be destroyed sets the instance to nullptr for the
    // other as well.
    RecordingRequests() { TableRequests::setInstance(this); }
    ~RecordingRequests() override { TableRequests::setInstance(nullptr); }
    void sync(const QString& ip, qint32 g, qint32 t, qint32 b) override
    {
        sent << QString("sync(%1,%2,%3,%4)").arg(ip).arg(g).arg(t).arg(b);
    }
    void ringGame_leaveTable(const QString& ip, qint32 g, qint32 t, qint32 b) override
    {
        sent << QString("ringGame_leaveTable(%1,%2,%3,%4)").arg(ip).arg(g).arg(t).arg(b);
    }
    void t_leaveTable(const QString& ip, qint32 g, qint32 t, qint32 b) override
    {
        sent << QString("t_leaveTable(%1,%2,%3,%4)").arg(ip).arg(g).arg(t).arg(b);
    }
    // Has no fourth id, so its line ends one number earlier than those of the other requests.
    void fastPoker_leaveGame(const QString& ip, qint32 g, qint32 t) override
    {
        sent << QString("fastPoker_leaveGame(%1,%2,%3)").arg(ip).arg(g).arg(t);
    }
};

// Listens to every table event (ids -1) and to the broadcast bus, recording the
// events the controllers raise as "NAME(g,t,b)" plus a tail for some records.
class BusRecorder {
public:
    // Holds only events bound in the constructor, in the order they arrive.
    QStringList events;
    std::function<void(const QString&)> onEvent;

    BusRecorder()
    {
        // An event raised under another name leaves no line, so a test that expects a further
        // event needs its name added here.
        for (const char* name : {"HERO_CARDS_SET", "HEROS_TURN_ON_TABLE", "NOT_HEROS_TURN_ON_TABLE",
                                 "CLOSE_TABLE_FROM_PLAYER", "CLOSE_TABLE_FROM_ADMIN",
                                 "FAST_POKER_CLOSE_TABLE_FROM_PLAYER", "FAST_POKER_CLOSE_GAME"}) {
            const QString event = QString::fromLatin1(name);
            // The lambda holds its own copy of the name, because the loop's string is gone by the
            // time an event arrives. It also holds this, so a recorder must stay at the address
            // where it was built.
            m_listener.bind(event, [this, event](const EventPayload& p) { record(event, p); });
        }
        LobbyEventDispatcher::addListener(&m_listener);
        // A second registration besides the broadcast one, as table events are delivered through
        // their own list. The returned entry is kept because the destructor needs it to remove
        // this registration.
        m_table = LobbyEventDispatcher::addGameSpecificListener(&m_listener, -1, -1, -1);
    }
    ~BusRecorder()
    {
        // Both registrations have to go before the members are destroyed, since the dispatcher was
        // given the address of m_listener.
        LobbyEventDispatcher::removeGameSpecificListener(m_table);
        LobbyEventDispatcher::removeListener(&m_listener);
    }

private:
    void record(const QString& event, const EventPayload& p)
    {
        QString line;
        // The pointer form of any_cast gives null on another type instead of throwing, so the
        // branches can try one type after the other. It matches the exact stored type: a
        // shared_ptr to a class derived from GameIDResponse doesn't reach the GameIDResponse
        // branch and needs one of its own.
        if (auto* h = std::any_cast<std::shared_ptr<HeroCardsSetResponse>>(&p)) {
            // The first star reaches the shared_ptr inside the payload, the second the response it
            // owns, so the payload must hold a non-null pointer.
            const auto& r = **h;
            // Ids stand before the bar and the four cards after it, as in
            // HERO_CARDS_SET(13,500,2|10,11,12,13).
            line = QString("%1(%2,%3,%4|%5,%6,%7,%8)").arg(event).arg(r.gameTypeID).arg(r.gameTourneyID).arg(r.tableID)
                       .arg(r.card1).arg(r.card2).arg(r.card3).arg(r.card4);
        } else if (auto* a = std::any_cast<std::shared_ptr<CloseTableFromAdminResponse>>(&p)) {
            const auto& r = **a;
            // Close events carry room type and room ahead of the three game ids. This one adds the
            // dialog flag after a bar, which the player's close below lacks.
            line = QString("%1(%2,%3,%4,%5,%6|%7)").arg(event).arg(r.roomTypeID).arg(r.roomID).arg(r.gameTypeID)
                       .arg(r.gameTourneyID).arg(r.tableID).arg(r.isShowDialogCloseMessage);
        } else if (auto* c = std::any_cast<std::shared_ptr<CloseTableFromPlayerResponse>>(&p)) {
            const auto& r = **c;
            line = QString("%1(%2,%3,%4,%5,%6)").arg(event).arg(r.roomTypeID).arg(r.roomID).arg(r.gameTypeID)
                       .arg(r.gameTourneyID).arg(r.tableID);
        } else if (auto* g = std::any_cast<std::shared_ptr<GameIDResponse>>(&p)) {
            const auto& r = **g;
            line = QString("%1(%2,%3,%4)").arg(event).arg(r.gameTypeID).arg(r.gameTourneyID).arg(r.tableID);
        } else {
            // An unknown payload still leaves a line, so a wrong type shows up as a differing
            // string and not as an event that seems not to have come.
            line = event + "(unexpected payload)";
        }
        // A broadcast event reaches the listener once; a table event once too (one table entry).
        events << line;
        // Runs once the line is in events, and receives the whole line rather than the bare event
        // name.
        if (onEvent)
            onEvent(line);
    }

    EventListener m_listener;
    std::shared_ptr<GameSpecificListener> m_table;
};

} // namespace felt::test
