// The room lobby opened and closed again and again on the road the app takes:
// a scripted game server on loopback sends the lobby reply, the root opens the
// lobby through the real screen manager, the lobby subscribes and the server
// pushes the room's lists, every tab is shown and drawn, then the lobby closes
// and what is left is drawn. The time a cycle costs and the resident memory
// and live heap that 50 cycles leave behind (goal: resident memory back within
// 1 MB), against the same cycle of a plain Qt Quick screen that links nothing
// of felt.
#include "UiBench.h"

#include "support/DevLottery.h"
#include "support/LoopbackClient.h"
#include "support/RoomWire.h"

#include "controllers/LobbyFactory.h"
#include "customBootstrap/HeapArenas.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "view/HomeScreen.h"
#include "view/QmlModules.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>

#include <malloc.h>

using namespace felt;
using namespace felt::bench;
using namespace felt::test;

namespace {

constexpr qint32 ROOM = 57;
constexpr int CYCLES = 50;

long heapKb() { return long(mallinfo2().uordblks / 1024); }

// Lets the sockets and the frame clock run until `done` holds; false after 5 s.
template <class F>
bool runUntil(F&& done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Fixture : UiWindow {
    Fixture()
        : UiWindow("Window { width: 400; height: 720; visible: true; color: '#0B3D2E'\n"
                   "  property alias stage: stage\n"
                   "  Item { id: stage; anchors.fill: parent }\n"
                   "  PopupLayer {} }\n")
    {
        if (!window || !server.listen())
            return;
        server.setRecording(false);
        server.setAutoReply([this](int, const ScriptedGameServer::Frame& f) { answer(f); });
        connection = connectGreeted(server, 7);
        if (!connection)
            return;
        connection->isLoggedIn = true;
        LocalPlayer::isLoggedIn = true;
        bindPrivateRoomOpeners(root);
        LobbyEventDispatcher::addListener(&root);
        sm = ScreenManager::create(window->property("stage").value<QQuickItem*>(), HomeScreen::screenConfig());
        sm->open(HomeScreen::screenConfig());
        frame();
    }
    ~Fixture()
    {
        LobbyEventDispatcher::removeListener(&root);
        if (sm)
            sm->clearEverything();
        ScreenManager::destroyInstance();
        ServerConnectionManager::reset();
        LobbyFactory::clearAll();
    }
    // Pings, and the room's lists as a server pushes them when the lobby subscribes.
    void answer(const ScriptedGameServer::Frame& f)
    {
        const qint32 type = f.payload.size() >= 16 ? intAt(f.payload, 2) : 0;
        switch (f.messageId()) {
        case Move::c_ping:
            server.sendPayload(0, PayloadBuilder(Move::s_ping).payload());
            break;
        case Move::c_updateViewSubscription_RingGames: {
            PayloadBuilder p(Move::s_pushRingGameTableList);
            p.i32(type).i32(ROOM).i32(3);
            for (qint32 t = 1; t <= 3; ++t)
                writeRingRow(p, type, ROOM, 1, 4200 + t, QStringLiteral("Club Table %1").arg(t), 6, 100 * t, 200 * t, 4000 * t, 20000 * t, t,
                    server.addressKey())
                    .boolean(false);
            server.sendPayload(0, p.compressedPayload());
            break;
        }
        case Move::c_updateViewSubscription_SitnGoes:
        case Move::c_updateViewSubscription_Tournaments: {
            const bool sng = f.messageId() == Move::c_updateViewSubscription_SitnGoes;
            PayloadBuilder p(Move::s_pushT_List);
            p.i32(type).i32(ROOM).boolean(sng).i32(2);
            for (qint32 t = 1; t <= 2; ++t)
                writeTourneyRow(p, type, ROOM, sng ? 1 : 7, (sng ? 300 : 400) + t, sng ? 13 : 19, 0,
                    QStringLiteral("Club Cup %1").arg(t), t, 9, 1.9e12, type == 3);
            server.sendPayload(0, p.compressedPayload());
            break;
        }
        case Move::c_updateViewSubscription_SlotLottoGames: {
            QList<DevLottery::Game> games;
            for (qint32 t = 1; t <= 2; ++t)
                games.append({ 500 + t, type, ROOM, QStringLiteral("Club Lotto %1").arg(t), 7, 0, true, 1, 100, {} });
            server.sendPayload(0, DevLottery::listPayload(type, ROOM, games));
            break;
        }
        default:
            break;
        }
    }
    // One cycle as the host of the room; false if the lobby did not come or its lists did not fill.
    bool cycle(qint32 type)
    {
        WireRoom r;
        r.roomTypeID = type;
        r.roomID = ROOM;
        r.roomName = QStringLiteral("Thursday Club");
        r.ipPort = server.addressKey();
        server.sendPayload(0, viewLobbyPayload(r, 0, 12, 2500));
        PRLobbyScreen* lobby = nullptr;
        if (!runUntil([&] {
                lobby = qobject_cast<PRLobbyScreen*>(ScreenManager::logicOf(sm->currentScreen()));
                return lobby && lobby->roomID() == ROOM && lobby->roomTypeID() == type && lobby->tablesNum() == 3
                    && lobby->sngsNum() == 2 && lobby->mttsNum() == 2 && lobby->slotLottoGamesNum() == 2;
            }))
            return false;
        for (int tab = 0; tab < lobby->tabs().size(); ++tab) {
            lobby->tabBar_changeHandler(tab);
            frame();
        }
        lobby->close();
        frame();
        return sm->currentTag() == QLatin1String("HomeScreen");
    }
    ScriptedGameServer server;
    ServerConnection* connection = nullptr;
    EventListener root;
    ScreenManager* sm = nullptr;
};

// A screen of rectangles, texts, a column of buttons and a list, made and dropped
// as the screen manager makes and drops a screen: plain Qt Quick, nothing of felt.
struct PlainFixture : UiWindow {
    PlainFixture()
        : UiWindow("Window { width: 400; height: 720; visible: true; color: '#0B3D2E'\n"
                   "  property alias stage: stage\n"
                   "  Item { id: stage; anchors.fill: parent } }\n")
        , component(&engine)
    {
        component.setData("import QtQuick\n"
                          "Rectangle { anchors.fill: parent; color: '#1A1C22'\n"
                          "  Column { width: parent.width; spacing: 8\n"
                          "    Repeater { model: 30; Rectangle { width: parent.width; height: 44; radius: 8; color: '#24262E'\n"
                          "      Text { anchors.centerIn: parent; text: 'Tool ' + index; color: 'white' } } } }\n"
                          "  ListView { y: 300; width: parent.width; height: 300; model: 20\n"
                          "    delegate: Rectangle { width: ListView.view.width; height: 60; color: index % 2 ? '#1E2026' : '#24262E'\n"
                          "      Text { x: 12; text: 'Row ' + index; color: 'white' } } } }\n",
            QUrl());
        if (window)
            stage = window->property("stage").value<QQuickItem*>();
    }
    bool cycle()
    {
        auto* item = qobject_cast<QQuickItem*>(component.create());
        if (!item)
            return false;
        item->setParentItem(stage);
        frame();
        item->deleteLater();
        frame();
        return true;
    }
    QQmlComponent component;
    QQuickItem* stage = nullptr;
};

template <class Cycle>
void measure(benchmark::State& state, Cycle cycle)
{
    // A first cycle compiles the screen's types and fills the caches a steady run keeps.
    if (!cycle()) {
        state.SkipWithError("the screen did not open, fill or close");
        return;
    }
    const long rssBefore = benchprocess::residentKb();
    const long heapBefore = heapKb();
    qint64 cycles = 0;
    for (auto _ : state) {
        if (!cycle()) {
            state.SkipWithError("the screen did not open, fill or close");
            return;
        }
        ++cycles;
    }
    state.counters["cycles"] = double(cycles);
    state.counters["rss_kb_growth"] = double(benchprocess::residentKb() - rssBefore);
    state.counters["heap_kb_growth"] = double(heapKb() - heapBefore);
}

// Room type 2, a private room, and 3, a league.
void BM_RoomLobbyOpenClose(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    if (!f.sm) {
        state.SkipWithError("the window or the server did not start");
        return;
    }
    const qint32 type = qint32(state.range(0));
    measure(state, [&] { return f.cycle(type); });
}
BENCHMARK(BM_RoomLobbyOpenClose)->Arg(2)->Arg(3)->Iterations(CYCLES)->Unit(benchmark::kMillisecond);

void BM_PlainScreenOpenClose(benchmark::State& state)
{
    PlainFixture& f = fixture<PlainFixture>();
    if (!f.stage) {
        state.SkipWithError("the window did not load");
        return;
    }
    measure(state, [&] { return f.cycle(); });
}
BENCHMARK(BM_PlainScreenOpenClose)->Iterations(CYCLES)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The heap as the app's main sets it up.
    limitHeapArenas();
    using R = RatioReporter::Ratio;
    return runUiBenchmarks(argc, argv, true,
        { R { "BM_RoomLobbyOpenClose/2/iterations:50", "BM_PlainScreenOpenClose/iterations:50", {}, "" },
            R { "BM_RoomLobbyOpenClose/3/iterations:50", "BM_PlainScreenOpenClose/iterations:50", {}, "" } });
}
