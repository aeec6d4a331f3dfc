#include "constants/GameConstants.h"
#include "controllers/FastPokerTableController.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "controllers/LobbyTournamentFactory.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "controllers/TournamentTableController.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "models/JoinedTournaments.h"
#include "models/LocalPlayer.h"
#include "models/TableModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"
#include "wire/WireReader.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace felt;

namespace {

constexpr auto SERVER = "127.0.0.1:1";

void fail(const char* what, const TableModel* m = nullptr)
{
    if (m)
        std::fprintf(stderr, "invariant broken: %s (table %d/%d/%d)\n", what, m->gameTypeID, m->gameTourneyID, m->tableID);
    else
        std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void expect(bool ok, const char* what, const TableModel* m = nullptr)
{
    if (!ok)
        fail(what, m);
}

bool finite(double v) { return std::isfinite(v); }

// What every table model keeps, whatever the server sent.
void checkTable(const TableModel& m)
{
    expect(TableModel::isValidTableSize(m.maxTablePlayers), "seat count outside 2..10", &m);
    expect(m.seats.size() == m.maxTablePlayers, "seat list not the seat count", &m);
    for (int seat : { m.seatsTurn, m.dealerButtonSeat, m.bigBlindSeat, m.smallBlindSeat, m.heroSeat })
        expect(m.isSeatOrNone(seat), "seat index outside the table", &m);
    for (int card : { m.flopCard1, m.flopCard2, m.flopCard3, m.flopCard4, m.flopCard5 })
        expect(card == -1 || TableModel::isCardValue(card), "board card outside the deck", &m);
    expect(m.eventNumber >= 0 && m.eventNumber <= TableModel::EVENT_NUMBER_MAX, "event number out of range", &m);
    for (double v : { m.pot, m.rake, m.currentBet, m.antesPot, m.sb, m.bb })
        expect(finite(v), "table amount not finite", &m);
    for (double v : m.pots)
        expect(finite(v), "side pot not finite", &m);
    for (const auto& s : m.seats) {
        expect(bool(s), "missing seat", &m);
        for (int card : { s->card1, s->card2, s->card3, s->card4 })
            expect(card >= -2 && card <= 51, "hole card outside the encoding", &m);
        expect(finite(s->money) && finite(s->chips), "seat amount not finite", &m);
    }
}

void checkLobbies()
{
    for (const auto& lobby : LobbyFactory::list()) {
        for (const auto& row : lobby->ring.getTables()) {
            expect(TableModel::isValidTableSize(row->maxTablePlayers), "ring row seat count outside 2..10");
            expect(finite(row->blind1) && finite(row->blind2) && finite(row->averagePot), "ring row amount not finite");
        }
        for (const auto& row : lobby->fast.getGames()) {
            expect(TableModel::isValidTableSize(row->maxTablePlayers), "pool row seat count outside 2..10");
            expect(finite(row->blind1) && finite(row->blind2), "pool row amount not finite");
        }
    }
}

void checkInvariants()
{
    for (const auto& c : TableControllerFactory::getList()) {
        expect(bool(c) && bool(c->getTableModel()), "controller without a model");
        checkTable(*c->getTableModel());
    }
    checkLobbies();
}

// Listeners on both buses and on the rooms and tables below, so every handler's
// events are delivered as in the running app.
struct Listeners {
    EventListener all;
    std::shared_ptr<RoomSpecificListener> publicRoom;
    std::shared_ptr<RoomSpecificListener> privateRoom;
    QList<std::shared_ptr<GameSpecificListener>> games;
    std::unique_ptr<ServerConnection> connection;
    // The player's stores, in memory: nothing of a run reaches the machine's settings or keychain.
    std::unique_ptr<MemoryKeyValueStore> plain;
    std::unique_ptr<MemorySecretStore> secrets;
    int refused = 0; // messages the decoder dropped
    // Whether a message was read since the session was set up: a dropped one
    // changed nothing (a handler reads every field before it changes any state).
    bool touched = true;
};

// Never destroyed: the buses' own statics may be gone by the time the process exits.
Listeners& listeners()
{
    static Listeners* l = new Listeners;
    return *l;
}

template <class C> void openTable(qint32 gameTypeID, qint32 tourneyID, qint32 tableID, qint32 seats)
{
    auto c = std::make_shared<C>(QString::fromLatin1(SERVER), 1, -1, gameTypeID, tourneyID, tableID, seats, 2);
    TableControllerFactory::addController(c);
    listeners().games.append(LobbyEventDispatcher::addGameSpecificListener(&listeners().all, gameTypeID, tourneyID, tableID));
}

// A logged-in session with open tables of every kind, the public lobby and a
// private room's lobby, set up again at the end of each input that had a
// message read, so each run starts the same without building it every time.
void setUpSession()
{
    auto& l = listeners();
    for (const auto& g : l.games)
        LobbyEventDispatcher::removeGameSpecificListener(g);
    l.games.clear();
    TableControllerFactory::clear();
    LobbyFactory::clearAll();
    LobbyTournamentFactory::setTournamentIconKeys({});
    JoinedTournaments::clear();
    // The session messages change the connection and the player: both anew.
    l.connection.reset();
    l.connection = std::make_unique<ServerConnection>(QString::fromLatin1(SERVER), QStringLiteral("fuzz"), 4,
        QStringLiteral("1"));
    LocalPlayer::reset();
    l.plain = std::make_unique<MemoryKeyValueStore>();
    l.secrets = std::make_unique<MemorySecretStore>();
    LocalPlayer::setStorage(l.plain.get(), l.secrets.get());

    LocalPlayer::username = QStringLiteral("alice");
    LocalPlayer::password = QStringLiteral("s3cret");
    openTable<TableController>(GameConstants::HOLDEM_NO_LIMIT, -1, 7, 6);
    openTable<TableController>(GameConstants::HOLDEM_NO_LIMIT, -1, 3, 2);
    openTable<TournamentTableController>(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT, 3, 8, 9);
    openTable<TournamentTableController>(GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT, 9, 1, 6);
    auto pool = std::make_shared<FastPokerTableController>(QString::fromLatin1(SERVER), 1, -1,
                                                           GameConstants::FAST_HOLDEM_NO_LIMIT, 77, 17, 6, 2,
                                                           QStringLiteral("Pool"));
    TableControllerFactory::addController(pool);
    l.games.append(LobbyEventDispatcher::addGameSpecificListener(&l.all, GameConstants::FAST_HOLDEM_NO_LIMIT, 77, -1));
    for (const auto& c : TableControllerFactory::getList())
        c->getTableModel()->isTableSyncedYet = true;

    LobbyFactory::createNewLobby(1, -1);
    LobbyFactory::createNewLobby(2, 8);
    l.touched = false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // Every road a message takes is there with lists of a few hundred records;
    // lists of a hundred thousand only make an input take a thousand times longer.
    WireReader::setMessageBudget(256 * 1024);
    auto& l = listeners();
    LobbyEventDispatcher::addListener(&l.all);
    ConnectionEventDispatcher::addListener(&l.all);
    l.publicRoom = LobbyEventDispatcher::addRoomSpecificListener(&l.all, 1, -1);
    l.privateRoom = LobbyEventDispatcher::addRoomSpecificListener(&l.all, 2, 8);
    l.all.bind(LobbyEventDispatcher::REPLY_REFUSED, [](const EventPayload&) { ++listeners().refused; });
    setUpSession();
    return 0;
}

// The input is a run of messages, each a big-endian 16-bit length and that many
// payload bytes (message id first); a last, shorter piece is one message too.
// The model invariants are checked after every message that was read (one the
// decoder dropped changed nothing).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto& l = listeners();
    size_t at = 0;
    while (at + 2 <= size) {
        const size_t n = std::min<size_t>(qFromBigEndian<quint16>(data + at), size - at - 2);
        at += 2;
        const QByteArray payload(reinterpret_cast<const char*>(data + at), qsizetype(n));
        const int refused = l.refused;
        l.connection->worker().processEvent(payload);
        at += n;
        // Read, not dropped: the session may have changed, and what it keeps is checked.
        if (payload.size() >= 4 && Worker::handlers().find(qFromBigEndian<qint32>(payload.constData()))
            && l.refused == refused) {
            l.touched = true;
            checkInvariants();
        }
    }
    // Set up again within the run, so what the input made is freed in it and
    // the leak check sees no more made than freed.
    if (l.touched)
        setUpSession();
    return 0;
}
