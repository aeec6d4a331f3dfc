// The dev server's figures as the client shows them, tapped through the whole
// client: a room's chips on its tables, a room table's rake and time as its
// host made it, and a running tournament's tables as its lobby lists them.
#include "DevServerRoadFixture.h"

#include "models/LobbyRingGameTableModel.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "privateRoom/GameCreationRules.h"
#include "view/dialog/BuyInDialogLogic.h"
#include "view/lobby/ring/RingGameLongPressDialog.h"
#include "view/privateRoom/dialogs/create/PRAddRingGame.h"
#include "view/table/ConnectingOverlay.h"
#include "view/table/RingGameTableView.h"

#include <QQuickItem>

using namespace felt;
using namespace felt::test;

namespace {

class DevFiguresRoad : public DevServerRoad {
protected:
    // The lobby's row of the room table of that name.
    int rowNamed(PRLobbyScreen* lobby, const QString& name) const
    {
        const auto& rows = lobby->lobby()->ring.rows();
        for (int i = 0; i < lobby->ringGames()->count(); ++i) {
            const auto& r = rows.value(lobby->ringGames()->sourceRowOf(i));
            if (r && r->tableName() == name)
                return i;
        }
        return -1;
    }
};

// Made with 5 % rake and 30 seconds to act, the host's new table says so in its
// long press (the form sends the second time as a quarter of the first, at least
// 5 seconds: 7); and the 200 the host buys in with are the room's chips on its
// tables, beside the 4,800 left.
TEST_F(DevFiguresRoad, ARoomTablesRakeTimeAndTheChipsOnItAreTheOnesMade)
{
    PRLobbyScreen* lobby = nullptr;
    PRAddRingGame* form = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAddRingGameForm(lobby, form));
    find("tableNameInput")->setProperty("text", QStringLiteral("Dev Rake 1/2"));
    find("smallBlindInput")->setProperty("text", QStringLiteral("1"));
    find("bigBlindInput")->setProperty("text", QStringLiteral("2"));
    const int rake = int(GameCreationRules::RAKE_PERCENT.indexOf(5));
    const int speed = int(GameCreationRules::GAME_SPEED_SECONDS.indexOf(30));
    ASSERT_GE(rake, 0);
    ASSERT_GE(speed, 0);
    form->setProperty("rakePercentageIndex", rake);
    form->setProperty("playerTimeoutSecondsIndex", speed);
    settle();
    form->add();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001" && lobby->tablesNum() == 2; }));
    PopupManager::instance()->removeAllPopUps();

    const int row = rowNamed(lobby, QStringLiteral("Dev Rake 1/2"));
    ASSERT_GE(row, 0);
    lobby->ringGameLongPressed(row);
    auto* detail = popupWhen<RingGameLongPressDialog>([](RingGameLongPressDialog* d) { return d->currentStateVesk() == "loaded"; });
    ASSERT_TRUE(detail);
    EXPECT_DOUBLE_EQ(detail->rakePercentage, 5);
    EXPECT_DOUBLE_EQ(detail->playerTimeoutSeconds, 30);
    EXPECT_DOUBLE_EQ(detail->playerTimeoutSeconds2, 7);
    settle();
    scene.save(QStringLiteral("devserver_figures_1_rake_and_time"));
    PopupManager::instance()->removeAllPopUps();
    settle();

    // At the room's own table with 200 of his 5,000.
    lobby->ringGameTapped(rowNamed(lobby, QStringLiteral("Home Table 1/2")));
    RingGameTableView* table = nullptr;
    ASSERT_TRUE(waitFor([&] {
        table = current<RingGameTableView>();
        return table && table->tableModel() && table->tableModel()->isTableSyncedYet;
    }));
    ASSERT_TRUE(waitFor([&] { return !table->connectingOverlay()->isVisible(); }));
    const std::shared_ptr<TableModel> model = table->tableModel();
    int freeSeat = -1;
    ASSERT_NO_FATAL_FAILURE(tapAFreeSeat(table, freeSeat));
    ASSERT_TRUE(waitFor([] { return newestPopup<RingGameAddChipsDialog>() != nullptr; }));
    QQuickItem* amount = PopupManager::instance()->topPopUp()->property("addInput").value<QQuickItem*>();
    ASSERT_TRUE(amount);
    amount->setProperty("text", QStringLiteral("200"));
    settle();
    scene.click(Scene::child(PopupManager::instance()->topPopUp(), "okButton"));
    ASSERT_TRUE(waitFor([&] { return model->heroSeat == freeSeat; }));

    // Back to the lobby, which the table left open: its Main tab tells both figures.
    for (const ScreenConfigPtr& c : ScreenManager::instance()->screens())
        if (c->tag == lobby->tag())
            ScreenManager::instance()->open(c);
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    lobby->refresh();
    ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == "lobbyGroup"; }));
    ASSERT_TRUE(waitFor([&] { return lobby->chipsTable() == 200; }));
    EXPECT_DOUBLE_EQ(lobby->chipsAvailable(), 4800);
    EXPECT_EQ(find("chipsTableField")->property("value").toString(), QStringLiteral("200"));
    settle();
    scene.save(QStringLiteral("devserver_figures_2_chips_on_tables"));
}

} // namespace
