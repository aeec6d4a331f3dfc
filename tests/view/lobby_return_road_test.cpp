// The public lobby after the player comes back from a table: the sit-and-go
// list shows each shown tournament once, in its own place, and nothing of the
// tournaments that the state filter took out while the lobby was hidden.
#include "TableRoadFixture.h"

#include "support/TourneyLobbyWire.h"

#include "constants/GameConstants.h"
#include "view/lobby/LobbyScreen.h"

#include <QSet>

using namespace felt;
using namespace felt::test;
namespace W = felt::test::tourneywire;

namespace {

constexpr qint32 TABLE = 42;

class LobbyReturnRoad : public TableRoadTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        TableRoadTest::SetUp();
        scene.window->resize(GetParam());
        LobbyFactory::createNewLobby(1, -1);
        // As the root sets it: a closed table goes back to the lobby.
        ScreenManagerTableHost::lobbyScreenConfig = [] { return LobbyScreen::screenConfig(); };
    }
    void TearDown() override
    {
        TableRoadTest::TearDown();
        ScreenManagerTableHost::lobbyScreenConfig = nullptr;
    }
    static W::Row sng(qint32 id, const char* name, qint32 enrolled)
    {
        W::Row r;
        r.id.tournamentTypeID = 1;
        r.id.tournamentID = id;
        r.id.gameTypeID = 13;
        r.id.name = QString::fromLatin1(name);
        r.enrolled = r.entries = enrolled;
        return r;
    }
    // The rows the sit-and-go list draws: visible delegates, by their place.
    QList<QQuickItem*> drawnRows(QQuickItem* group) const
    {
        QList<QQuickItem*> out;
        auto* list = group->property("list").value<QQuickItem*>();
        QQuickItem* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!content)
            return out;
        for (QQuickItem* c : content->childItems())
            if (c->isVisible() && c->property("tournamentID").isValid())
                out << c;
        std::sort(out.begin(), out.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return out;
    }
    // Once the list has settled: these tournaments drawn from the top, none twice
    // and no two rows in one place.
    void expectDrawn(QQuickItem* group, const QList<qint32>& ids)
    {
        settleFor(50);
        scene.window->grabWindow();
        QList<qint32> drawn;
        QSet<double> places;
        for (QQuickItem* row : drawnRows(group)) {
            drawn << row->property("tournamentID").toInt();
            places << row->y();
        }
        EXPECT_EQ(drawn, ids);
        EXPECT_EQ(places.size(), drawn.size()) << "two rows drawn at the same place";
    }
};

} // namespace

TEST_P(LobbyReturnRoad, TheSitAndGoListDrawsEachShownTournamentOnceAfterATable)
{
    sm->open(LobbyScreen::screenConfig());
    QQuickItem* screen = sm->currentScreen();
    auto* lobby = current<LobbyScreen>();
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(waitFor([&] { return lobby->isCreated(); }));
    // Five registering sit-and-goes, the most entrants first.
    server.sendPayload(0,
        W::list(1, -1, true,
            { sng(301, "Turbo", 8), sng(302, "Hyper", 6), sng(303, "Deep", 4), sng(304, "Duel", 2), sng(305, "Nine", 1) }));
    ASSERT_TRUE(waitFor([&] { return lobby->sngsNum() == 5; }));
    tap(QStringLiteral("tab_SNGs"));
    QQuickItem* group = visibleNamed(QStringLiteral("sngsGroup"), screen);
    ASSERT_TRUE(group);
    expectDrawn(group, { 301, 302, 303, 304, 305 });

    // At a table, two sit-and-goes start, one in the list's middle and its last:
    // "Registering" no longer shows them.
    ASSERT_TRUE(openRingTable(TABLE));
    ASSERT_NE(sm->currentScreen(), screen);
    // Put away, the lobby keeps the stage's size: none of it is laid out again for
    // a phone's fallback size while hidden, nor once more when it comes back.
    EXPECT_EQ(screen->size(), QSizeF(GetParam()));
    server.sendPayload(0, W::stateChange(sng(302, "Hyper", 6).id, GameConstants::RUNNING));
    server.sendPayload(0, W::stateChange(sng(305, "Nine", 1).id, GameConstants::RUNNING));
    ASSERT_TRUE(waitFor([&] { return lobby->sngsNum() == 3; }));
    settleFor(50);

    // Back at the lobby: each shown tournament once, in its own place.
    auto* table = current<RingGameTableView>();
    ASSERT_TRUE(table);
    table->closeButton();
    ASSERT_TRUE(waitFor([&] { return sm->currentScreen() == screen; }));
    expectDrawn(group, { 301, 303, 304 });
    shoot(QStringLiteral("lobby_sngs_after_table_%1x%2").arg(GetParam().width()).arg(GetParam().height()));

    // The state picker shows the started ones again, then takes them out again.
    lobby->setPickerIndex(LobbyScreen::SngStatePicker, 0);
    expectDrawn(group, { 301, 302, 303, 304, 305 });
    lobby->setPickerIndex(LobbyScreen::SngStatePicker, 1);
    expectDrawn(group, { 301, 303, 304 });
}

// Phone and tablet, portrait and landscape.
INSTANTIATE_TEST_SUITE_P(Stages, LobbyReturnRoad,
    ::testing::Values(QSize(360, 640), QSize(640, 360), QSize(768, 1024), QSize(1024, 768)),
    [](const ::testing::TestParamInfo<QSize>& p) {
        return std::to_string(p.param.width()) + "x" + std::to_string(p.param.height());
    });
