// A table played on a phone, through the whole client as main() starts it:
// held sideways (640 x 360) the felt takes the height below a slim header, the
// bet panel comes over the felt beside the hero only for his decision and a
// move takes it away, and the chat is a one-line ticker that opens the
// expanded chat; a table in front asks the platform for landscape and the
// lobby lets the phone follow the device again.
#include "ScriptedTableRoadFixture.h"

#include "platform/orientation/ScriptedOrientationBackend.h"
#include "util/LocalizationHelper.h"
#include "view/table/chat/ChatExtraExpandedDialog.h"
#include "view/table/misc/BetPanel.h"

#include <QQuickItem>
#include <QScopeGuard>

using namespace felt;
using namespace felt::test;

namespace {

class TablePhoneRoad : public ScriptedTableRoad {
protected:
    QQuickItem* screenChild(const char* name) const { return Scene::child(ScreenManager::instance()->currentScreen(), name); }
};

TEST_F(TablePhoneRoad, SidewaysTheBetPanelComesOverTheFeltForTheHerosDecisionAndTheChatIsATicker)
{
    scene.resize(PHONE_LANDSCAPE);
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    RingGameTableView* table = openTable(0);
    ASSERT_TRUE(table);
    const qint32 b = table->getTableID();
    QQuickItem* screen = ScreenManager::instance()->currentScreen();

    // The felt takes the whole height below a header of 40 px.
    QQuickItem* header = screenChild("header");
    QQuickItem* felt = screenChild("felt");
    ASSERT_TRUE(header && felt);
    EXPECT_LE(header->height(), 40);
    EXPECT_EQ(sceneRect(felt), QRectF(0, header->height(), 640, 360 - header->height()));
    EXPECT_GE(table->feltTable().scale(), 0.60);

    // Nothing to decide yet: no panel over the felt.
    QQuickItem* panel = screenChild("betPanel");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());

    herosTurn(RING, -1, b);
    QQuickItem* call = nullptr;
    ASSERT_TRUE(waitFor([&] {
        call = Scene::child(panel, "callButton");
        return panel->isVisible() && call && call->isVisible();
    }));
    advance(0.5);
    scene.grab();
    const QRectF feltRect = sceneRect(felt);
    const QRectF hero = heroDrawn(table);
    ASSERT_FALSE(hero.isEmpty());
    for (const char* name : { "foldButton", "callButton", "raiseToButton" }) {
        SCOPED_TRACE(name);
        QQuickItem* button = Scene::child(panel, name);
        ASSERT_TRUE(button && button->isVisible());
        const QRectF r = sceneRect(button);
        EXPECT_TRUE(feltRect.contains(r)) << "over the felt";
        EXPECT_GE(r.top(), feltRect.center().y()) << "in its lower band";
        EXPECT_FALSE(r.intersects(hero)) << "clear of the hero's seat and cards";
        EXPECT_GE(r.width(), 44);
        EXPECT_GE(r.height(), 36);
    }
    QQuickItem* slider = Scene::child(Scene::child(panel, "nlControls"), "betSlider");
    ASSERT_TRUE(slider && slider->isVisible());
    EXPECT_FALSE(sceneRect(slider).intersects(hero)) << "the sizing controls too";
    scene.save(QStringLiteral("table_phone_sideways_heros_turn"));

    // A move sends the call and takes the panel away at once.
    const qsizetype moves = game.messages(Move::c_doMove).size();
    scene.click(call);
    ASSERT_TRUE(waitFor([&] { return game.messages(Move::c_doMove).size() == moves + 1; }));
    EXPECT_EQ(intAt(game.messages(Move::c_doMove).last().payload, 6), GameConstants::move_CALL);
    EXPECT_TRUE(waitFor([&] { return !panel->isVisible(); }));

    // The chat box folds into a ticker of the newest line.
    QQuickItem* chat = screenChild("chatBox");
    ASSERT_TRUE(chat && chat->isVisible());
    const QString line = QStringLiteral("well played, that was a long and very lucky river card for you");
    chatLine(RING, -1, b, QStringLiteral("Alessandrina"), QStringLiteral("good luck everyone"));
    chatLine(RING, -1, b, QStringLiteral("Bartholomews"), line);
    QQuickItem* message = nullptr;
    ASSERT_TRUE(waitFor([&] {
        message = findIn(chat, QStringLiteral("tickerMessage"));
        return message && message->property("text").toString() == line;
    }));
    QQuickItem* nickname = findIn(chat, QStringLiteral("tickerNickname"));
    ASSERT_TRUE(nickname);
    EXPECT_EQ(nickname->property("text").toString(), QStringLiteral("Bartholomews:"));
    const QRectF ticker = sceneRect(chat);
    EXPECT_LE(ticker.height(), 36) << "one line";
    EXPECT_TRUE(feltRect.contains(ticker));
    EXPECT_TRUE(ticker.contains(sceneRect(message).adjusted(0.5, 0.5, -0.5, -0.5))) << "the long line is cut to the ticker";
    for (int seat = 0; seat < SEATS; ++seat) {
        if (QQuickItem* s = lookOf(screen, "seat", table->feltTable().seatAt(seat))) {
            EXPECT_FALSE(ticker.intersects(sceneRect(s))) << "the ticker covers seat " << seat;
        }
    }
    scene.save(QStringLiteral("table_phone_sideways_chat_ticker"));

    // A tap on it opens the expanded chat with the lines.
    scene.click(chat);
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const auto d = PopupManager::instance()->popUpsOfType(QStringLiteral("ChatExtraExpandedDialogView"));
        dialog = d.value(0);
        return dialog != nullptr;
    }));
    auto* expanded = dialog->property("logic").value<ChatExtraExpandedDialog*>();
    ASSERT_TRUE(expanded);
    EXPECT_EQ(expanded->lines().size(), 2);
    EXPECT_TRUE(QRectF(0, 0, 640, 360).contains(sceneRect(dialog)));
    QQuickItem* input = findIn(dialog, QStringLiteral("chatInput"));
    ASSERT_TRUE(input);
    EXPECT_GE(sceneRect(input).width(), 200);
    advance(0.5);
    scene.save(QStringLiteral("table_phone_sideways_chat_expanded"));
    scene.tapCloseOf(dialog);
}

// A phone is asked to turn sideways while a table is in front and to follow
// the device again from the lobby; a tablet is never asked.
TEST_F(TablePhoneRoad, ATableInFrontAsksForLandscapeAndTheLobbyReleasesIt)
{
    using R = OrientationBackend::Request;
    ScriptedOrientationBackend backend;
    OrientationBackend::setInstance(&backend);
    const auto unset = qScopeGuard([] { OrientationBackend::setInstance(nullptr); });

    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    EXPECT_TRUE(backend.requests.isEmpty()) << "the start-up screens follow the device";
    RingGameTableView* first = openTable(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(backend.requests, (QList<R> { R::Landscape }));
    // The device turns: the table stays in front, nothing more is asked.
    scene.resize(PHONE_LANDSCAPE);
    settle();
    RingGameTableView* second = openTable(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(backend.requests, (QList<R> { R::Landscape, R::FollowDevice, R::Landscape }))
        << "the lobby between the two tables follows the device";

    // Back in the lobby the device is followed again, with both tables open behind it.
    openLobby();
    EXPECT_EQ(backend.current, R::FollowDevice);
    // The drawer's row of the first table, by its name, brings it back to the front.
    QObject* drawer = root->property("drawerMenu").value<QObject*>();
    ASSERT_TRUE(drawer && QMetaObject::invokeMethod(drawer, "show"));
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitFor([&] {
        advance(0.1);
        QList<QQuickItem*> rows;
        collectVisible(root, QStringLiteral("tableRow"), rows);
        for (QQuickItem* r : rows)
            if (findIn(r, QStringLiteral("tableName"))->property("text").toString() == tableName(0))
                row = r;
        return row && drawer->property("slide").toDouble() >= 1;
    }));
    tapItem(row);
    ASSERT_TRUE(waitFor([&] { advance(0.1); return current<RingGameTableView>() == first && !drawer->property("visible").toBool(); }));
    EXPECT_EQ(backend.current, R::Landscape);

    // Leaving both tables ends in the lobby, which follows the device.
    for (int left = 0; left < 2; ++left) {
        RingGameTableView* shown = current<RingGameTableView>();
        ASSERT_TRUE(shown);
        tapItem(Scene::child(ScreenManager::instance()->currentScreen(), "closeButton"));
        ASSERT_TRUE(waitFor([] { return PopupManager::instance()->topPopUp() != nullptr; }));
        tapItem(buttonIn(PopupManager::instance()->topPopUp(), Loc(QStringLiteral("Yes"))));
        ASSERT_TRUE(waitFor([&] { return current<RingGameTableView>() != shown; }));
    }
    ASSERT_TRUE(waitFor([&] { return ScreenManager::instance()->tableCount() == 0; }));
    EXPECT_EQ(backend.current, R::FollowDevice);

    // On a tablet a table asks for nothing.
    const qsizetype asked = backend.requests.size();
    scene.resize(TABLET_LANDSCAPE);
    ASSERT_TRUE(openTable(2));
    EXPECT_EQ(backend.requests.size(), asked);
}

// In Arabic the screen reads right to left: the hero's bet panel, mirrored,
// keeps every control on the stage, on a phone either way up and on a tablet.
TEST_F(TablePhoneRoad, InArabicTheHerosBetPanelStaysOnTheStage)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    LocalizationHelper::setLanguage(QStringLiteral("Arabic"));
    const auto english = qScopeGuard([] { LocalizationHelper::setLanguage(QStringLiteral("English")); });
    RingGameTableView* table = openTable(0);
    ASSERT_TRUE(table);
    herosTurn(RING, -1, table->getTableID());
    ASSERT_TRUE(waitFor([&] { return table->betPanel()->showBetControls(); }));
    for (const QSize size : { PHONE_PORTRAIT, PHONE_LANDSCAPE, TABLET_LANDSCAPE }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        scene.resize(size);
        advance(0.3);
        scene.grab();
        QQuickItem* panel = screenChild("betPanel");
        QQuickItem* nl = Scene::child(panel, "nlControls");
        ASSERT_TRUE(panel && panel->isVisible() && nl && nl->isVisible());
        const QRectF stage(QPointF(0, 0), QSizeF(size));
        QList<QPair<const char*, QQuickItem*>> controls;
        for (const char* name : { "foldButton", "callButton", "raiseToButton" })
            controls.append({ name, Scene::child(panel, name) });
        for (const char* name : { "halfPotButton", "potButton", "minusButton", "plusButton", "betSlider" })
            controls.append({ name, Scene::child(nl, name) });
        for (int i = 0; i < controls.size(); ++i) {
            ASSERT_TRUE(controls[i].second) << controls[i].first;
            const QRectF r = sceneRect(controls[i].second);
            EXPECT_TRUE(stage.contains(r)) << controls[i].first << " at " << r.x() << "," << r.y() << " " << r.width();
            for (int j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(r.intersects(sceneRect(controls[j].second)))
                    << controls[i].first << " over " << controls[j].first;
        }
        scene.save(QStringLiteral("table_arabic_heros_turn_%1x%2").arg(size.width()).arg(size.height()));
    }
}

} // namespace
