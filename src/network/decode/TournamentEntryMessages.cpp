/*
 * Handles entry to tournaments: the queries for registering, unregistering and re-entering, and
 * the success or failure messages that go with them. Queries become typed events. Success messages
 * show a text as a lobby dialog, bring the shared JoinedTournaments set up to date and raise one
 * register/unregister event, while failures only show their text.
 * registerWorkerFamily_TournamentEntry binds the move codes to these handlers. Reads are
 * sequential, so their order is the message format.
 */
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ReentryPlayerBustedOutResponse.h"
#include "events/responses/T_ReentryQueryResponse.h"
#include "events/responses/T_RegisterQueryResponse.h"
#include "events/responses/T_RegisterUnregisterResponse.h"
#include "events/responses/T_UnregisterQueryResponse.h"
#include "models/EntranceRegisterFailureTypeModel.h"
#include "models/EntranceRegisterSuccessTypeModel.h"
#include "models/EntranceUnregisterFailureTypeModel.h"
#include "models/EntranceUnregisterSuccessTypeModel.h"
#include "models/HisEntryHelperModel.h"
#include "models/JoinedTournaments.h"
#include "models/ReentryFailureTypeModel.h"
#include "models/ReentrySuccessTypeModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "network/decode/TournamentWire.h"

namespace felt {

using namespace decode;

namespace {

constexpr qsizetype ENTRY_ITEM_MIN = 3 * 4;

// The register and unregister query replies share one layout.
template <class Record>
std::shared_ptr<Record> readQuery(Worker& w, WireReader& in, bool isRegister)
{
    // The wire has the tournament first, the response constructor the game type. Both are plain
    // ints, so a mix-up would compile.
    const qint32 tournamentID = in.readInt();
    const qint32 gameTypeID = in.readInt();
    auto r = std::make_shared<Record>(gameTypeID, tournamentID);
    r->entranceTypesAllowedList = readEntranceOptionsWithFlags(in, isRegister);
    r->tournamentName = in.readString(TextKind::Title);
    r->numEntriesAllowed = in.readInt();
    r->hisTotalEntries = in.readInt();
    // The total doubles as the length of the list that follows. The response keeps the number as
    // sent, while the loop runs on the checked n; a total of 3 stands for at least 36 bytes.
    const qint32 n = checkedCount<std::shared_ptr<HisEntryHelperModel>>(in, r->hisTotalEntries, ENTRY_ITEM_MIN);
    r->hisEntryList.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        const qint32 entryID = in.readInt();
        const qint32 typeID = in.readInt();
        const qint32 rowID = in.readInt();
        r->hisEntryList.append(std::make_shared<HisEntryHelperModel>(entryID, typeID, rowID));
    }
    // Not part of the message: it is taken from the worker's parent.
    r->IP_Port = w.parent().IP_Port;
    return r;
}

void registerQuery(Worker& w, WireReader& in)
{
    LobbyEventDispatcher::dispatch_T_REGISTER_QUERY(readQuery<T_RegisterQueryResponse>(w, in, true));
}

void unregisterQuery(Worker& w, WireReader& in)
{
    LobbyEventDispatcher::dispatch_T_UNREGISTER_QUERY(readQuery<T_UnregisterQueryResponse>(w, in, false));
}

// The header of the two success messages, up to the body.
struct SuccessHeader {
    // Members are initialised in the order they are declared, whatever the initialiser list says,
    // so this order is the wire order. Moving a member here would change what is read into it.
    qint32 tournamentID;
    qint32 gameTypeID;
    // The two counts are not checked here; they go to the body parser, which takes them as
    // arguments.
    qint32 firstCount;
    qint32 secondCount;
    qint32 hisTotalEntries;
    bool isMultiEntry;
    // Must still be read, or gold would start four bytes early.
    qint32 numEntriesAllowed; // not used
    double gold;

    explicit SuccessHeader(WireReader& in)
        : tournamentID(in.readInt())
        , gameTypeID(in.readInt())
        , firstCount(in.readInt())
        , secondCount(in.readInt())
        , hisTotalEntries(in.readInt())
        , isMultiEntry(in.readBool())
        , numEntriesAllowed(in.readInt())
        , gold(in.readUnsignedMoney())
    {
    }
};

// Tells listeners whether the player is in the tournament. The JoinedTournaments set is not
// touched here, so callers change it first.
void raiseJoined(qint32 gameTypeID, qint32 tournamentID, bool isJoined)
{
    auto r = std::make_shared<T_RegisterUnregisterResponse>(gameTypeID, tournamentID);
    r->isPlayerJoined = isJoined;
    LobbyEventDispatcher::dispatchGameSpecific_T_REGISTER_UNREGISTER(r);
}

void registerSuccess(Worker&, WireReader& in)
{
    const SuccessHeader h(in);
    const auto body = EntranceRegisterSuccessTypeModel::parseSuccessMessage(
        in, h.firstCount, h.secondCount, h.hisTotalEntries, h.isMultiEntry, h.gold);
    // The set is updated before either event goes out, so a listener that looks at it finds the
    // tournament in it.
    JoinedTournaments::add(h.gameTypeID, h.tournamentID);
    // A null body still gives a dialog, with an empty text.
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(body ? body->successMessage : QString());
    raiseJoined(h.gameTypeID, h.tournamentID, true);
}

void unregisterSuccess(Worker&, WireReader& in)
{
    const SuccessHeader h(in);
    const auto body = EntranceUnregisterSuccessTypeModel::parse(
        in, h.firstCount, h.secondCount, h.hisTotalEntries, h.isMultiEntry, h.gold);
    // The dialog comes before the change of the joined set here.
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(body ? body->successMessage : QString());
    // The total decides whether the player stays joined. With 2 the set is left alone and the
    // event says joined; with 0 the tournament is removed and the event says not joined.
    const bool stillJoined = h.hisTotalEntries != 0;
    if (!stillJoined)
        JoinedTournaments::remove(h.gameTypeID, h.tournamentID);
    raiseJoined(h.gameTypeID, h.tournamentID, stillJoined);
}

void reentrySuccess(Worker&, WireReader& in)
{
    const qint32 tournamentID = in.readInt();
    const qint32 gameTypeID = in.readInt();
    // No SuccessHeader here: after the two ids the body follows at once, and its parser gets no
    // counts.
    const auto body = ReentrySuccessTypeModel::parseSuccessMessage(in);
    JoinedTournaments::add(gameTypeID, tournamentID);
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(body ? body->successMessage : QString());
    raiseJoined(gameTypeID, tournamentID, true);
}

// Failures: the two ids (unused), then the reason, whose text becomes the dialog.
template <class Failure>
void failure(Worker&, WireReader& in)
{
    // Both ids are read only to reach the reason behind them.
    in.readInt();
    in.readInt();
    const auto reason = Failure::parseFailureMessage(in);
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(reason ? reason->failureMessage : QString());
}

void reentryQuery(Worker& w, WireReader& in)
{
    const qint32 tournamentID = in.readInt();
    const qint32 gameTypeID = in.readInt();
    auto r = std::make_shared<T_ReentryQueryResponse>(gameTypeID, tournamentID);
    // Passes the same flag as registerQuery, so the options are read the same way; this reply ends
    // with the name and has no entry list.
    r->entranceTypesAllowedList = readEntranceOptionsWithFlags(in, true);
    r->tournamentName = in.readString(TextKind::Title);
    r->IP_Port = w.parent().IP_Port;
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_REENTRY_QUERY(r);
}

void reentryPlayerBustedOut(Worker& w, WireReader& in)
{
    // The game type comes first here.
    const qint32 gameTypeID = in.readInt();
    const qint32 tournamentID = in.readInt();
    auto r = std::make_shared<T_ReentryPlayerBustedOutResponse>(gameTypeID, tournamentID);
    r->numRentriesAllowed = in.readInt();
    r->hisUsedReentries = in.readInt();
    r->IP_PORT = w.parent().IP_Port;
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_REENTRY_PLAYER_BUSTED_OUT_DIALOG(r);
}

void reentryButtonVisible(Worker&, WireReader& in)
{
    const qint32 tournamentID = in.readInt();
    const bool isVisible = in.readBool();
    // Passed as loose values without a response object; the message has no game type.
    LobbyEventDispatcher::dispatch_REENTRY_BUTTON_VISIBLE_QUERY(tournamentID, isVisible);
}

} // namespace

void registerWorkerFamily_TournamentEntry(Worker::HandlerTable& t)
{
    t.add(Move::s_t_register_query, registerQuery);
    t.add(Move::s_t_unregister_query, unregisterQuery);
    t.add(Move::s_t_registerMessage_success, registerSuccess);
    t.add(Move::s_t_unregisterMessage_success, unregisterSuccess);
    // The type is spelled out because the handler signature gives nothing to deduce Failure from.
    // It must have a static parseFailureMessage whose result holds a failureMessage.
    t.add(Move::s_t_registerMessage_fail, failure<EntranceRegisterFailureTypeModel>);
    t.add(Move::s_t_unregisterMessage_fail, failure<EntranceUnregisterFailureTypeModel>);
    t.add(Move::s_t_reentry_query, reentryQuery);
    t.add(Move::s_t_reentryMessage_success, reentrySuccess);
    t.add(Move::s_t_reentryMessage_fail, failure<ReentryFailureTypeModel>);
    t.add(Move::s_t_reentryPlayerBustedOut, reentryPlayerBustedOut);
    t.add(Move::s_t_rentry_button_visible_query, reentryButtonVisible);
}

} // namespace felt
