/*
 * Asks for a tournament's state once, shows the reply as ready-made texts and counts the break and
 * level times down locally. setup() starts listening and sends the request; the reply handler
 * stores the reply, builds the texts and starts the timer. Each tick then changes the stored reply
 * and rebuilds the two countdown lines from it. Both close() and the destructor go through
 * dispose(), which stops the timer and removes the listener.
 */
#include "view/dialog/tournament/TourneyTableInfoDialog.h"

#include "Loc.h"
#include "constants/BreakState.h"
#include "constants/LevelState.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "util/Utils.h"

namespace felt {

namespace {
QString num(double v) { return Utils::shownNumber(v); }
} // namespace

// The callback captures this, which holds because the timer is a member and ends with the dialog.
TourneyTableInfoDialog::TourneyTableInfoDialog(QObject* parent)
    : PopupLogic(parent)
    , m_progressTimer(this, [this] { progressTimerTick(); })
{
}

// Covers a dialog destroyed without close(); after a close() the second dispose() finds no
// listener left to remove.
TourneyTableInfoDialog::~TourneyTableInfoDialog() { dispose(); }

void TourneyTableInfoDialog::setup(const QString& IP_Port, qint32 gameType, qint32 gameTourney, qint32 table)
{
    setCurrentStateVesk(QStringLiteral("loading"));
    IP_PORT = IP_Port;
    gameTypeID = gameType;
    gameTourneyID = gameTourney;
    tableID = table;
    // Binding and listener registration come before the request, so the reply cannot arrive
    // unheard.
    bindTyped<std::shared_ptr<T_TourneyTableInfoDialogResponse>>(LobbyEventDispatcher::T_TOURNEY_TABLE_INFO_DIALOG,
        [this](const std::shared_ptr<T_TourneyTableInfoDialogResponse>& r) {
            if (r)
                lobbyEvent_T_TOURNEY_TABLE_INFO_DIALOG(*r);
        });
    // Every table of the tournament: the reply names table -1.
    if (!m_gameSpecificListener)
        m_gameSpecificListener = LobbyEventDispatcher::addGameSpecificListener(this, gameTypeID, gameTourneyID, -1);
    // Only the table's own server knows; without a live connection to it the dialog keeps loading.
    if (ServerConnection* c = ServerConnectionManager::getConnection(IP_PORT); c && c->isConnected)
        MessageDispatcher::t_tourneyTableInfoDialog(c->nio, c->playerID, gameTypeID, gameTourneyID);
}

void TourneyTableInfoDialog::lobbyEvent_T_TOURNEY_TABLE_INFO_DIALOG(const T_TourneyTableInfoDialogResponse& r)
{
    setCurrentStateVesk(QStringLiteral("loaded"));
    // Has to precede the two compute calls, which read this copy and not r. The ticks later lower
    // the copy's times, and a new reply replaces them with the server's values.
    reply = r;
    tournamentName = r.tournamentName;
    hisEntriesLength = int(r.hisEntries.size());

    computeNextBreak();
    computeNextLevel();
    levelString = LocArg(QStringLiteral("levelString"),
                         { QString::number(r.level), num(r.smallBlind), num(r.bigBlind), num(r.ante) });
    // Equal counts need no separate entry figures: 40 entrants with 40 entries take the short
    // texts, while 40 entrants with 55 entries take the "_entries" texts that show both.
    if (r.entries == r.entrants) {
        totalEntrantsString = LocCount(QStringLiteral("totalEntrantsString"), { QString::number(r.entrants) }, { 1 });
        remainingEntrantsString = LocCount(QStringLiteral("remainingEntrantsString"),
                                           { QString::number(r.remainingEntrants), QString::number(r.remainingTables) }, { 1, 2 });
    } else {
        totalEntrantsString = LocCount(QStringLiteral("totalEntrantsString_entries"),
                                       { QString::number(r.entrants), QString::number(r.entries) }, { 1 });
        remainingEntrantsString = LocCount(QStringLiteral("remainingEntrantsString_entries"),
                                           { QString::number(r.remainingEntrants), QString::number(r.remainingEntries),
                                             QString::number(r.remainingTables) }, { 1, 3 });
    }
    largestStackString = num(r.largestStack);
    smallestStackString = num(r.smallestStack);
    averageStackString = num(r.averageStack);
    // Reuses the three strings formatted just above, so it must come after them.
    stacksString = LocArg(QStringLiteral("stacksString"), { largestStackString, smallestStackString, averageStackString });

    // A running timer keeps its phase.
    if (!m_progressTimer.isRunning())
        m_progressTimer.start();

    // Without clearing, a further reply would append its rows to the earlier ones.
    list.clear();
    for (const auto& e : r.hisEntries) {
        if (!e)
            continue;
        list << QVariantMap{ { QStringLiteral("entryLabel"), QString::number(e->entryID) },
                             { QStringLiteral("chipsLabel"), e->chipsString },
                             { QStringLiteral("rankingLabel"), e->rankingString } };
    }
    // One signal serves all the text properties, so it comes last, when every field belongs to the
    // new reply.
    emit textsChanged();
}

void TourneyTableInfoDialog::computeNextBreak()
{
    // Works from the stored reply alone, which lets the reply handler and the tick share it.
    nextBreakString = BreakState::lineText(
        reply.breakState, reply.isBreaksInTourney, reply.nextBreakTimeUntil, reply.breakingForAmountOfTimeMS);
}

void TourneyTableInfoDialog::computeNextLevel()
{
    // Passes nextLevelString itself to be set, whereas the break line is assigned from a returned
    // text.
    LevelState::setLineText(nextLevelString, reply.levelState, reply.isNextLevel, reply.nextLevelTimeUntil,
        reply.nextSmallBlind, reply.nextBigBlind, reply.nextAnte);
}

void TourneyTableInfoDialog::progressTimerTick()
{
    // No floor and no local change of state: only the server's next reply moves on.
    if (reply.isBreaksInTourney) {
        // The tick goes first and the text second; the other way round the line would show the
        // time of the previous tick.
        BreakState::tick(
            reply.breakState, reply.isBreaksInTourney, reply.nextBreakTimeUntil, reply.breakingForAmountOfTimeMS);
        computeNextBreak();
    }
    // Tested apart from the break, since either countdown can run without the other.
    if (reply.isNextLevel) {
        LevelState::tick(reply.levelState, reply.isNextLevel, reply.nextLevelTimeUntil);
        computeNextLevel();
    }
    emit textsChanged();
}

void TourneyTableInfoDialog::close()
{
    // The timer and the listener are off before the base class closes the pop-up, so no tick or
    // reply reaches a closing dialog.
    dispose();
    PopupLogic::close();
}

void TourneyTableInfoDialog::dispose()
{
    m_progressTimer.stop();
    if (m_gameSpecificListener) {
        LobbyEventDispatcher::removeGameSpecificListener(m_gameSpecificListener);
        // An empty pointer makes a repeated dispose() skip the removal and isListening() return
        // false.
        m_gameSpecificListener.reset();
    }
}

} // namespace felt
