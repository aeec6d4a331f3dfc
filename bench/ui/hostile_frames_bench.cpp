// What one hostile frame can cost the UI thread.
//
// Frames whose bodies are long lists of the least records (all zeros, or each
// with a one-letter text, the densest records in memory a byte on the wire can
// make). "bounded" frames hold as many records as the message may make (the
// inflate cap and the memory budget): the worst a legal-looking frame can do,
// decoded whole. "refused" frames hold one record more and must be dropped: the
// budget runs out at the last record, so they cost what a refused frame can
// cost at most (one whose count is refused costs its head). The baseline is
// zlib alone inflating the same payload.
//
// Frames with one fat text (1, 4 or 8 MiB of UTF-8) where the client shows it:
// a lobby dialog, a table's chat line, a lobby row's name and a seated
// player's nickname. The client runs as main() starts it, walked through the
// chooser, the login and the public lobby to a watched table of a scripted
// game server on loopback; each frame goes to the decoder of its connection,
// and is measured until the screen that shows it has drawn it (checked: it
// shows the text cut to what its field keeps). The baseline is a plain Qt Quick
// text given what the field keeps, drawn in a window of the same size, after
// zlib inflating the frame when it is compressed.
//
// Each frame should stay under 50 ms of CPU and keep the process under 64 MB
// over what it held before the frame (grown_MB; peak_rss_MB is the process's
// peak).
#include "constants/Move.h"
#include "controllers/LobbyFactory.h"
#include "controllers/LobbyTournamentFactory.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "models/TableGridModel.h"
#include "models/TournamentIconKeyModel.h"
#include "network/FrameAssembler.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "network/decode/TournamentWire.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PrivateRoomViewPlayerModel.h"
#include "wire/WireReader.h"

#include "../BenchRatio.h"
#include "../HostileShapes.h"
#include "ClientRoad.h"
#include "PlainBaselines.h"
#include "UiBench.h"

#include "support/ScriptedGameServer.h"
#include "support/ServerListServer.h"
#include "view/TableRoadFixture.h"

#include "PHPConstants.h"
#include "customBootstrap/ClientWindow.h"
#include "customBootstrap/HeapArenas.h"
#include "models/TableModel.h"
#include "network/ServerConnectionManager.h"
#include "view/QmlModules.h"
#include "view/lobby/LobbyScreen.h"
#include "view/table/ConnectingOverlay.h"
#include "view/table/RingGameTableView.h"
#include "view/table/chat/ChatExtra.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtEndian>

#include <malloc.h>
#include <zlib.h>

#include <map>

using namespace felt;
using namespace felt::bench::hostile;

namespace {

// The process's resident memory and its peak since the last reset, in MB.
double statusMB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void run(benchmark::State& state, bool refused)
{
    const Shape& s = SHAPES[state.range(0)];
    const QByteArray payload = payloadOf(s, refused);
    clearState();
    Refusals refusals;
    malloc_trim(0);
    const double before = statusMB("VmRSS:");
    resetPeak();
    int iterations = 0;
    for (auto _ : state) {
        connection().worker().processEvent(payload);
        ++iterations;
        // Each frame on its own: what it made goes before the next one comes.
        state.PauseTiming();
        clearState();
        state.ResumeTiming();
    }
    const double peak = statusMB("VmHWM:");
    clearState();
    state.SetLabel(s.name);
    state.counters["records"] = refused ? fitting(s) + 1 : fitting(s);
    state.counters["frame_KB"] = double(payload.size()) / 1024.0;
    state.counters["peak_rss_MB"] = peak;
    state.counters["grown_MB"] = peak - before;
    state.counters["charged_B"] = double(memory(s)); // a record's charge, its texts included
    // What the frame must have done: the bounded one decoded, the refused one dropped.
    if (refusals.count != (refused ? iterations : 0))
        state.SkipWithError(refused ? "the frame was not refused" : "the frame was refused");
}

void BM_WorstFrameBounded(benchmark::State& state) { run(state, false); }
void BM_WorstFrameRefused(benchmark::State& state) { run(state, true); }

// zlib alone on the bounded frame's payload.
void BM_InflateAlone(benchmark::State& state)
{
    const Shape& s = SHAPES[state.range(0)];
    if (!Move::isCompressed(s.id)) {
        state.SkipWithError("not a compressed message");
        return;
    }
    const QByteArray payload = payloadOf(s, false);
    qsizetype n = 0;
    for (auto _ : state)
        n = plainbase::inflatePayload(payload).size();
    if (n <= 0)
        state.SkipWithError("nothing inflated");
    state.SetLabel(s.name);
}

// ----- Fat texts, through the client's screens -----

enum class Field { Dialog, ChatLine, RowName, Nickname };

struct TextShape {
    const char* name;
    Field field;
    int mib;
};

const TextShape TEXT_SHAPES[] = {
    { "dialog, 1 MiB", Field::Dialog, 1 },
    { "dialog, 4 MiB", Field::Dialog, 4 },
    { "dialog, 8 MiB", Field::Dialog, 8 },
    { "chat line, 1 MiB", Field::ChatLine, 1 },
    { "chat line, 4 MiB", Field::ChatLine, 4 },
    { "chat line, 8 MiB", Field::ChatLine, 8 },
    { "nickname, 1 MiB", Field::Nickname, 1 },
    { "nickname, 4 MiB", Field::Nickname, 4 },
    { "nickname, 8 MiB", Field::Nickname, 8 },
    { "lobby row's name, 1 MiB", Field::RowName, 1 },
    { "lobby row's name, 4 MiB", Field::RowName, 4 },
    { "lobby row's name, 8 MiB", Field::RowName, 8 },
};
constexpr int TEXT_SHAPE_COUNT = int(std::size(TEXT_SHAPES));

// What each field keeps: the text's first characters, the last place the ellipsis.
qsizetype keptLength(Field f)
{
    switch (f) {
    case Field::Dialog: return 4096;
    case Field::ChatLine: return 512;
    case Field::RowName: return 256;
    case Field::Nickname: return 64;
    }
    return 0;
}

// About `mib` MiB of UTF-8: a phrase with letters of two bytes, over and over.
QString fatText(int mib)
{
    const QString phrase = QStringLiteral("Schöne Grüße an den ganzen Tisch, gut gespielt! ");
    return phrase.repeated((qsizetype(mib) << 20) / phrase.toUtf8().size());
}
QString keptOf(const QString& text, Field f) { return text.left(keptLength(f) - 1) + QChar(0x2026); }

constexpr qint32 PLAYER = 42;
constexpr qint32 TABLE = 301;
constexpr qint32 ROW = 990; // the fat row's table, listed first (the lowest stakes)
constexpr int SEATS = 9;
constexpr qint32 EMPTY_SEAT = 8;

bool pumpUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A visible item under `root` that shows exactly `text`.
bool shows(QQuickItem* root, const QString& text)
{
    if (!root)
        return false;
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("text").toString() == text || shows(child, text))
            return true;
    }
    return false;
}

QObject* shownLogic() { return ScreenManager::logicOf(ScreenManager::instance()->currentScreen()); }

// The client at a watched nine-seat table of a scripted server, on a tablet
// held sideways; the lobby behind the table lists three tables.
struct ClientAtTable {
    ClientAtTable()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!game.listen() || !list.listen()) {
            error = "the loopback servers did not listen";
            return;
        }
        list.setJson(test::ServerListServer::networkJson(true, { { 1, "Felt 1", "127.0.0.1", int(game.port()), "RUNNING" } }));
        qputenv("FELT_SERVER_LIST_URL", list.listUrl().toUtf8());
        qputenv("FELT_FIXED_LOCATION", "48.8566,2.3522");
        qputenv("FELT_DEV_USER", "Konstantinos");
        qputenv("FELT_DEV_PASSWORD", "bench-password");
        game.setRecording(false);
        lists.bind(LobbyEventDispatcher::UPDATE_LOBBY_RING_GAME_TABLES_LIST, [this](const EventPayload&) { ++listsIn; });
        listsOfRoom = LobbyEventDispatcher::addRoomSpecificListener(&lists, 1, -1);
        game.setAutoReply([this](int c, const test::ScriptedGameServer::Frame& f) { answer(c, f); });
        loadClientWindow(engine);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        if (!window) {
            error = "Main.qml made no window";
            return;
        }
        window->resize(1280, 800);
        bool atHome = false;
        bench::HomeRoad home(window, [&] { atHome = true; });
        if (!pumpUntil([&] { return atHome; }, 60000)) {
            error = "the client did not log in";
            return;
        }
        connection = ServerConnectionManager::getConnection(game.addressKey());
        if (!connection) {
            error = "no connection to the game server";
            return;
        }
        if (!showLobby() || !showTable())
            return;
        // The table's first frames before anything is measured.
        pumpUntil([] { return false; }, 1000);
    }
    ~ClientAtTable()
    {
        LobbyEventDispatcher::removeRoomSpecificListener(listsOfRoom);
        PopupManager::instance()->removeAllPopUps();
        if (ScreenManager::instance())
            ScreenManager::destroyInstance();
        delete window;
        ServerConnectionManager::reset();
        LobbyFactory::clearAll();
    }

    void answer(int c, const test::ScriptedGameServer::Frame& f)
    {
        if (f.welcome) {
            game.sendPayload(c, test::PayloadBuilder(Move::s_connected).i32(500 + c).str("s1").str("s2").str(PHPConstants::VERSION).payload());
            return;
        }
        switch (f.messageId()) {
        case Move::c_login:
            game.sendPayload(c, test::PayloadBuilder(Move::s_loggedIn).i32(PLAYER).str(QStringLiteral("Konstantinos")).payload());
            break;
        case Move::c_ping:
            game.sendPayload(c, test::PayloadBuilder(Move::s_ping).payload());
            break;
        case Move::c_updateViewSubscription_RingGames:
            ++subscriptions;
            sendList(c);
            break;
        case Move::c_viewTable:
            game.sendPayload(c, snapshot());
            break;
        default:
            break;
        }
    }
    void sendList(int c)
    {
        ++listsOut;
        game.sendPayload(c, ringList());
    }
    QByteArray ringList() const
    {
        test::PayloadBuilder p(Move::s_pushRingGameTableList);
        p.i32(1).i32(-1).i32(3);
        for (int k = 0; k < 3; ++k)
            ringRow(p, TABLE + k, QStringLiteral("Emerald Lounge %1 0.50/1").arg(k + 1), 50);
        return p.compressedPayload();
    }
    test::PayloadBuilder& ringRow(test::PayloadBuilder& p, qint32 id, const QString& name, double blind) const
    {
        p.i32(1).i32(-1).i32(GameConstants::HOLDEM_NO_LIMIT).i32(id).i32(GameConstants::CHIPS).str(name).i32(SEATS);
        p.f64(blind).f64(2 * blind).f64(0).f64(0).f64(40 * blind).f64(200 * blind).i32(20).i32(20).boolean(false);
        p.str(game.addressKey()).i32(70).i32(40).f64(900).i32(SEATS - 1).f64(0).f64(0).f64(0);
        return p.boolean(false);
    }
    QByteArray snapshot()
    {
        event = 10;
        test::SnapshotTable t;
        t.game = GameConstants::HOLDEM_NO_LIMIT;
        t.tableID = TABLE;
        t.dealerButtonSeat = 2;
        const QStringList names = { "Alessandrina", "Bartholomews", "Christabelle", "Maximilianus", "Wilhelmina_K",
            "Fredericka_J", "Evangelista9", "Gwendolyn_88" };
        QList<test::SnapshotSeat> seats;
        for (int s = 0; s < EMPTY_SEAT; ++s)
            seats.append({ s, names[s], 1000000 + 12345.0 * s });
        return test::tableSnapshot(event, t, seats);
    }

    // The public lobby in front, its tables listed: every list the server sent
    // is in, so none comes later to replace what a benchmark adds.
    bool showLobby()
    {
        const int subscribed = subscriptions;
        ScreenManager::instance()->open(LobbyScreen::screenConfig());
        if (!pumpUntil([] { return bench::currentTag() == QLatin1String("PublicLobbyScreen") && LobbyFactory::getLobby(1, -1); }, 10000)) {
            error = "the public lobby did not open";
            return false;
        }
        pumpUntil([&] { return subscriptions > subscribed; }, 2000);
        // The list may have gone out before the lobby was made.
        sendList(0);
        if (!pumpUntil([&] { return listsIn >= listsOut && LobbyFactory::getLobby(1, -1)->ring.rows().size() >= 3; }, 10000)) {
            error = "the lobby listed no tables";
            return false;
        }
        return true;
    }
    // The watched table in front, drawn from its snapshot.
    bool showTable()
    {
        if (!QMetaObject::invokeMethod(shownLogic(), "ringGameTapped", Q_ARG(int, 0))) {
            error = "the lobby took no tap on its first table";
            return false;
        }
        const bool drawn = pumpUntil([] {
            auto* t = qobject_cast<RingGameTableView*>(shownLogic());
            return t && t->tableModel() && t->tableModel()->isTableSyncedYet && t->getTableID() == TABLE
                && !t->connectingOverlay()->isVisible();
        }, 10000);
        if (!drawn)
            error = "the table was not drawn";
        return drawn;
    }
    bool inFront(Field f)
    {
        if (!error.empty())
            return false;
        const bool atTable = qobject_cast<RingGameTableView*>(shownLogic()) != nullptr;
        if (f == Field::RowName)
            return bench::currentTag() == QLatin1String("PublicLobbyScreen") || showLobby();
        return atTable || showTable();
    }

    // The frame that brings the text, and what takes it away again after.
    QByteArray frameOf(Field f, const QString& text)
    {
        switch (f) {
        case Field::Dialog:
            return test::PayloadBuilder(Move::s_lobbyDialog).str(text).payload();
        case Field::ChatLine:
            return numbered(Move::s_playerChatMessage).str(QStringLiteral("Alessandrina")).str(text).payload();
        case Field::Nickname:
            return numbered(Move::s_seatJoin).i32(EMPTY_SEAT).str(text).i32(0).f64(500000).boolean(false).payload();
        case Field::RowName: {
            test::PayloadBuilder p(Move::s_pushRingGameTableAddition);
            return ringRow(p, ROW, text, 0.01).compressedPayload();
        }
        }
        return {};
    }
    void undo(Field f)
    {
        switch (f) {
        case Field::Dialog:
            PopupManager::instance()->removeAllPopUps();
            break;
        case Field::ChatLine:
            break; // the box keeps its last lines
        case Field::Nickname:
            connection->worker().processEvent(numbered(Move::s_seatExit).i32(EMPTY_SEAT).boolean(false).payload());
            event = nextEvent();
            break;
        case Field::RowName:
            connection->worker().processEvent(test::PayloadBuilder(Move::s_pushRingGameTableRemove).i32(1).i32(-1).i32(ROW).payload());
            LobbyFactory::getLobby(1, -1)->ring.rows();
            break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Where the field's text shows.
    QQuickItem* viewOf(Field f) const
    {
        if (f == Field::Dialog)
            return PopupManager::instance()->popUpsOfType(QStringLiteral("LobbyDialogView")).value(0);
        return ScreenManager::instance()->currentScreen();
    }
    // A numbered table message: it carries the number after the last one sent.
    test::PayloadBuilder numbered(qint32 id) const
    {
        test::PayloadBuilder p(id);
        p.i32(nextEvent()).i32(GameConstants::HOLDEM_NO_LIMIT).i32(-1).i32(TABLE);
        return p;
    }
    static bool isNumbered(Field f) { return f == Field::ChatLine || f == Field::Nickname; }
    // The number after the last one sent: numbers wrap to 0 past their top, as a
    // long run of frames reaches it.
    qint32 nextEvent() const { return event >= TableModel::EVENT_NUMBER_MAX ? 0 : event + 1; }

    test::ServerListServer list;
    test::ScriptedGameServer game;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    ServerConnection* connection = nullptr;
    qint32 event = 10;
    EventListener lists;
    std::shared_ptr<RoomSpecificListener> listsOfRoom;
    int subscriptions = 0;
    int listsOut = 0;
    int listsIn = 0;
    std::string error;
};

// The frame decoded by the client's connection, then the event loop's turns
// until the screen shows what the field keeps, then the frame drawn.
void BM_FatText(benchmark::State& state)
{
    const TextShape& s = TEXT_SHAPES[state.range(0)];
    ClientAtTable& c = bench::fixture<ClientAtTable>();
    if (!c.inFront(s.field)) {
        state.SkipWithError(c.error.empty() ? "the screen of the field is not in front" : c.error.c_str());
        return;
    }
    const QString text = fatText(s.mib);
    const QString kept = keptOf(text, s.field);
    QByteArray payload = c.frameOf(s.field, text);
    malloc_trim(0);
    const double before = statusMB("VmRSS:");
    resetPeak();
    for (auto _ : state) {
        c.connection->worker().processEvent(payload);
        if (ClientAtTable::isNumbered(s.field))
            c.event = c.nextEvent();
        if (!pumpUntil([&] { return shows(c.viewOf(s.field), kept); }, 5000)) {
            state.SkipWithError("the screen does not show the text as its field keeps it");
            break;
        }
        c.window->grabWindow();
        state.PauseTiming();
        c.undo(s.field);
        // A numbered frame carries the table's next number each time (after the id).
        if (ClientAtTable::isNumbered(s.field))
            qToBigEndian<qint32>(c.nextEvent(), payload.data() + 4);
        state.ResumeTiming();
    }
    const double peak = statusMB("VmHWM:");
    state.SetLabel(s.name);
    state.counters["frame_KB"] = double(payload.size()) / 1024.0;
    state.counters["shown_chars"] = double(kept.size());
    state.counters["peak_rss_MB"] = peak;
    state.counters["grown_MB"] = peak - before;
}

// A window of plain Qt Quick, the client's size, with a wrapping text of the
// dialog's width.
struct PlainWindow {
    PlainWindow()
    {
        engine.loadData("import QtQuick\nimport QtQuick.Window\n"
                        "Window { width: 1280; height: 800; visible: true; color: '#101318'\n"
                        "  property alias label: label\n"
                        "  Text { id: label; x: 460; y: 250; width: 352; wrapMode: Text.Wrap; color: 'white'; font.pixelSize: 14 } }\n");
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        QCoreApplication::processEvents();
    }
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

// A plain Qt Quick text given what the field keeps, drawn; zlib inflating the
// frame first when it is compressed.
void BM_FatTextPlain(benchmark::State& state)
{
    const TextShape& s = TEXT_SHAPES[state.range(0)];
    PlainWindow& w = bench::fixture<PlainWindow>();
    const QString text = fatText(s.mib);
    const QString kept = keptOf(text, s.field);
    const QByteArray payload = s.field == Field::RowName
        ? [&] {
              test::PayloadBuilder p(Move::s_pushRingGameTableAddition);
              return p.str(text).compressedPayload();
          }()
        : QByteArray();
    QQuickItem* label = w.window ? w.window->property("label").value<QQuickItem*>() : nullptr;
    if (!label) {
        state.SkipWithError("the plain window did not load");
        return;
    }
    qint64 i = 0;
    for (auto _ : state) {
        if (!payload.isEmpty())
            benchmark::DoNotOptimize(plainbase::inflatePayload(payload).size());
        // Each time a text of its own, so each frame lays it out.
        label->setProperty("text", (++i % 2 ? kept : kept.left(kept.size() - 2) + QChar(0x2026)));
        w.window->grabWindow();
    }
    state.SetLabel(s.name);
}

} // namespace

BENCHMARK(BM_WorstFrameBounded)->DenseRange(0, SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstFrameRefused)->DenseRange(0, SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateAlone)->DenseRange(0, SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FatText)->DenseRange(0, TEXT_SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FatTextPlain)->DenseRange(0, TEXT_SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    limitHeapArenas();
    // As main() names them: without an organisation, settings are not kept.
    QCoreApplication::setApplicationName(QStringLiteral("felt-hostile-frames-bench"));
    QCoreApplication::setOrganizationName(QStringLiteral("felt"));
    std::vector<felt::bench::RatioReporter::Ratio> ratios;
    for (int i = 0; i < SHAPE_COUNT; ++i)
        if (Move::isCompressed(SHAPES[i].id))
            ratios.push_back({ "BM_WorstFrameBounded/" + std::to_string(i), "BM_InflateAlone/" + std::to_string(i), {},
                std::string("(") + SHAPES[i].name + "; goal: <= 50 ms, <= 64 MB)" });
    for (int i = 0; i < TEXT_SHAPE_COUNT; ++i)
        ratios.push_back({ "BM_FatText/" + std::to_string(i), "BM_FatTextPlain/" + std::to_string(i), {},
            std::string("(") + TEXT_SHAPES[i].name + "; goal: <= 50 ms, <= 64 MB)" });
    return felt::bench::runUiBenchmarks(argc, argv, true, std::move(ratios));
}
