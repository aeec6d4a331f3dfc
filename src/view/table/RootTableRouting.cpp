/*
 * Turns lobby and table events into screens, dialogs and alerts on the host. The constructor binds
 * one handler per event, and registerOnBuses then adds the object to the broadcast and
 * game-specific listeners. Handlers that open a ring or tournament table first make sure its
 * controller exists, then pass the host a spec whose tag identifies the screen. Closing rebuilds
 * the same tag from the ids, so the tag functions are the link between opening and closing.
 * Handlers with a typed payload ignore a null one.
 */
#include "view/table/RootTableRouting.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "controllers/TournamentTableController.h"
#include "events/responses/CloseTableFromAdminResponse.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "events/responses/FastPoker_OpenTableResponse.h"
#include "events/responses/FastPoker_addChipsPopulateDialogReplyResponse.h"
#include "events/responses/FastPoker_addChipsSuccessResponse.h"
#include "events/responses/FastPoker_insufficentFundsResponse.h"
#include "events/responses/FastPoker_joinGamePopulateDialogReplyResponse.h"
#include "events/responses/ReconnectRingGameTableResponse.h"
#include "events/responses/ReconnectTourneynSitnGoTableResponse.h"
#include "events/responses/RingGame_AddChips_InsufficientFundsResponse.h"
#include "events/responses/RingGame_AddChips_PopulateDialogResponse.h"
#include "events/responses/RingGame_Join_InsufficientFundsResponse.h"
#include "events/responses/T_MoveToTableResponse.h"
#include "events/responses/T_MultiEntryMergeSeatsPlayerSpecificResponse.h"
#include "events/responses/T_ViewTableAsObserverResponse.h"
#include "events/responses/T_ViewTableResponse.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/SlotLotto_GameModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "util/Utils.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"

namespace felt {

namespace {
using LED = LobbyEventDispatcher;

// The space keeps the numbers apart: 1 and 23 give "1 23", while 12 and 3 give "12 3". Run
// together, both would read "123".
QString ids(qint32 a, qint32 b) { return QString::number(a) + QLatin1Char(' ') + QString::number(b); }

// Puts each table screen in the TABLE group, whatever its game. The values fill TableScreenSpec by
// position, and five ids of the same type follow one another, so two swapped ids would still
// compile.
TableScreenSpec spec(const QString& className, const QString& tag, bool login, qint32 roomTypeID, qint32 roomID,
                     qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, const QString& tableName)
{
    return TableScreenSpec{ className, tag,           ScreenConfigGroupNames::TABLE, login, roomTypeID,
                            roomID,    gameTypeID,    gameTourneyID,                 tableID, tableName };
}
} // namespace

// The host is used by the handlers without a null check and is not deleted by the destructor, so
// the caller must pass a valid one that outlives this object.
RootTableRouting::RootTableRouting(TableScreenHost* host)
    : m_host(host)
{
    bindHandlers();
}

// Undoes only the registrations that were made, so an object that never called registerOnBuses can
// be destroyed too. The handlers capture this, so neither bus may keep the object after its
// destruction.
RootTableRouting::~RootTableRouting()
{
    if (m_tableListener)
        LED::removeGameSpecificListener(m_tableListener);
    if (m_onBroadcast)
        LED::removeListener(this);
}

// Can be called again without harm: each bus has its own guard, so a second call adds no second
// listener and an event isn't handled twice.
void RootTableRouting::registerOnBuses()
{
    if (!m_onBroadcast) {
        LED::addListener(this);
        m_onBroadcast = true;
    }
    if (!m_tableListener)
        m_tableListener = LED::addGameSpecificListener(this, -1, -1, -1);
}

// For game type 3, tourney -1 and table 57 the tag is "RingGameTableView: 3 -1 57". The handlers
// here open ring tables with tourney -1, so a close must carry -1 as well to arrive at the same
// tag.
QString RootTableRouting::ringTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    return QStringLiteral("RingGameTableView: ") + ids(gameTypeID, gameTourneyID) + QLatin1Char(' ')
        + QString::number(tableID);
}

// Leaves out the table id, so a fast poker game has one screen however often its table changes:
// tables 5 and 6 of game type 3, tourney 20 both give "FastPokerTableView: 3 20".
QString RootTableRouting::fastPokerTag(qint32 gameTypeID, qint32 gameTourneyID)
{
    return QStringLiteral("FastPokerTableView: ") + ids(gameTypeID, gameTourneyID);
}

// Includes the table id, so two tables of one tournament get separate screens. Moving a player to
// another table therefore means closing one tag and opening another.
QString RootTableRouting::tourneyTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    return QStringLiteral("SitnGoTourneyTableView: ") + ids(gameTypeID, gameTourneyID) + QLatin1Char(' ')
        + QString::number(tableID);
}

// The login flag is false, so the spec does not ask for a login just to watch; RingGameTableView
// checks for it when a seat is taken.
TableScreenSpec RootTableRouting::ringScreen(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                             qint32 gameTourneyID, qint32 tableID, const QString& tableName)
{
    return spec(QStringLiteral("RingGameTableView"), ringTag(gameTypeID, gameTourneyID, tableID), false, roomTypeID,
                roomID, gameTypeID, gameTourneyID, tableID, tableName);
}

// The login flag is true here, unlike for ring and tournament tables. The table id still goes into
// the spec although the tag has no place for it.
TableScreenSpec RootTableRouting::fastPokerScreen(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                                  qint32 gameTourneyID, qint32 tableID, const QString& tableName)
{
    return spec(QStringLiteral("FastPokerTableView"), fastPokerTag(gameTypeID, gameTourneyID), true, roomTypeID,
                roomID, gameTypeID, gameTourneyID, tableID, tableName);
}

TableScreenSpec RootTableRouting::tourneyScreen(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                                qint32 gameTourneyID, qint32 tableID, const QString& tableName)
{
    return spec(QStringLiteral("SitnGoTourneyTableView"), tourneyTag(gameTypeID, gameTourneyID, tableID), false,
                roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, tableName);
}

QString RootTableRouting::slotLottoTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    return QStringLiteral("SlotLottoTableView: ") + ids(gameTypeID, gameTourneyID) + QLatin1Char(' ')
        + QString::number(tableID);
}

// Sets the login flag as fast poker does, but keeps the table id in the tag, so each lottery table
// has its own screen.
TableScreenSpec RootTableRouting::slotLottoScreen(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                                  qint32 gameTourneyID, qint32 tableID, const QString& tableName)
{
    return spec(QStringLiteral("SlotLottoTableView"), slotLottoTag(gameTypeID, gameTourneyID, tableID), true,
                roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, tableName);
}

// An existing controller is kept as it is: a new address or seat count passed for the same table
// is ignored. The search and the new controller both use -1 as tourney id; if they differed, the
// next call would not find the controller and would add another.
void RootTableRouting::findOrCreateRing(const QString& IP_Port, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                        qint32 tableID, qint32 seats)
{
    if (TableControllerFactory::getController(gameTypeID, -1, tableID))
        return;
    TableControllerFactory::addController(std::make_shared<TableController>(
        IP_Port, roomTypeID, roomID, gameTypeID, -1, tableID, seats, GameConstants::getNumCardsToDeal(gameTypeID)));
}

// Same rule as for ring tables, but searched with the real tourney id and adding a
// TournamentTableController. To start afresh on a table, its controller must be deleted before
// this call.
void RootTableRouting::findOrCreateTourney(const QString& IP_Port, qint32 roomTypeID, qint32 roomID,
                                           qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 seats)
{
    if (TableControllerFactory::getController(gameTypeID, gameTourneyID, tableID))
        return;
    TableControllerFactory::addController(std::make_shared<TournamentTableController>(
        IP_Port, roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, seats,
        GameConstants::getNumCardsToDeal(gameTypeID)));
}

// Takes text keys, not texts: both are looked up when the alert is shown, so the handlers bound at
// construction hold no translated strings.
void RootTableRouting::alertKey(const QString& textKey, const QString& titleKey)
{
    m_host->alert(Loc(textKey), Loc(titleKey));
}

// Closes one table's screen and then chooses where the player goes next. The controller is deleted
// only on request: the player and admin closes pass false and leave it in place, the seat merge
// passes true.
void RootTableRouting::closeTableHelper(bool deleteController, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                        qint32 gameTourneyID, qint32 tableID)
{
    Q_UNUSED(roomID);
    if (deleteController)
        TableControllerFactory::deleteControllerByTableID(gameTypeID, gameTourneyID, tableID);

    // The game type decides which tag is rebuilt. A game type that fits none of the tests closes
    // no screen, yet the navigation below still runs.
    const QString group = ScreenConfigGroupNames::getRoomTypeID(roomTypeID);
    if (GameConstants::isFastPokerStructure(gameTypeID))
        m_host->closeScreen(fastPokerTag(gameTypeID, gameTourneyID), group);
    else if (GameConstants::isRingGameStructure(gameTypeID))
        m_host->closeScreen(ringTag(gameTypeID, gameTourneyID, tableID), group);
    else if (GameConstants::isTournamentStructure(gameTypeID) || GameConstants::isSitnGoStructure(gameTypeID))
        m_host->closeScreen(tourneyTag(gameTypeID, gameTourneyID, tableID), group);

    const QString roomsAndLeagues = QStringLiteral("PRsLeaguesScreen");
    // The count must be read after the close above; before it, the closing table would still be
    // included. With tables left, the player stays in the TABLE group whatever the room type. With
    // none left, room type 1 leads to the lobby, 2 to private rooms and 3 to leagues, while
    // another value leaves the player where he is.
    if (m_host->tableScreenCount() > 0) {
        m_host->openGroup({ ScreenConfigGroupNames::TABLE },
                          roomTypeID == 1 ? QStringLiteral("LobbyScreen") : roomsAndLeagues);
    } else if (roomTypeID == 1) {
        m_host->openLobbyScreen();
    } else if (roomTypeID == 2) {
        m_host->openGroup({ ScreenConfigGroupNames::PRIVATE_ROOMS, ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES },
                          roomsAndLeagues);
    } else if (roomTypeID == 3) {
        m_host->openGroup({ ScreenConfigGroupNames::LEAGUES, ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES },
                          roomsAndLeagues);
    }
}

// Runs once, from the constructor, and only fills in the handlers. The lambdas that outlive this
// method capture this or copies, never its local variables by reference.
void RootTableRouting::bindHandlers()
{
    bindTyped<std::shared_ptr<LobbyRingGameTableModel>>(LED::LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER, [this](auto r) {
        if (!r)
            return;
        // The controller is made before the screen is opened, so the screen can find it from the
        // start. Opening a table that already has one changes nothing in it.
        findOrCreateRing(r->IP_Port, r->roomTypeID, r->roomID, r->gameTypeID, r->tableID, r->maxTablePlayers);
        m_host->openTableScreen(ringScreen(r->roomTypeID, r->roomID, r->gameTypeID, -1, r->tableID, r->tableName()),
                                true);
    });
    // Differs from observing in the last argument: it is true for an ordinary open, but for a
    // reconnect it is false while the host reports a table top view.
    bindTyped<std::shared_ptr<ReconnectRingGameTableResponse>>(LED::VIEW_RECONNECT_RING_GAME_TABLE, [this](auto r) {
        if (!r)
            return;
        findOrCreateRing(r->IP_Port, r->roomTypeID, r->roomID, r->gameTypeID, r->tableID, r->maxTablePlayers);
        m_host->openTableScreen(ringScreen(r->roomTypeID, r->roomID, r->gameTypeID, -1, r->tableID, r->tableName),
                                !m_host->isTableTopView());
    });

    // A generic lambda, because the two view responses are unrelated types that share these field
    // names. The reconnect response calls its seat count maxTablePlayers instead of
    // playersPerTable, so it can't use this one.
    auto viewTourney = [this](const auto& r) {
        if (!r)
            return;
        findOrCreateTourney(r->IP_Port, r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID, r->tableID,
                            r->playersPerTable);
        m_host->openTableScreen(
            tourneyScreen(r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID, r->tableID, r->tableName), true);
    };
    bindTyped<std::shared_ptr<T_ViewTableAsObserverResponse>>(LED::T_VIEW_TABLE_AS_OBSERVER, viewTourney);
    bindTyped<std::shared_ptr<T_ViewTableResponse>>(LED::T_VIEW_TABLE, viewTourney);
    bindTyped<std::shared_ptr<ReconnectTourneynSitnGoTableResponse>>(LED::T_RECONNECT_TABLE, [this](auto r) {
        if (!r)
            return;
        findOrCreateTourney(r->IP_Port, r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID, r->tableID,
                            r->maxTablePlayers);
        m_host->openTableScreen(
            tourneyScreen(r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID, r->tableID, r->tableName),
            !m_host->isTableTopView());
    });
    // In this response tableID is the table being left and moveToTableID the new one. Moving from
    // 4 to 9 closes the screen of 4, deletes its controller, then creates and opens 9.
    // closeTableHelper is not used, so no lobby or room screen is opened in between.
    bindTyped<std::shared_ptr<T_MoveToTableResponse>>(LED::T_MOVE_TO_TABLE, [this](auto r) {
        if (!r)
            return;
        m_host->closeScreen(tourneyTag(r->gameTypeID, r->gameTourneyID, r->tableID),
                            ScreenConfigGroupNames::getRoomTypeID(r->roomTypeID));
        TableControllerFactory::deleteControllerByTableID(r->gameTypeID, r->gameTourneyID, r->tableID);
        findOrCreateTourney(r->IP_Port, r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID, r->moveToTableID,
                            r->playersPerTable);
        m_host->openTableScreen(tourneyScreen(r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID,
                                              r->moveToTableID, r->tableName),
                                true);
    });
    bindTyped<std::shared_ptr<T_MultiEntryMergeSeatsPlayerSpecificResponse>>(
        LED::T_MULTIENTRY_MERGE_SEATS, [this](auto r) {
            if (!r)
                return;
            // Here the table being left is oldTableID. The helper also navigates as if the table
            // had simply closed, so the open below must come after it to bring the player to the
            // merged table.
            closeTableHelper(true, r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID, r->oldTableID);
            // If the player already has a controller for the target table, from another entry,
            // that one is kept.
            findOrCreateTourney(r->IP_Port, r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID,
                                r->moveToTableID, r->playersPerTable);
            m_host->openTableScreen(tourneyScreen(r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID,
                                                  r->moveToTableID, r->tableName),
                                    true);
        });
    // A repeated open for a table the host already has is dropped. No controller is created in
    // this handler, unlike for ring and tournament tables.
    bindTyped<std::shared_ptr<FastPoker_OpenTableResponse>>(LED::FAST_POKER_OPEN_TABLE, [this](auto r) {
        if (!r || m_host->isTableExists(r->gameTypeID, r->gameTourneyID, r->tableID))
            return;
        // The game's name takes the place of the table name, in keeping with a tag that stands for
        // the whole game.
        m_host->openTableScreen(
            fastPokerScreen(r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID, r->tableID, r->gameName),
            true);
    });

    // A lottery game has no controller: its screen alone.
    auto viewSlotLotto = [this](const std::shared_ptr<SlotLotto_GameModel>& r) {
        if (r)
            m_host->openTableScreen(slotLottoScreen(r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID,
                                                    r->tableID, r->tableName),
                                    true);
    };
    // Opening from the lobby and reconnecting carry the same model and are handled alike, so the
    // last argument is true for a reconnect too.
    bindTyped<std::shared_ptr<SlotLotto_GameModel>>(LED::LOBBY_VIEW_SLOT_LOTTO_GAME, viewSlotLotto);
    bindTyped<std::shared_ptr<SlotLotto_GameModel>>(LED::SLOT_LOTTO_GAME_RECONNECT_TABLE, viewSlotLotto);

    // Passes false, so the controller is left alone: a player's close event may come from the
    // controller's own leave or from a view that has none.
    auto closeFromPlayer = [this](const std::shared_ptr<CloseTableFromPlayerResponse>& r) {
        if (r)
            closeTableHelper(false, r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID, r->tableID);
    };
    bindTyped<std::shared_ptr<CloseTableFromPlayerResponse>>(LED::CLOSE_TABLE_FROM_PLAYER, closeFromPlayer);
    bindTyped<std::shared_ptr<CloseTableFromPlayerResponse>>(LED::FAST_POKER_CLOSE_GAME, closeFromPlayer);
    bindTyped<std::shared_ptr<CloseTableFromPlayerResponse>>(LED::FAST_POKER_CLOSE_TABLE_FROM_PLAYER, closeFromPlayer);
    // The admin response is a type of its own and needs its own binding, though it closes the
    // table in the same way.
    bindTyped<std::shared_ptr<CloseTableFromAdminResponse>>(LED::CLOSE_TABLE_FROM_ADMIN, [this](auto r) {
        if (r)
            closeTableHelper(false, r->roomTypeID, r->roomID, r->gameTypeID, r->gameTourneyID, r->tableID);
    });

    // The question carries no table, so a yes asks the server for the player's games instead of
    // opening one directly.
    bindSimple(LED::YOUR_TURN_BUT_NO_TABLE_OPEN, [this] {
        m_host->alertYesNo(Loc(QStringLiteral("YOUR_TURN_BUT_NO_TABLE_OPEN")), Loc(QStringLiteral("YourTurn")),
                           [](bool yes) {
                               if (!yes)
                                   return;
                               // The connection is looked up when the player answers, not when the
                               // question appears, since it may have changed meanwhile. Without a
                               // logged-in one nothing is sent. The callback captures nothing, so
                               // it doesn't depend on this object still existing.
                               if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
                                   MessageDispatcher::reconnectGamesQuery(c->nio, c->playerID);
                           });
    });

    // Populate replies: the dialog's setup gets the reply's fields in its own order.
    bindTyped<std::shared_ptr<RingGame_AddChips_PopulateDialogResponse>>(
        LED::RING_GAME_ADD_CHIPS_POPULATE_DIALOG_REPLY, [this](auto r) {
            if (!r)
                return;
            // The list is matched by position, so a field added or moved here must be changed in
            // the dialog's setup as well. The minimum comes before the maximum; both fast poker
            // dialogs below have them the other way round.
            m_host->showDialog(QStringLiteral("RingGameAddChipsDialog"),
                               { r->IP_PORT, r->gameTypeID, r->gameTourneyID, r->tableID, r->seatID, r->minAddAmount,
                                 r->maxAddAmount, r->goldPerHand, r->hostTaxAmount, r->currencyTypeID,
                                 r->isAutoTopOff });
        });
    bindTyped<std::shared_ptr<FastPoker_joinGamePopulateDialogReplyResponse>>(
        LED::FAST_POKER_JOIN_GAME_POPULATE_DIALOG_REPLY, [this](auto r) {
            if (!r)
                return;
            // No table id is passed: the game type and tourney id name the game, as in the fast
            // poker tag. The maximum buy-in comes before the minimum.
            m_host->showDialog(QStringLiteral("FastPokerJoinGameDialog"),
                               { r->IP_Port, r->gameTypeID, r->gameTourneyID, r->gameName, r->playersMaxBuyin,
                                 r->minBuyin, r->goldPerHand, r->hostTaxAmount, r->isAutoTopOff });
        });
    bindTyped<std::shared_ptr<FastPoker_addChipsPopulateDialogReplyResponse>>(
        LED::FAST_POKER_ADD_CHIPS_POPULATE_DIALOG_REPLY, [this](auto r) {
            if (!r)
                return;
            // Like the join dialog it has no table id and puts the maximum first, but it also
            // carries the sitting-out state and the currency, in places the ring dialog doesn't
            // share.
            m_host->showDialog(QStringLiteral("FastPokerAddChipsDialog"),
                               { r->IP_Port, r->gameTypeID, r->gameTourneyID, r->gameName, r->maxAddAmount,
                                 r->minAddAmount, r->isSittingOut, r->goldPerHand, r->hostTaxAmount,
                                 r->currencyTypeID, r->isAutoTopOff });
        });

    // Refusals and notices: one alert each.
    const QString error = QStringLiteral("Error");
    const QString joining = QStringLiteral("ErrorJoiningTable");
    const QString addChips = QStringLiteral("AddChips");
    // Pairs each event with its text and title keys. The text key often repeats the event's name
    // but is listed separately because it need not: the fast poker multiple-IP refusal reuses the
    // ring game text. A new notice without values needs just one more row.
    const struct {
        QString event;
        const char* text;
        QString title;
    } plain[] = {
        { LED::RING_GAME_JOIN_TABLE_CLOSED, "RING_GAME_JOIN_TABLE_CLOSED", joining },
        { LED::RING_GAME_JOIN_TABLE_FULL, "RING_GAME_JOIN_TABLE_FULL", joining },
        { LED::RING_GAME_JOIN_MULTIPLE_IPs, "RING_GAME_JOIN_MULTIPLE_IPs", joining },
        { LED::RING_GAME_JOIN_ALL_CHIPS_ON_TABLE, "RING_GAME_JOIN_ALL_CHIPS_ON_TABLE", error },
        { LED::RING_GAME_ADD_CHIPS_MAX_BUYIN_ALREADY, "RING_GAME_ADD_CHIPS_MAX_BUYIN_ALREADY", error },
        { LED::RING_GAME_ADD_CHIPS_SUCCESS, "RING_GAME_ADD_CHIPS_SUCCESS", addChips },
        { LED::RING_GAME_ADD_CHIPS_SUCCESS_ADDED_AFTER_HAND, "RING_GAME_ADD_CHIPS_SUCCESS_ADDED_AFTER_HAND", addChips },
        { LED::RING_GAME_ADD_CHIPS_ALL_CHIPS_ON_TABLE, "RING_GAME_ADD_CHIPS_ALL_CHIPS_ON_TABLE", error },
        { LED::RING_GAME_WELCOME_BACK_TO_GAME_MESSAGE, "ringGame_welcomeBackToGameMessage",
          QStringLiteral("Success") },
        { LED::FAST_POKER_MORE_THAN_MAX_BUYIN, "FAST_POKER_MORE_THAN_MAX_BUYIN", error },
        { LED::FAST_POKER_ALL_CHIPS_ON_TABLE, "FAST_POKER_ALL_CHIPS_ON_TABLE", error },
        { LED::FAST_POKER_JOIN_MULTIPLE_IPs, "RING_GAME_JOIN_MULTIPLE_IPs", error },
        { LED::FAST_POKER_JOIN_GAME_CLOSING, "FAST_POKER_JOIN_GAME_CLOSING", QStringLiteral("Join") },
        { LED::FAST_POKER_ADMIN_IS_SHUTTING_DOWN_GAME_MESSAGE, "FAST_POKER_ADMIN_IS_SHUTTING_DOWN_GAME_MESSAGE",
          QStringLiteral("Closed") },
        { LED::FAST_POKER_ALREADY_JOINED, "FAST_POKER_ALREADY_JOINED", error },
    };
    // The handlers run long after this local table is gone, so each captures its own copies of the
    // two keys. Capturing the row by reference would leave them pointing at a dead array.
    for (const auto& row : plain) {
        const QString text = QString::fromLatin1(row.text);
        const QString title = row.title;
        bind(row.event, [this, text, title](const EventPayload&) { alertKey(text, title); });
    }

    bindTyped<std::shared_ptr<RingGame_Join_InsufficientFundsResponse>>(
        LED::RING_GAME_JOIN_INSUFFICIENT_FUNDS, [this](auto r) {
            if (!r)
                return;
            // Needs its own handler because the text takes values: the available money first, then
            // the table money. Their order must match the placeholders of the text.
            m_host->alert(LocArg(QStringLiteral("RING_GAME_JOIN_INSUFFICIENT_FUNDS"),
                                 { Utils::formatChipsFIXED(r->availableMoney, true),
                                   Utils::formatChipsFIXED(r->tableMoney, true) }),
                          Loc(QStringLiteral("ErrorJoiningTable")));
        });
    bindTyped<std::shared_ptr<RingGame_AddChips_InsufficientFundsResponse>>(
        LED::RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS, [this](auto r) {
            if (!r)
                return;
            // Written with exactly two decimals and no thousands separators: 1234.5 becomes
            // "1234.50". The join refusal above uses formatChipsFIXED instead.
            m_host->alert(LocArg(QStringLiteral("RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS"),
                                 { QString::number(r->availableMoney, 'f', 2) }),
                          Loc(QStringLiteral("Error")));
        });
    bindTyped<std::shared_ptr<FastPoker_insufficentFundsResponse>>(LED::FAST_POKER_INSUFFICIENT_FUND, [this](auto r) {
        if (!r)
            return;
        m_host->alert(
            LocArg(QStringLiteral("FAST_POKER_INSUFFICIENT_FUND"), { QString::number(r->availableMoney, 'f', 2) }),
            Loc(QStringLiteral("Error")));
    });
    bindTyped<std::shared_ptr<FastPoker_addChipsSuccessResponse>>(LED::FAST_POKER_ADD_CHIPS_SUCCESS, [this](auto r) {
        if (!r)
            return;
        // The flag selects the text only: chips added after the hand get their own message, and
        // the title is the same either way. Ring games have two separate events for this, so they
        // fit in the table above.
        alertKey(r->isAddChipsAfterHand ? QStringLiteral("FAST_POKER_ADD_CHIPS_SUCCESS_isAddChipsAfterHand")
                                        : QStringLiteral("FAST_POKER_ADD_CHIPS_SUCCESS"),
                 QStringLiteral("AddChips"));
    });
}

} // namespace felt
