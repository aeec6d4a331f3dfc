/*
 * Decodes the server's lobby messages and applies them to the lobby's ring, fast-fold, sit-and-go,
 * tournament and lottery lists. A handler reads its fields in wire order, looks up the lobby by
 * room type and room id, changes the list and then tells the screens through LobbyEventDispatcher.
 * Payloads are read before the lobby is checked, so a message for an unknown room is still
 * consumed. What happens without a lobby differs: ring, fast-fold and lottery lists, additions and
 * removals still raise their event, while tournament changes raise none.
 */
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PlayNowReplyResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledMoreThanOneResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledResponse.h"
#include "events/responses/PushT_TournamentStateChangeResponse.h"
#include "events/responses/RingGame_longPress_Response.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/RowBlocks.h"
#include "models/SlotLotto_GameModel.h"
#include "models/TournamentIconKeyModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"

#include <QLoggingCategory>

// With QtWarningMsg as the threshold, the debug line for a skipped row stays silent unless a
// logging rule turns this category on.
Q_LOGGING_CATEGORY(lcLobbyLists, "felt.decode.lobbylists", QtWarningMsg)

namespace felt {

namespace {

// 20 bytes: one 4 for each of the five fields that tourneyEnrolledMoreThanOne reads per entry.
constexpr qsizetype ENROLMENT_ENTRY_MIN = 4 + 4 + 4 + 4 + 4;
// What a lobby list makes for each row of a push besides the row: its place in
// the index and the push's own bookkeeping, charged to the message's budget.
constexpr qsizetype LISTED_ROW_BYTES = 256;

// The three ids of a statistics push, and its lobby (null when the room has none).
struct RowRef {
    // The declaration order is the wire order. C++ initialises members in the order they are
    // declared, whatever the initialiser list says, so moving a field here would change which
    // integer it receives.
    qint32 roomTypeID;
    qint32 roomID;
    qint32 id;

    explicit RowRef(WireReader& in)
        : roomTypeID(in.readInt())
        , roomID(in.readInt())
        , id(in.readInt())
    {
    }
    // Looks the lobby up anew on each call, so handlers call it once and keep the result; the
    // shared pointer holds the lobby alive while its list is changed.
    std::shared_ptr<Lobby> lobby() const { return LobbyFactory::getLobby(roomTypeID, roomID); }
};

// The rows of a ring or fast-fold list, made together. A row the client can't
// show (a seat count outside 2..10) is skipped and logged: the rest of the push
// still replaces the server's stale rows.
template <class Row> QList<std::shared_ptr<Row>> readRows(WireReader& in)
{
    const qint32 count = in.readCount(Row::MIN_BYTES, WireReader::itemMemory<std::shared_ptr<Row>>() + LISTED_ROW_BYTES);
    QList<std::shared_ptr<Row>> rows;
    // Reserved for the announced count; the result is shorter when rows are skipped, and empty
    // when all are.
    rows.reserve(count);
    RowBlocks blocks(count);
    for (qint32 i = 0; i < count; ++i) {
        // Even for a row it rejects, parseRow has to leave the reader at the start of the next
        // one, because the loop goes straight on from there. The logged index is the row's place
        // in the push, not in the result.
        auto row = Row::parseRow(in, &blocks);
        if (row)
            rows.append(std::move(row));
        else
            qCDebug(lcLobbyLists) << "skipped lobby row" << i << "with an impossible seat count";
    }
    return rows;
}

// ----- Ring tables -----

void ringList(Worker& w, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const auto rows = readRows<LobbyRingGameTableModel>(in);
    // Only the rows of the server that sent the list are replaced.
    if (const auto lobby = LobbyFactory::getLobby(roomTypeID, roomID))
        lobby->ring.pushTables(w.parent().IP_Port, rows);
    // Raised even when no lobby was found, so listeners can't take the event as proof that a list
    // changed.
    LobbyEventDispatcher::dispatch_UPDATE_LOBBY_RING_GAME_TABLES_LIST(roomTypeID, roomID);
}

// The room ids come out of the row itself, whereas ringList reads them ahead of its rows.
void ringAddition(Worker&, WireReader& in)
{
    const auto row = LobbyRingGameTableModel::parse(in);
    if (const auto lobby = LobbyFactory::getLobby(row->roomTypeID, row->roomID))
        lobby->ring.add(row);
    LobbyEventDispatcher::dispatch_UPDATE_LOBBY_RING_GAME_TABLE_ADDITION(row->roomTypeID, row->roomID, row);
}

void ringRemove(Worker&, WireReader& in)
{
    const RowRef ref(in);
    if (const auto lobby = ref.lobby())
        lobby->ring.remove(ref.id);
    LobbyEventDispatcher::dispatch_UPDATE_LOBBY_RING_GAME_TABLE_REMOVAL(ref.roomTypeID, ref.roomID, ref.id);
}

// Raises the update event only when the lobby exists and setPlayersPlaying returns true. The
// player count is read before the lookup, so the message is consumed either way.
void ringPlayersPlaying(Worker&, WireReader& in)
{
    const RowRef ref(in);
    const qint32 players = in.readInt();
    const auto lobby = ref.lobby();
    if (lobby && lobby->ring.setPlayersPlaying(ref.id, players))
        LobbyEventDispatcher::dispatch_UPDATE_LOBBY_RING_GAME_TABLE_UPDATE(ref.roomTypeID, ref.roomID, ref.id);
}

// Stores the figure and raises no event from here, unlike a change in the number of players;
// ringPlayersPerFlop and ringHandsHour work the same way.
void ringAvgPot(Worker&, WireReader& in)
{
    const RowRef ref(in);
    const double pot = in.readUnsignedMoney();
    if (const auto lobby = ref.lobby())
        lobby->ring.setAvgPot(ref.id, pot);
}

void ringPlayersPerFlop(Worker&, WireReader& in)
{
    const RowRef ref(in);
    const qint32 plrsFlop = in.readInt();
    if (const auto lobby = ref.lobby())
        lobby->ring.setPlayersPerFlop(ref.id, plrsFlop);
}

void ringHandsHour(Worker&, WireReader& in)
{
    const RowRef ref(in);
    const qint32 hands = in.readInt();
    if (const auto lobby = ref.lobby())
        lobby->ring.setHandsHour(ref.id, hands);
}

// ----- Fast-fold pools -----

void fastList(Worker& w, WireReader& in)
{
    // Follows ringList step for step with the fast-fold row type and list, the sending server's
    // IP_Port included; a change to one probably belongs in both.
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const auto rows = readRows<LobbyFastPokerRingGameModel>(in);
    if (const auto lobby = LobbyFactory::getLobby(roomTypeID, roomID))
        lobby->fast.pushGames(w.parent().IP_Port, rows);
    LobbyEventDispatcher::dispatch_UPDATE_LOBBY_FAST_POKER_RING_GAMES_LIST(roomTypeID, roomID);
}

void fastAddition(Worker&, WireReader& in)
{
    const auto row = LobbyFastPokerRingGameModel::parse(in);
    if (const auto lobby = LobbyFactory::getLobby(row->roomTypeID, row->roomID))
        lobby->fast.add(row);
    LobbyEventDispatcher::dispatch_UPDATE_LOBBY_FAST_POKER_RING_GAMES_ADDITION(row->roomTypeID, row->roomID, row);
}

// The third id of RowRef is the fast-fold game here, where in ringRemove it is the table.
void fastRemove(Worker&, WireReader& in)
{
    const RowRef ref(in);
    if (const auto lobby = ref.lobby())
        lobby->fast.remove(ref.id);
    LobbyEventDispatcher::dispatch_UPDATE_LOBBY_FAST_POKER_RING_GAME_REMOVAL(ref.roomTypeID, ref.roomID, ref.id);
}

// As for ring tables, the setter's result decides whether the update event goes out.
void fastPlayersPlaying(Worker&, WireReader& in)
{
    const RowRef ref(in);
    const qint32 players = in.readInt();
    const auto lobby = ref.lobby();
    if (lobby && lobby->fast.setPlayersPlaying(ref.id, players))
        LobbyEventDispatcher::dispatch_UPDATE_LOBBY_FAST_POKER_RING_GAMES_UPDATE(ref.roomTypeID, ref.roomID, ref.id);
}

// This and the two handlers after it only store a statistic; no event follows.
void fastAvgPot(Worker&, WireReader& in)
{
    const RowRef ref(in);
    const double pot = in.readUnsignedMoney();
    if (const auto lobby = ref.lobby())
        lobby->fast.setAvgPot(ref.id, pot);
}

void fastPlayersPerFlop(Worker&, WireReader& in)
{
    const RowRef ref(in);
    const qint32 plrsFlop = in.readInt();
    if (const auto lobby = ref.lobby())
        lobby->fast.setPlayersPerFlop(ref.id, plrsFlop);
}

void fastHandsHour(Worker&, WireReader& in)
{
    const RowRef ref(in);
    const qint32 hands = in.readInt();
    if (const auto lobby = ref.lobby())
        lobby->fast.setHandsHour(ref.id, hands);
}

// ----- Sit-and-goes and tournaments -----

void tourneyList(Worker& w, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    // One flag covers the whole push: all its rows go to the sit-and-go list or all to the
    // tournament list, without a look at each row's game type.
    const bool isSitnGoes = in.readBool();
    const QString& server = w.parent().IP_Port;
    // The rows don't carry their server, so it is handed to each parse call. The lambda's own
    // reader parameter hides the outer one, and the captured reference is used only while readList
    // runs.
    const auto rows = in.readList(LobbyTourneyGridRowModel::MIN_BYTES,
        [&server](WireReader& in) { return LobbyTourneyGridRowModel::parse(server, in); });
    // Without a lobby the decoded rows are dropped and no event is raised, unlike in ringList.
    const auto lobby = LobbyFactory::getLobby(roomTypeID, roomID);
    if (!lobby)
        return;
    if (isSitnGoes) {
        lobby->sng.pushTourneys(server, rows);
        LobbyEventDispatcher::dispatch_UPDATE_LOBBY_SIT_N_GO_LIST(roomTypeID, roomID);
    } else {
        lobby->mtt.pushTourneys(server, rows);
        LobbyEventDispatcher::dispatch_UPDATE_LOBBY_TOURNAMENT_LIST(roomTypeID, roomID);
    }
}

void tourneyAddition(Worker& w, WireReader& in)
{
    // The flag comes ahead of the row on the wire, and the row then supplies the room ids for the
    // lookup.
    const bool isSitnGo = in.readBool();
    const auto row = LobbyTourneyGridRowModel::parse(w.parent().IP_Port, in);
    const auto lobby = LobbyFactory::getLobby(row->roomTypeID, row->roomID);
    if (!lobby)
        return;
    // The flag chooses the list here, not the game type.
    if (isSitnGo) {
        lobby->sng.add(row);
        LobbyEventDispatcher::dispatch_UPDATE_LOBBY_SIT_N_GO_LIST_ADDITION(row);
    } else {
        lobby->mtt.add(row);
        LobbyEventDispatcher::dispatch_UPDATE_LOBBY_TOURNAMENT_LIST_ADDITION(row);
    }
}

void tourneyRemove(Worker&, WireReader& in)
{
    // Here the room ids come first and the tournament id last. TourneyRef expects the tournament
    // id first, so it can't be used to read this message.
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const qint32 gameTypeID = in.readInt();
    const qint32 tournamentID = in.readInt();
    // Every screen of the tournament stops hearing of it, whether or not a lobby lists it.
    LobbyEventDispatcher::removeGameSpecificListenerUsingIDs(gameTypeID, tournamentID, -1);
    const auto lobby = LobbyFactory::getLobby(roomTypeID, roomID);
    if (!lobby)
        return;
    // A removal carries no sit-and-go flag, so the game type picks the list.
    if (GameConstants::isSitnGoStructure(gameTypeID)) {
        lobby->sng.remove(tournamentID);
        LobbyEventDispatcher::dispatch_UPDATE_LOBBY_SIT_N_GO_REMOVAL(roomTypeID, roomID, tournamentID);
    } else {
        lobby->mtt.remove(tournamentID);
        LobbyEventDispatcher::dispatch_UPDATE_LOBBY_TOURNAMENT_REMOVAL(roomTypeID, roomID, tournamentID);
    }
}

// The ids that open the state and enrolment pushes.
struct TourneyRef {
    // As in RowRef, the declaration order is the order of the reads: tournament, room type, room,
    // game type.
    qint32 tournamentID;
    qint32 roomTypeID;
    qint32 roomID;
    qint32 gameTypeID;

    explicit TourneyRef(WireReader& in)
        : tournamentID(in.readInt())
        , roomTypeID(in.readInt())
        , roomID(in.readInt())
        , gameTypeID(in.readInt())
    {
    }
    bool isSitnGo() const { return GameConstants::isSitnGoStructure(gameTypeID); }
};

// Applies a change to the listed row of the tournament (the list chosen by the game
// type) and raises the list-update event; null when the lobby or the row is missing.
template <class Change>
std::shared_ptr<LobbyTourneyGridRowModel> changeTourneyRow(const TourneyRef& ref, Change&& change)
{
    // The callback runs at most once, on the sit-and-go or the tournament list. It takes the list
    // as auto& so that one lambda fits both members, and it must return the changed row, or null
    // when the tournament isn't listed.
    const auto lobby = LobbyFactory::getLobby(ref.roomTypeID, ref.roomID);
    if (!lobby)
        return {};
    if (ref.isSitnGo()) {
        auto row = change(lobby->sng);
        if (row)
            LobbyEventDispatcher::dispatch_UPDATE_LOBBY_SIT_N_GO_LIST_UPDATE(row);
        return row;
    }
    auto row = change(lobby->mtt);
    if (row)
        LobbyEventDispatcher::dispatch_UPDATE_LOBBY_TOURNAMENT_LIST_UPDATE(row);
    return row;
}

// Raises two events in a fixed order: the list update from inside changeTourneyRow, then the state
// change for the tournament's own screens. An unlisted tournament raises neither.
void tourneyState(Worker&, WireReader& in)
{
    const TourneyRef ref(in);
    const qint32 state = in.readInt();
    const auto row = changeTourneyRow(ref, [&](auto& list) { return list.setTournamentState(ref.tournamentID, state); });
    if (!row)
        return;
    // The event takes the game type from the listed row; the one in the message has only served to
    // choose the list.
    auto r = std::make_shared<PushT_TournamentStateChangeResponse>(ref.roomTypeID, ref.roomID, row->gameTypeID, ref.tournamentID);
    r->tournamentState = state;
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_TOURNAMENT_STATE_CHANGE(r);
}

void tourneyEnrolled(Worker&, WireReader& in)
{
    const TourneyRef ref(in);
    // Every field is read before the row is touched. The row receives just the two totals, while
    // the player's details travel only in the event below.
    const qint32 players = in.readInt();
    const qint32 entries = in.readInt();
    const qint32 entryID = in.readInt();
    const qint32 playerID = in.readInt();
    const QString nickname = in.readString(TextKind::Name);
    const auto avatar = in.readOptionalString(TextKind::Address);
    const bool isEnrolled = in.readBool();
    const auto row = changeTourneyRow(ref, [&](auto& list) { return list.setEnrolled(ref.tournamentID, players, entries); });
    // Without a listed row the player's details are dropped too, since the event is their only way
    // out.
    if (!row)
        return;
    auto r = std::make_shared<PushT_EnrolledUnenrolledResponse>(ref.roomTypeID, ref.roomID, row->gameTypeID, ref.tournamentID);
    r->players = players;
    r->entries = entries;
    r->entryID = entryID;
    r->playerID = playerID;
    r->nickname = nickname;
    r->avatar = avatar;
    r->isEnrolled = isEnrolled;
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_ENROLLED_UNENROLLED(r);
}

void tourneyEnrolledMoreThanOne(Worker&, WireReader& in)
{
    const TourneyRef ref(in);
    const qint32 players = in.readInt();
    const qint32 entries = in.readInt();
    // A count of zero is allowed: the loop is skipped, the totals are still applied and the event
    // carries an empty list.
    const qint32 n = in.readCount(ENROLMENT_ENTRY_MIN, WireReader::itemMemory<std::shared_ptr<EnrolledUnenrolledPlayer>>());
    QList<std::shared_ptr<EnrolledUnenrolledPlayer>> list;
    list.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        // Each field gets its own statement, since reads placed among the make_shared arguments
        // could run in any order.
        const qint32 entryID = in.readInt();
        const qint32 playerID = in.readInt();
        CompactText nickname = in.readCompactString(TextKind::Name);
        auto avatar = in.readOptionalString(TextKind::Address);
        const bool isEnrolled = in.readBool();
        // i is the entry's place in the push, counted from 0. The two texts are moved in, so the
        // locals must not be used after this.
        list.append(std::make_shared<EnrolledUnenrolledPlayer>(i, entryID, playerID, std::move(nickname), std::move(avatar), isEnrolled));
    }
    // The totals are applied once, after the last entry has been read, so the list row changes
    // once however many players the push names.
    const auto row = changeTourneyRow(ref, [&](auto& l) { return l.setEnrolled(ref.tournamentID, players, entries); });
    if (!row)
        return;
    auto r = std::make_shared<PushT_EnrolledUnenrolledMoreThanOneResponse>(
        ref.roomTypeID, ref.roomID, row->gameTypeID, ref.tournamentID);
    r->players = players;
    r->entries = entries;
    r->playersArray = std::move(list);
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_ENROLLED_UNENROLLEDMORETHANONE(r);
}

void iconKeys(Worker&, WireReader& in)
{
    // The keys aren't tied to a room: the whole list goes to the factory in one call, with no
    // lobby lookup and no event from here.
    LobbyTournamentFactory::setTournamentIconKeys(
        in.readList(TournamentIconKeyModel::MIN_BYTES, [](WireReader& in) { return TournamentIconKeyModel::parse(in); }));
}

// ----- Long press and play-now -----

void ringLongPress(Worker&, WireReader& in)
{
    LobbyEventDispatcher::dispatch_RING_GAME_LONG_PRESS(RingGame_longPress_Response::parse(in));
}

// requestID goes back with the result, so a listener can match the reply to its request.
void playNowReply(Worker&, WireReader& in)
{
    auto r = std::make_shared<PlayNowReplyResponse>();
    r->requestID = in.readInt();
    r->isSuccess = in.readBool();
    LobbyEventDispatcher::dispatch_PLAY_NOW_REPLY(r);
}

// ----- Lottery games -----

void lottoList(Worker&, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    // Read before the lobby lookup, so the rows are consumed even when the room has no lobby.
    const auto games = in.readList(SlotLotto_GameModel::MIN_BYTES, [](WireReader& in) { return SlotLotto_GameModel::parse(in); });
    // Lottery rows name no server: the list replaces the room's whole list.
    if (const auto lobby = LobbyFactory::getLobby(roomTypeID, roomID))
        lobby->slotLotto.pushGames(games);
    LobbyEventDispatcher::dispatch_UPDATE_LOBBY_SLOT_LOTTO_LIST(roomTypeID, roomID);
}

// RowRef fits here as well; its third id is the lottery game.
void lottoRemove(Worker&, WireReader& in)
{
    const RowRef ref(in);
    if (const auto lobby = ref.lobby())
        lobby->slotLotto.remove(ref.id);
    LobbyEventDispatcher::dispatch_UPDATE_LOBBY_SLOT_LOTTO_REMOVAL(ref.roomTypeID, ref.roomID, ref.id);
}

// The room ids precede the game on the wire and serve only the lookup; the event gets the game
// alone.
void lottoAddition(Worker&, WireReader& in)
{
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const auto game = SlotLotto_GameModel::parse(in);
    if (const auto lobby = LobbyFactory::getLobby(roomTypeID, roomID))
        lobby->slotLotto.add(game);
    LobbyEventDispatcher::dispatch_UPDATE_LOBBY_SLOT_LOTTO_ADDITION(game);
}

} // namespace

// Ties each move to its handler. Only the long-press reply also passes an event, the one its
// handler dispatches; the others are added with two arguments.
void registerWorkerFamily_LobbyLists(Worker::HandlerTable& t)
{
    t.add(Move::s_pushRingGameTableList, ringList);
    t.add(Move::s_pushRingGameTableAddition, ringAddition);
    t.add(Move::s_pushRingGameTableRemove, ringRemove);
    t.add(Move::s_pushRingGameTablePlayersPlaying, ringPlayersPlaying);
    t.add(Move::s_pushRingGameTableAvgPot, ringAvgPot);
    t.add(Move::s_pushRingGameTablePlayersPerFlop, ringPlayersPerFlop);
    t.add(Move::s_pushRingGameTableHandsHour, ringHandsHour);
    t.add(Move::s_pushFastPokerRingGameList, fastList);
    t.add(Move::s_pushFastPokerRingGameAddition, fastAddition);
    t.add(Move::s_pushFastPokerRingGameRemove, fastRemove);
    t.add(Move::s_pushFastPokerRingGamePlayersPlaying, fastPlayersPlaying);
    t.add(Move::s_pushFastPokerRingGameAvgPot, fastAvgPot);
    t.add(Move::s_pushFastPokerRingGamePlayersPerFlop, fastPlayersPerFlop);
    t.add(Move::s_pushFastPokerRingGameHandsHour, fastHandsHour);
    t.add(Move::s_pushT_List, tourneyList);
    t.add(Move::s_pushT_Addition, tourneyAddition);
    t.add(Move::s_pushT_Remove, tourneyRemove);
    t.add(Move::s_pushT_TournamentState, tourneyState);
    t.add(Move::s_pushT_EnrolledUnenrolled, tourneyEnrolled);
    t.add(Move::s_pushT_EnrolledUnenrolled_moreThanOne, tourneyEnrolledMoreThanOne);
    t.add(Move::s_t_lobby_tournamentIconKeys, iconKeys);
    t.add(Move::s_ringGame_longPress, ringLongPress, LobbyEventDispatcher::RING_GAME_LONG_PRESS);
    t.add(Move::s_playNowReply, playNowReply);
    t.add(Move::s_pushGames_SlotLottoGames, lottoList);
    t.add(Move::s_pushSlotLotto_Remove, lottoRemove);
    t.add(Move::s_pushSlotLotto_Addition, lottoAddition);
}

} // namespace felt
