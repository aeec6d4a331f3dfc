#pragma once

// The whole client against a dev game server on loopback, as scripts/run puts
// them together: the ground of the dev server's road tests.
#include "AppRoadFixture.h"

#include "support/DevGameServer.h"

#include "PHPConstants.h"
#include "models/LocalPlayer.h"
#include "platform/FrameClock.h"
#include "sound/SoundManager.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/dialogs/create/PRAddRingGame.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"
#include "view/privateRoom/prView/PRsLeaguesScreen.h"
#include "view/table/RingGameTableView.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"

#include <algorithm>
#include <functional>

namespace felt::test {

class DevServerRoad : public AppRoadTest {
protected:
    void SetUp() override
    {
        AppRoadTest::SetUp();
        // The dev server plays at test speed (its players act within 5 ms, the
        // next hand comes 400 ms after one ends), faster than the table's own
        // animations: the client's clock goes as fast, in frames the test makes.
        useManualClock();
        SoundManager::isPlaySound = false;
        game.setQuiet(!qEnvironmentVariableIsSet("FELT_DEV_TRACE"));
        game.setTrace(qEnvironmentVariableIsSet("FELT_DEV_TRACE"));
        ASSERT_TRUE(game.listen());
        listOneServer(1, "Dev 1", game.port());
        showRoot();
    }
    // Frames of 1/60 s once logged in, so the table's animations run while the
    // network is waited for, and a fresh location now and then so the fix never ages out.
    void waitTurn() override
    {
        FrameClock::instance()->advance(m_frames ? 1.0 / 60 : 0);
        if (m_frames && FrameClock::instance()->time() - m_lastFix > 10) {
            m_lastFix = FrameClock::instance()->time();
            location.sendFix(48.85, 2.35);
        }
        scene.settle();
    }
    bool m_frames = false;
    double m_lastFix = 0;
    void startAndLogIn()
    {
        ASSERT_NO_FATAL_FAILURE(startToHome(false));
        ASSERT_NO_FATAL_FAILURE(logInFromHome(account.user, account.password));
        ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
        advance(0.2);
        PopupManager::instance()->removeAllPopUps();
        m_frames = true;
        m_lastFix = FrameClock::instance()->time();
    }

    // Home's private rooms button, and the three rooms of the dev account listed.
    void openRoomsList(PRsLeaguesScreen*& rooms)
    {
        scene.click(find("privateRoomsButton"));
        ASSERT_TRUE(waitFor([&] { return tag() == "PRsLeaguesScreen"; }));
        rooms = current<PRsLeaguesScreen>();
        ASSERT_TRUE(rooms);
        ASSERT_TRUE(waitFor([&] { return rooms->roomsNum() == 3; }));
    }
    // Logged in, from the rooms list into the room or the league the dev account hosts.
    void openHostedRoom(PRLobbyScreen*& lobby) { enterFromTheRoomsList(lobby, 0, "PRLobbyScreen: 2|1001"); }
    void openHostedLeague(PRLobbyScreen*& lobby) { enterFromTheRoomsList(lobby, 2, "LeagueLobbyScreen: 3|1004"); }
    // The hosted room's lobby with its one table, and its Host tab's new ring game form.
    void openAddRingGameForm(PRLobbyScreen*& lobby, PRAddRingGame*& form)
    {
        ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
        ASSERT_TRUE(waitFor([&] { return lobby->tablesNum() == 1; }));
        lobby->runTool(QStringLiteral("host_addRingGame"));
        ASSERT_TRUE(waitFor([&] { return tag() == "PRAddRingGame 2 1001"; }));
        form = current<PRAddRingGame>();
        ASSERT_TRUE(form && waitFor([&] { return form->currentStateVesk() == "scrollerCon"; }));
    }
    // The join button of the table's first free seat, tapped: that seat.
    void tapAFreeSeat(RingGameTableView* table, int& freeSeat)
    {
        const std::shared_ptr<TableModel> model = table->tableModel();
        freeSeat = -1;
        for (int seat = 0; seat < model->maxTablePlayers && freeSeat < 0; ++seat)
            if (!model->seatAt(seat)->isPlayerSeatedHere)
                freeSeat = seat;
        ASSERT_GE(freeSeat, 0);
        QQuickItem* join = nullptr;
        ASSERT_TRUE(waitFor([&] { return (join = joinIn(scene.window->contentItem(), table->feltTable().seatAt(freeSeat))); }));
        scene.click(join);
    }
    void enterFromTheRoomsList(PRLobbyScreen*& lobby, int row, const char* lobbyTag)
    {
        ASSERT_NO_FATAL_FAILURE(startAndLogIn());
        PRsLeaguesScreen* rooms = nullptr;
        ASSERT_NO_FATAL_FAILURE(openRoomsList(rooms));
        rooms->rowTapped(row);
        ASSERT_TRUE(waitFor([&] { return tag() == QLatin1String(lobbyTag); }));
        lobby = current<PRLobbyScreen>();
        ASSERT_TRUE(lobby);
    }

    // Taps a control of the shown screen (or of a popup) as a person would:
    // scrolled into its list's view first, after a frame has laid it out.
    void tapNamed(const QString& name, QQuickItem* in = nullptr)
    {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(waitFor([&] {
            return (item = visibleIn(in ? in : ScreenManager::instance()->currentScreen(), name)) != nullptr;
        })) << name.toStdString();
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            QQuickItem* content = p->property("contentItem").value<QQuickItem*>();
            if (!content || !p->property("contentY").isValid())
                continue;
            const double bottom = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
            p->setProperty("contentY", std::clamp(item->mapToItem(content, QPointF(0, 0)).y() - 20, 0.0, bottom));
            break;
        }
        scene.window->grabWindow();
        scene.click(item);
    }

    // The newest popup of that logic, once the logic says it is ready; its view in `view`.
    template <class Logic>
    Logic* popupWhen(const std::function<bool(Logic*)>& ready, QQuickItem** view = nullptr)
    {
        Logic* logic = nullptr;
        EXPECT_TRUE(waitFor([&] { return (logic = newestPopup<Logic>()) && ready(logic); })) << Logic::staticMetaObject.className();
        if (view) {
            *view = nullptr;
            for (QQuickItem* p : PopupManager::instance()->popUps())
                if (logic && logicOf<Logic>(p) == logic)
                    *view = p;
        }
        return logic;
    }

    static DevAccount makeAccount()
    {
        DevAccount a;
        a.user = QStringLiteral("anna");
        a.password = QStringLiteral("secret");
        a.nickname = QStringLiteral("Anna");
        return a;
    }

    DevAccount account = makeAccount();
    DevGameServer game { 1, account, PHPConstants::VERSION, 500, DevPacing { 5, 5, 400, 30 } };
};

} // namespace felt::test
