// Notices at tournament and sit-and-go tables: overlays, opening, moving and
// reconnecting a table, merged entries, placement and bounty dialogs.
#include "Loc.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/TournamentTableController.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/ReconnectTourneynSitnGoTableResponse.h"
#include "events/responses/T_MoveToTableResponse.h"
#include "events/responses/T_MultiEntryMergeSeatsPlayerSpecificResponse.h"
#include "events/responses/T_ReconnectTourneyResponse.h"
#include "events/responses/T_ViewTableResponse.h"
#include "models/JoinedTournaments.h"
#include "network/decode/TableWire.h"

namespace felt {

using namespace tablewire;

namespace {

// The overlay notices name the tournament before the game type.
Header readTourneyFirst(WireReader& in)
{
    // The reads run in wire order, so these lines can't be reordered: ints 7, 2, 5 give
    // gameTourneyID 7, gameTypeID 2 and tableID 5. All three are plain ints, so a swap would still
    // read without complaint and name the wrong table.
    Header h;
    h.gameTourneyID = in.readInt();
    h.gameTypeID = in.readInt();
    h.tableID = in.readInt();
    return h;
}

// Callers test the result before use, so a notice for a table with no matching controller is
// dropped.
std::shared_ptr<TournamentTableController> tourneyController(Worker& w, const Header& h)
{
    return controllerAs<TournamentTableController>(w, h);
}

// The controller method is a template argument, so each instantiation is a plain function with the
// (Worker&, WireReader&) shape that the handler table takes.
template <void (TournamentTableController::*Op)()>
void overlay(Worker& w, WireReader& in)
{
    if (auto c = tourneyController(w, readTourneyFirst(in)))
        ((*c).*Op)();
}

// Same scheme as overlay, for controller methods that take the number sent after the header.
template <void (TournamentTableController::*Op)(double)>
void overlayWithMs(Worker& w, WireReader& in)
{
    // Both fields are read before the controller is looked up, so the message is consumed in full
    // even when there is nobody to tell.
    const Header h = readTourneyFirst(in);
    const double ms = readFinite(in);
    if (auto c = tourneyController(w, h))
        ((*c).*Op)(ms);
}

// Read and ignored: a dealer line carries the announcement.
void readOnly(Worker&, WireReader& in)
{
    readTourneyFirst(in);
}

// The variant for a notice with a number after the header; the value is still read through
// readFinite, then dropped.
void readOnlyWithMs(Worker&, WireReader& in)
{
    readTourneyFirst(in);
    readFinite(in);
}

// Uses readHeader, not readTourneyFirst: this notice doesn't share the tournament-first layout, so
// it can't be registered through overlay.
void blindsToIncrease(Worker& w, WireReader& in)
{
    if (auto c = tourneyController(w, readHeader(in)))
        c->blindsToIncreaseIn60Seconds();
}

void timeoutSoFoldingShowImBack(Worker& w, WireReader& in)
{
    const Header h = readHeader(in);
    const qint32 seat = in.readInt();
    if (auto c = tourneyController(w, h))
        c->timeoutSoFolding_showImBack(seat);
}

// Takes a numbered header and goes through gate, where the notices above use a plain header and
// tourneyController.
void mergeSeatsTable(Worker& w, WireReader& in)
{
    const Numbered h = readNumbered(in);
    const qint32 seat = in.readInt();
    // The game type decides how readAmount reads an amount, so the header has to come first. The
    // total is a field of its own on the wire and isn't added up here from the other two.
    const double first = readAmount(in, h.gameTypeID);
    const double second = readAmount(in, h.gameTypeID);
    const double total = readAmount(in, h.gameTypeID);
    if (auto c = gate<TournamentTableController>(w, h))
        c->multiEntry_mergeSeatsTable(seat, first, second, total);
}

// Needs no table controller: the fields are packed into a response that goes to the lobby
// dispatcher.
void viewTable(Worker& w, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const qint32 tourney = in.readInt();
    const qint32 gameType = in.readInt();
    const qint32 table = in.readInt();
    const qint32 playersPerTable = readTableSize(in);
    const QString tournamentName = in.readString(TextKind::Title);
    const QString tableName = in.readString(TextKind::Title);
    // The wire names the tournament before the game type, but the constructor takes the game type
    // first. Both are qint32, so passing them in wire order would compile and swap them.
    auto r = std::make_shared<T_ViewTableResponse>(roomTypeID, roomID, gameType, tourney, table);
    r->playersPerTable = playersPerTable;
    // The message carries no server address, so it is copied from the worker's parent.
    r->IP_Port = w.parent().IP_Port;
    r->tableName = tableName;
    // Worked out from the game type, as the wire has no flag for it.
    r->isSitnGo = GameConstants::isSitnGoStructure(gameType);
    r->tournamentName = tournamentName;
    LobbyEventDispatcher::dispatch_T_VIEW_TABLE(r);
}

void moveToTable(Worker& w, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const qint32 tourney = in.readInt();
    const qint32 gameType = in.readInt();
    // Two table ids follow each other, the one being left and then the new one. The old one
    // becomes the response's own table id; the new one goes only into moveToTableID.
    const qint32 tableLeft = in.readInt();
    const qint32 moveToTableID = in.readInt();
    const qint32 playersPerTable = readTableSize(in);
    const QString tournamentName = in.readString(TextKind::Title);
    const QString tableName = in.readString(TextKind::Title);
    auto r = std::make_shared<T_MoveToTableResponse>(roomTypeID, roomID, gameType, tourney, tableLeft);
    r->moveToTableID = moveToTableID;
    r->playersPerTable = playersPerTable;
    r->IP_Port = w.parent().IP_Port;
    r->tableName = tableName;
    r->isSitnGo = GameConstants::isSitnGoStructure(gameType);
    r->tournamentName = tournamentName;
    // The table event goes out before the dialog text; mergeSeatsPlayerSpecific does it the other
    // way round.
    LobbyEventDispatcher::dispatch_T_MOVE_TO_TABLE(r);
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(Loc(QStringLiteral("t_moveToTable")));
}

void openTableReconnect(Worker& w, WireReader& in)
{
    // The response is filled straight from the reader, so the assignments down to tableName are in
    // wire order and must stay so. Here the game type comes before the tournament, the reverse of
    // viewTable and moveToTable.
    auto r = std::make_shared<ReconnectTourneynSitnGoTableResponse>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->gameTypeID = in.readInt();
    r->gameTourneyID = in.readInt();
    r->tableID = in.readInt();
    r->maxTablePlayers = readTableSize(in);
    r->seatNumber = in.readInt();
    r->tournamentName = in.readString(TextKind::Title);
    r->tableName = in.readString(TextKind::Title);
    // The response holds the tournament id under two names; both are set from the one wire field.
    r->tourneyID = r->gameTourneyID;
    r->IP_Port = w.parent().IP_Port;
    // Reads r->gameTypeID, so it has to stay below the line that fills it.
    r->isSitnGo = GameConstants::isSitnGoStructure(r->gameTypeID);
    LobbyEventDispatcher::dispatch_T_RECONNECT_TABLE(r);
}

void mergeSeatsPlayerSpecific(Worker& w, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const qint32 tourney = in.readInt();
    const qint32 gameType = in.readInt();
    const qint32 oldTableID = in.readInt();
    const qint32 moveToTableID = in.readInt();
    const qint32 playersPerTable = readTableSize(in);
    const QString tournamentName = in.readString(TextKind::Title);
    const QString tableName = in.readString(TextKind::Title);
    // The constructor takes no table id here; the old and the new table are both set as fields
    // below.
    auto r = std::make_shared<T_MultiEntryMergeSeatsPlayerSpecificResponse>(roomTypeID, roomID, gameType, tourney);
    r->oldTableID = oldTableID;
    r->moveToTableID = moveToTableID;
    r->playersPerTable = playersPerTable;
    r->tableName = tableName;
    r->tournamentName = tournamentName;
    r->IP_Port = w.parent().IP_Port;
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(Loc(QStringLiteral("t_multiEntry_mergeSeatsPlayerSpecific")));
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_MULTIENTRY_MERGE_SEATS(r);
}

void reconnectTourney(Worker&, WireReader& in)
{
    const qint32 gameType = in.readInt();
    const qint32 tourney = in.readInt();
    const bool isBustedOut = in.readBool();
    // The tournament is recorded as joined before the event goes out, so listeners already find it
    // there. This happens for a busted-out player too.
    JoinedTournaments::add(gameType, tourney);
    auto r = std::make_shared<T_ReconnectTourneyResponse>(gameType, tourney);
    r->isBustedOut = isBustedOut;
    LobbyEventDispatcher::dispatchGameSpecific_T_RECONNECT_TOURNEY(r);
}

void placement(Worker&, WireReader& in)
{
    // Fields without a use are still read, because each read moves the reader on to the next one.
    in.readInt(); // tournament id
    in.readInt(); // game type
    const bool tie = in.readBool();
    const qint32 place = in.readInt();
    const qint32 entryID = in.readInt();
    const qint32 entries = in.readInt();
    in.readInt(); // not used
    const QString ordinal = Utils::getPlacementString(place);
    QString text;
    // The entry id is named only when there are several entries. With place 3, entryID 12, entries
    // 2 and no tie, the multi text gets "12" and the ordinal of 3; with entries 1 the single text
    // gets the ordinal alone. A count of 0 also takes the single text.
    if (entries > 1)
        text = LocArg(tie ? QStringLiteral("t_TEMP_placmentMessage_multi_tie") : QStringLiteral("t_TEMP_placmentMessage_multi"),
                      {QString::number(entryID), ordinal});
    else
        text = LocArg(tie ? QStringLiteral("t_TEMP_placmentMessage_single_tie")
                          : QStringLiteral("t_TEMP_placmentMessage_single"),
                      {ordinal});
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(text);
}

void wonBounty(Worker&, WireReader& in)
{
    in.readInt(); // game type
    in.readInt(); // tournament id
    const double bounty = in.readUnsignedMoney();
    const double won = in.readUnsignedMoney();
    const QString nickname = in.readString(TextKind::Name);
    // Exact comparison of doubles works here because both come from the same read, so equal wire
    // values give equal numbers. A bounty of 50 with 50 won gives the plain text; 50 with 25 won
    // gives the share text, which shows 25 and not the full 50.
    const QString text = bounty == won
        ? LocArg(QStringLiteral("t_wonBounty"), {nickname, Utils::shownNumber(bounty)})
        : LocArg(QStringLiteral("t_wonBounty_share"), {nickname, Utils::shownNumber(won)});
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(text);
}

void multiEntryStartDialog(Worker&, WireReader& in)
{
    in.readInt(); // game type
    in.readInt(); // tournament id
    // Read once and kept, since the text takes the same number twice and a second readInt would
    // eat into whatever follows.
    const QString count = QString::number(in.readInt());
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(LocArg(QStringLiteral("t_multiEntry_startTourneyDialog"), {count, count}));
}

} // namespace

// Ties each message id to its handler. The handler chosen must match the layout of the message, as
// nothing at this point checks that the two agree.
void registerWorkerFamily_TourneyTable(Worker::HandlerTable& t)
{
    using C = TournamentTableController;
    // Of the overlay notices, this one and the breaking one below carry a number after the header;
    // the rest, hide notices included, are header only.
    t.add(Move::s_t_waitingForStartTourneyMessage_show, overlayWithMs<&C::showWaitingForStartTourneyMessage>);
    t.add(Move::s_t_waitingForStartTourneyMessage_hide, overlay<&C::hideWaitingForStartTourneyMessage>);
    t.add(Move::s_t_waitingForRebalanceMessage_show, overlay<&C::showWaitingForRebalanceMessage>);
    t.add(Move::s_t_waitingForRebalanceMessage_hide, overlay<&C::hideWaitingForRebalanceMessage>);
    t.add(Move::s_t_handForHand_show, overlay<&C::showHandForHandMessage>);
    t.add(Move::s_t_handForHand_hide, overlay<&C::hideHandForHandMessage>);
    t.add(Move::s_t_waitingForHandForHandMessage_show, overlay<&C::showWaitingForHandForHandMessage>);
    t.add(Move::s_t_waitingForHandForHandMessage_hide, overlay<&C::hideWaitingForHandForHandMessage>);
    t.add(Move::s_t_breaking_show, overlayWithMs<&C::showBreakingMessage>);
    t.add(Move::s_t_breaking_hide, overlay<&C::hideBreakingMessage>);
    // These two have handlers although they change nothing on screen; they differ only in the
    // trailing number.
    t.add(Move::s_t_tourneyEndsAfterCurrentHandsFinishMessage_show, readOnly);
    t.add(Move::s_t_breakingAfterHandsFinishMessage_show, readOnlyWithMs);
    t.add(Move::s_blindsToIncreaseIn60Seconds, blindsToIncrease);
    t.add(Move::s_t_timeoutSoFolding_showImBack, timeoutSoFoldingShowImBack);
    t.add(Move::s_t_multiEntry_mergeSeatsTable, mergeSeatsTable);
    t.add(Move::s_t_viewTable, viewTable);
    t.add(Move::s_t_moveToTable, moveToTable);
    t.add(Move::s_t_openTableReconnect, openTableReconnect);
    t.add(Move::s_t_multiEntry_mergeSeatsPlayerSpecific, mergeSeatsPlayerSpecific);
    t.add(Move::s_t_reconnectTourney, reconnectTourney);
    t.add(Move::s_t_TEMP_placmentMessage, placement);
    t.add(Move::s_t_wonBounty, wonBounty);
    t.add(Move::s_t_multiEntry_startTourneyDialog, multiEntryStartDialog);
}

} // namespace felt
