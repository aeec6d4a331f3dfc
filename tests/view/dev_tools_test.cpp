// The run's caches, the developer screens of a developer build through the
// real screen manager, and their absence from every other build.
#include "TableRoadFixture.h"
#include "ThreadedLoopChild.h"

#include "events/responses/MiniStatsResponse.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/services/BuildInfo.h"
#include "view/helpers/services/DataService.h"
#include "view/helpers/services/SaveProgressService.h"
#include "view/lobby/LobbyScreen.h"

#if FELT_DEV_TOOLS_BUILT
#include "view/_TEST/DebugLocalization.h"
#include "view/_TEST/DebugScreen.h"
#include "view/_TEST/DevScreenLogic.h"
#include "view/_TEST/TEST_DataService.h"
#include "view/_TEST/TableBenches.h"
#include "view/privateRoom/finished/PRsLeaguesFinishedScreen.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "view/table/chips/Chips.h"
#include "view/table/PokerTableContainer.h"
#include "platform/photo/PhotoSource.h"
#include "view/helpers/imageSelector/CameraImageSelector.h"
#include "view/helpers/imageSelector/ImageSelectRoundPortion.h"
#include "view/table/misc/BetPanel.h"
#include "view/table/misc/BetPanelNLControls.h"
#include "view/table/seat/Seat.h"
#endif

#include <QQmlEngine>

#include <cmath>
#include <limits>
#include <QBuffer>
#include <QSignalSpy>

using namespace felt;
using namespace felt::test;

namespace {

// A form of one control of every kind the service saves (the controls library's
// and the theme's own field and check box), plus a slider it doesn't.
const char* kForm = R"(
Item {
    property alias text: t
    property alias check: c
    property alias list: l
    property alias stepper: s
    property alias picker: p
    property alias slider: sl
    property alias themeText: ft
    property alias themeCheck: fc
    property alias service: service
    TextField { id: t; objectName: "t" }
    CheckBox { id: c; objectName: "c" }
    FormattedTextInput { id: ft; objectName: "ft" }
    FormattedCheck { id: fc; objectName: "fc" }
    ListView { id: l; objectName: "l"; model: 5; height: 100; delegate: Item { height: 10 } }
    SpinBox { id: s; objectName: "s"; to: 100 }
    ComboBox { id: p; objectName: "p"; model: ["a", "b", "c"] }
    Slider { id: sl; objectName: "sl" }
    SaveProgressService { id: service; uniqueTag: "form"; inputs: [t, c, l, s, p, sl, ft, fc] }
}
)";

// The form hands out its controls as alias properties, and an alias to an id reaches C++ as an
// object pointer inside a QVariant. A name the form doesn't declare gives an invalid variant and
// so a null pointer, which the callers dereference at once. A new name used here therefore needs
// its alias in kForm first.
QObject* child(QQuickItem* form, const char* name) { return form->property(name).value<QObject*>(); }

// Records are kept per tag outside any form, and the forms made here all carry the tag "form".
// Without the clearing, a record left by one test would be there for the next. It is cleared on
// both sides, so neither an earlier suite nor a later one shares a record with these tests.
class SaveProgressTest : public ::testing::Test {
protected:
    void SetUp() override { SaveProgressService::clearAll(); }
    void TearDown() override { SaveProgressService::clearAll(); }
    // Each call builds a separate form from the same text, so two of them have the same tag and
    // the same control names and meet in one record. The tests delete the forms they get.
    QQuickItem* form() { return scene.make(QString::fromLatin1(kForm)); }
    static SaveProgressService* service(QQuickItem* f) { return qobject_cast<SaveProgressService*>(child(f, "service")); }
    // A fixture's members are destroyed after TearDown(), so the records are cleared while the
    // scene still exists.
    Scene scene;
};

} // namespace

// The values set on the first form all differ from what a new control holds (empty, false, 0), so
// a restored value can't be mistaken for a default. The slider is set to 0.75 for the same reason:
// finding 0.0 on the second form shows that it was really left out.
TEST_F(SaveProgressTest, AFormBuiltAgainComesBackFilledInExceptKindsNotSaved)
{
    QQuickItem* first = form();
    child(first, "text")->setProperty("text", QStringLiteral("Sunday Million"));
    child(first, "check")->setProperty("checked", true);
    child(first, "list")->setProperty("currentIndex", 3);
    child(first, "stepper")->setProperty("value", 42);
    child(first, "picker")->setProperty("currentIndex", 2);
    child(first, "slider")->setProperty("value", 0.75);
    child(first, "themeText")->setProperty("text", QStringLiteral("Deep stack"));
    child(first, "themeCheck")->setProperty("checked", true);
    service(first)->save();
    // The first form is gone before the second is made, so only the service's record can carry the
    // values across.
    delete first;

    QQuickItem* again = form();
    service(again)->load();
    EXPECT_EQ(child(again, "text")->property("text").toString(), QStringLiteral("Sunday Million"));
    EXPECT_TRUE(child(again, "check")->property("checked").toBool());
    EXPECT_EQ(child(again, "list")->property("currentIndex").toInt(), 3);
    EXPECT_EQ(child(again, "stepper")->property("value").toInt(), 42);
    EXPECT_EQ(child(again, "picker")->property("currentIndex").toInt(), 2);
    EXPECT_EQ(child(again, "themeText")->property("text").toString(), QStringLiteral("Deep stack"));
    EXPECT_TRUE(child(again, "themeCheck")->property("checked").toBool());
    // A slider is not a kind the service keeps.
    EXPECT_DOUBLE_EQ(child(again, "slider")->property("value").toDouble(), 0.0);
    delete again;
}

// The first form saves an empty text, false and 0. The second is then filled with "typed", true
// and 9, so load() has something to overwrite. A load that skipped empty or false values as if
// they were missing would leave those three standing and fail here.
TEST_F(SaveProgressTest, FalseZeroAndEmptyAreRestoredAsValues)
{
    QQuickItem* first = form();
    service(first)->save(); // all at their empty defaults
    QQuickItem* second = form();
    child(second, "text")->setProperty("text", QStringLiteral("typed"));
    child(second, "check")->setProperty("checked", true);
    child(second, "stepper")->setProperty("value", 9);
    service(second)->load();
    EXPECT_EQ(child(second, "text")->property("text").toString(), QString());
    EXPECT_FALSE(child(second, "check")->property("checked").toBool());
    EXPECT_EQ(child(second, "stepper")->property("value").toInt(), 0);
    delete first;
    delete second;
}

TEST_F(SaveProgressTest, DestroyForgetsTheRecordAndStopsThatInstanceSaving)
{
    QQuickItem* f = form();
    child(f, "text")->setProperty("text", QStringLiteral("kept?"));
    service(f)->save();
    ASSERT_TRUE(SaveProgressService::hasRecord(QStringLiteral("form")));
    // destroy() has two effects: it removes the record and it marks this instance. Without the
    // mark, the save() below would write the record back, because the text field still holds
    // "kept?".
    service(f)->destroy();
    EXPECT_FALSE(SaveProgressService::hasRecord(QStringLiteral("form")));
    EXPECT_TRUE(service(f)->isDestroyed());
    service(f)->save();
    EXPECT_FALSE(SaveProgressService::hasRecord(QStringLiteral("form")));

    // A new form of the same tag saves again.
    QQuickItem* next = form();
    child(next, "text")->setProperty("text", QStringLiteral("new"));
    service(next)->save();
    // The mark belongs to the instance and not to the tag: f is still alive and destroyed here,
    // yet the other form's save creates the record anew. The key "t" is the control's name in
    // kForm, so renaming it there means changing it here.
    EXPECT_EQ(SaveProgressService::record(QStringLiteral("form")).value(QStringLiteral("t")).toString(), QStringLiteral("new"));
    delete f;
    delete next;
}

TEST_F(SaveProgressTest, TwoFormsOfOneTagShareTheRecordAndTheLastSaveWins)
{
    QQuickItem* a = form();
    QQuickItem* b = form();
    child(a, "text")->setProperty("text", QStringLiteral("from a"));
    child(b, "text")->setProperty("text", QStringLiteral("from b"));
    service(b)->save();
    // The saves run in the opposite order to the creation of the forms. The result "from a" can
    // then come only from the order of saving, not from which form was made last.
    service(a)->save();
    EXPECT_EQ(SaveProgressService::record(QStringLiteral("form")).value(QStringLiteral("t")).toString(), QStringLiteral("from a"));
    delete a;
    delete b;
}

TEST_F(SaveProgressTest, WithoutATagNothingIsSavedOrLoaded)
{
    QQuickItem* f = form();
    // The form starts with the tag "form" from its QML and loses it here. The check looks under
    // that old tag to show that none of the three calls fell back on it, and isDestroyed() stays
    // false because a destroy() without a tag doesn't mark the instance.
    service(f)->setUniqueTag(QString());
    service(f)->save();
    service(f)->load();
    service(f)->destroy();
    EXPECT_FALSE(SaveProgressService::hasRecord(QStringLiteral("form")));
    EXPECT_FALSE(service(f)->isDestroyed());
    delete f;
}

// The service is static and this test has no fixture, so it empties the store itself before it
// starts. Otherwise the first load, which expects null, could find an entry from another test in
// the same process.
TEST(DataServiceTest, KeepsOneObjectPerKeyUntilDestroyed)
{
    DataService::clearAll();
    auto stats = std::make_shared<MiniStatsResponse>();
    stats->nickname = QStringLiteral("alice");
    EXPECT_EQ(DataService::load<MiniStatsResponse>(QStringLiteral("MINI_STATS")), nullptr);
    DataService::save(QStringLiteral("MINI_STATS"), stats);
    // Comparing two shared pointers compares addresses, so this shows that the very object saved
    // comes back, not a copy with the same nickname.
    EXPECT_EQ(DataService::load<MiniStatsResponse>(QStringLiteral("MINI_STATS")), stats);
    auto newer = std::make_shared<MiniStatsResponse>();
    // Saving under a key already in use replaces the entry. The load below must give the newer
    // object, and stats stays alive only through the pointers still held elsewhere, such as the
    // local one.
    DataService::save(QStringLiteral("MINI_STATS"), newer);
    EXPECT_EQ(DataService::load<MiniStatsResponse>(QStringLiteral("MINI_STATS")), newer);
    // A null key stores and finds nothing.
    DataService::save(QString(), stats);
    EXPECT_EQ(DataService::load<MiniStatsResponse>(QString()), nullptr);
    // No value is checked for this call; it is enough that destroying a null key returns normally.
    DataService::destroy(QString());
    DataService::destroy(QStringLiteral("MINI_STATS"));
    EXPECT_EQ(DataService::load<MiniStatsResponse>(QStringLiteral("MINI_STATS")), nullptr);
}

#if FELT_DEV_TOOLS_BUILT

namespace {

// The developer screens on the real screen manager and pop-up layer, logged in over loopback.
class DevScreensTest : public TableRoadTest {
protected:
    // Both caches belong to the process and not to a screen, so an entry from an earlier test
    // would change what a screen does on opening. A cached MINI_STATS, for example, would make
    // TEST_DataService use its copy, and the request the test waits for would not be sent.
    void SetUp() override
    {
        TableRoadTest::SetUp();
        DataService::clearAll();
        SaveProgressService::clearAll();
    }
    // childItems() returns its own list, so deleting a child doesn't disturb the loop. The stage
    // is kept, and so is an item without a "logic" object, since the missing property reads as
    // null. The views go before the base class takes down what it set up.
    void TearDown() override
    {
        // Views placed on the root are not the screen manager's.
        for (QQuickItem* c : scene.window->contentItem()->childItems())
            if (c != scene.stage && c->property("logic").value<QObject*>())
                delete c;
        TableRoadTest::TearDown();
    }
    // Looks only at the direct children of the window's content item and returns the first match,
    // or null. Tests use the null to see that a view has closed, and after a close they run some
    // frames before asking.
    QQuickItem* onRoot(const QString& objectName) const
    {
        for (QQuickItem* c : scene.window->contentItem()->childItems())
            if (c->objectName() == objectName)
                return c;
        return nullptr;
    }
    // Taking a picture also lets time pass, since it settles first; adding or removing a shot
    // changes how far animations and replies have come for the checks after it. The result of
    // save() isn't looked at, so a picture that can't be written doesn't fail the test.
    void shot(const QString& name)
    {
        settleFor(30, 0.5);
        const QImage img = scene.grab();
        img.save(QDir::temp().filePath(name + QStringLiteral(".png")));
    }
    // A failed ASSERT in a helper returns from the helper only. The calling test is marked as
    // failed but goes on with its next line, so a later failure may be just the result of this
    // one.
    void openDebug()
    {
        DebugScreen::open();
        settleFor(30);
        ASSERT_EQ(sm->currentTag(), QStringLiteral("DebugScreen"));
    }
    void clickNamed(const QString& name)
    {
        QQuickItem* b = find(name);
        ASSERT_TRUE(b) << name.toStdString();
        // The panel scrolls: bring the control into view first.
        if (auto* flick = find(QStringLiteral("testLayout"))) {
            // The position is measured against the panel's visible area, so it changes with
            // scrolling. With contentY at 100, a panel 600 high and a button whose top is at 650,
            // contentY becomes 100 + 650 - 20 = 730 and the button ends 20 below the top edge. A
            // button above the view has a negative position, which scrolls back, and the result is
            // kept at 0 or more. The frames run afterwards let the new position take effect before
            // the click.
            const QPointF at = b->mapToItem(flick, QPointF(0, 0));
            if (at.y() < 0 || at.y() + b->height() > flick->height())
                flick->setProperty("contentY", std::max(0.0, flick->property("contentY").toReal() + at.y() - 20));
            settleFor(10);
        }
        scene.click(b);
        settleFor(30);
    }
};

} // namespace

TEST_F(DevScreensTest, TheSevenKeyboardButtonsOpenTheirScreensInOrderInThePublicLobbyGroup)
{
    LocalPlayer::isLoggedIn = false; // every member opens while logged out
    // The index in this list is also the number in the button's name, so the order of the entries
    // is part of the test. Index 3, for example, ties keyboardButton3 to the declarations screen,
    // which the field error test below opens by the same name.
    const QStringList expected = { "TEST_KeyboardIssue_Dry", "TEST_KeyboardIssue_DryScrolling",
        "TEST_KeyboardIssue_DryScrollingExplicitWidth", "TEST_KeyboardIssue_DryScrollingDeclarations",
        "TEST_KeyboardIssue_DryAnchor", "TEST_KeyboardIssue_DryScrollingExplicitWidth999",
        "TEST_KeyboardIssue_DryAnchorScrolling" };
    openDebug();
    shot(QStringLiteral("dev_debug_screen"));
    for (int i = 0; i < expected.size(); ++i) {
        clickNamed(QStringLiteral("keyboardButton%1").arg(i));
        EXPECT_EQ(sm->currentTag(), expected[i]) << i;
        if (i == 3)
            shot(QStringLiteral("dev_keyboard_declarations"));
        // Starts as false in each round and is set only when the tag is found, so a screen missing
        // from the manager's list fails just as one in another group does.
        bool inLobbyGroup = false;
        for (const auto& c : sm->screens())
            if (c->tag == expected[i])
                inLobbyGroup = c->groupName == QStringLiteral("PUBLIC_LOBBY");
        EXPECT_TRUE(inLobbyGroup) << i;
        // Closing shows the newest public-lobby screen, else home: never the developer screen.
        if (auto* logic = qobject_cast<DevScreenLogic*>(ScreenManager::logicOf(sm->currentScreen())))
            logic->close();
        settleFor(30);
        // Home is expected in each round, which also shows that the screen just closed has left
        // the public-lobby group. If it stayed, it would be the newest screen there and would be
        // shown instead.
        EXPECT_EQ(sm->currentTag(), QStringLiteral("HomeScreen")) << i;
        // Closing went home, so the panel with the buttons has to be opened again for the next
        // round. This comes after the tag check, which would otherwise see the developer screen.
        DebugScreen::open();
        settleFor(30);
    }
}

TEST_F(DevScreensTest, RequiredFieldAndRangeErrorsFollowTheTyping)
{
    openDebug();
    clickNamed(QStringLiteral("keyboardButton3"));
    QQuickItem* text1 = find(QStringLiteral("textInput1"));
    QQuickItem* num1 = find(QStringLiteral("numInput1")); // range 1..100
    ASSERT_TRUE(text1 && num1);
    // A new field is already empty, so setting it to empty again would be no change and nothing
    // would react. Setting "a" first makes the second assignment a real change, as if the user had
    // deleted the text.
    text1->setProperty("text", QStringLiteral("a"));
    text1->setProperty("text", QString());
    EXPECT_FALSE(text1->property("errorString").toString().isEmpty());
    text1->setProperty("text", QStringLiteral("b"));
    EXPECT_TRUE(text1->property("errorString").toString().isEmpty());
    // 500 lies above the range's upper end of 100 and must raise an error; 50 lies inside it and
    // must clear that error again, without any step between the two.
    num1->setProperty("text", QStringLiteral("500"));
    EXPECT_FALSE(num1->property("errorString").toString().isEmpty());
    num1->setProperty("text", QStringLiteral("50"));
    EXPECT_TRUE(num1->property("errorString").toString().isEmpty());
}

// One click has two results, and they are checked apart: the screen manager is back at home, and
// the pop-up layer, which is separate from the screens, holds the alert on top.
TEST_F(DevScreensTest, CloseIconAlertsClickAndClosesTheDeveloperScreen)
{
    openDebug();
    clickNamed(QStringLiteral("closeIcon"));
    EXPECT_EQ(sm->currentTag(), QStringLiteral("HomeScreen"));
    QQuickItem* alert = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->property("title").toString(), QStringLiteral("click"));
}

TEST_F(DevScreensTest, DataServiceAsksTheServerOnceThenServesTheCachedCopy)
{
    openDebug();
    clickNamed(QStringLiteral("testDataServiceButton_triggeredHandler"));
    // This view is placed on the window's root and not opened through the screen manager, so
    // currentTag() can't tell whether it is there. onRoot() finds it by its object name.
    QQuickItem* view = onRoot(QStringLiteral("TEST_DataService"));
    ASSERT_TRUE(view);
    auto* logic = qobject_cast<TEST_DataService*>(ScreenManager::logicOf(view));
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->sourceMessage(), QStringLiteral("Using GS call."));
    // The answer is sent by the test itself further down, so the view can't have finished loading
    // yet.
    EXPECT_TRUE(logic->loading());
    ASSERT_TRUE(server.waitForMessage(Move::c_miniStats));
    EXPECT_EQ(server.messages(Move::c_miniStats).size(), 1);
    // The values go out in the order in which the response is read. The first amount arrives as
    // chips() and the first text as nickname(), as the checks below show; the other fields have to
    // be present but aren't compared.
    send(PayloadBuilder(Move::s_miniStats).money(1234.5).money(20).str(QStringLiteral("alice")).str(QString()).money(0).money(0));
    ASSERT_TRUE(waitFor([&] { return !logic->loading(); }));
    EXPECT_EQ(logic->nickname(), QStringLiteral("alice"));
    EXPECT_DOUBLE_EQ(logic->chips(), 1234.5);
    shot(QStringLiteral("dev_data_service"));
    scene.click(findIn(view, QStringLiteral("closeButton")));
    settleFor(30);
    EXPECT_FALSE(onRoot(QStringLiteral("TEST_DataService")));

    // Opened again: the cache, at once, and nothing sent.
    DevTools::placeOnRoot(QStringLiteral("TEST_DataServiceView"));
    settleFor(30);
    view = onRoot(QStringLiteral("TEST_DataService"));
    ASSERT_TRUE(view);
    logic = qobject_cast<TEST_DataService*>(ScreenManager::logicOf(view));
    EXPECT_EQ(logic->sourceMessage(), QStringLiteral("Using cached copy."));
    EXPECT_EQ(logic->nickname(), QStringLiteral("alice"));
    EXPECT_FALSE(logic->loading());
    // A request sent by mistake would need a moment to reach the server. Counting at once could
    // pass before it got there, so the test waits first. The count covers the whole test, which is
    // why 1 means the first opening's request and no other.
    QTest::qWait(50);
    EXPECT_EQ(server.messages(Move::c_miniStats).size(), 1);

    // After the destroy button the next opening asks again.
    logic->destroyProgressButton();
    logic->close();
    settleFor(30);
    DevTools::placeOnRoot(QStringLiteral("TEST_DataServiceView"));
    settleFor(30);
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_miniStats).size() == 2; }));
}

TEST_F(DevScreensTest, SaveProgressFormKeepsItsValuesAcrossCloseAndOpen)
{
    DevTools::placeOnRoot(QStringLiteral("TEST_SaveProgressServiceView"));
    settleFor(30);
    QQuickItem* view = onRoot(QStringLiteral("TEST_SaveProgressService"));
    ASSERT_TRUE(view);
    findIn(view, QStringLiteral("tourneyNameInput"))->setProperty("text", QStringLiteral("Friday Freeroll"));
    findIn(view, QStringLiteral("checkInput"))->setProperty("checked", true);
    scene.click(findIn(view, QStringLiteral("closeButton")));
    settleFor(30);
    // onRoot() returns the first match, so an old view still present would be found below and
    // would pass the test with its own values. Its absence has to be certain before the next one
    // is placed. Nothing in the test calls save() or load(): the view does both in the course of
    // closing and opening.
    ASSERT_FALSE(onRoot(QStringLiteral("TEST_SaveProgressService")));

    DevTools::placeOnRoot(QStringLiteral("TEST_SaveProgressServiceView"));
    settleFor(30);
    view = onRoot(QStringLiteral("TEST_SaveProgressService"));
    ASSERT_TRUE(view);
    EXPECT_EQ(findIn(view, QStringLiteral("tourneyNameInput"))->property("text").toString(), QStringLiteral("Friday Freeroll"));
    EXPECT_TRUE(findIn(view, QStringLiteral("checkInput"))->property("checked").toBool());

    // Destroyed: the values stay on screen but aren't saved; the next form shows its defaults.
    scene.click(findIn(view, QStringLiteral("destroyProgressButton")));
    EXPECT_FALSE(SaveProgressService::hasRecord(QStringLiteral("TEST_SaveProgressService")));
    scene.click(findIn(view, QStringLiteral("closeButton")));
    settleFor(30);
    DevTools::placeOnRoot(QStringLiteral("TEST_SaveProgressServiceView"));
    settleFor(30);
    view = onRoot(QStringLiteral("TEST_SaveProgressService"));
    ASSERT_TRUE(view);
    // The old view still showed "Friday Freeroll" when it closed. An empty field here means that
    // closing it after the destroy button wrote no new record.
    EXPECT_EQ(findIn(view, QStringLiteral("tourneyNameInput"))->property("text").toString(), QString());
}

TEST_F(DevScreensTest, LanguageDiagnosticsListsEveryLanguagesCancelAndRestoresTheLanguage)
{
    // The language is shared by the whole process, so the test sets its starting point itself.
    // Both the restoring checked below and the screen's later labels are measured against it.
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    openDebug();
    clickNamed(QStringLiteral("debugLocalizationButton_triggeredHandler"));
    ASSERT_EQ(sm->currentTag(), QStringLiteral("DebugLocalization"));
    auto* loc = qobject_cast<DebugLocalization*>(ScreenManager::logicOf(sm->currentScreen()));
    ASSERT_TRUE(loc);
    // The list isn't complete as soon as the screen opens, so the test waits until it has one
    // entry for each of the 15 languages. Only then do first() and last() stand for the ends of
    // the list.
    ASSERT_TRUE(waitFor([&] { return loc->cancelLabels().size() == 15; }));
    EXPECT_EQ(loc->cancelLabels().first(), QStringLiteral("English: Cancel"));
    EXPECT_TRUE(loc->cancelLabels().last().startsWith(QStringLiteral("Vietnamese: ")));
    EXPECT_GT(loc->fontsSurveyed(), 0);
    // Found in English, left in English.
    EXPECT_EQ(LocalizationHelper::language(), QStringLiteral("English"));
    shot(QStringLiteral("dev_localization"));
    // The picker switches the application's language at once.
    loc->picker_changeHandler(1); // Arabic
    EXPECT_EQ(LocalizationHelper::language(), QStringLiteral("Arabic"));
    // Loc() is evaluated here, while Arabic is active, so the screen's text must have followed the
    // switch to match it.
    EXPECT_EQ(loc->initVariable(), Loc(QStringLiteral("Cancel")));
    // The language would outlive this test, so it is put back before the screen is left.
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    // Back opens the public lobby and keeps this screen.
    loc->onBackButton();
    settleFor(30);
    EXPECT_EQ(sm->currentTag(), LobbyScreen::getTag());
    // The tag alone shows which screen is in front. This search shows that the diagnostics screen
    // is still held by the manager behind the lobby instead of having been closed.
    bool kept = false;
    for (const auto& c : sm->screens())
        kept = kept || c->tag == QStringLiteral("DebugLocalization");
    EXPECT_TRUE(kept);
}

TEST_F(DevScreensTest, EveryListedOperationOpensSomethingAndEveryRootViewCloses)
{
    // A row is judged in one of three ways. With onRoot set, the view is looked up by object name
    // and must also close. Otherwise a tag that isn't empty must be the current screen. With an
    // empty tag it is enough that the developer screen is no longer the current one.
    struct Case {
        const char* operation;
        const char* shownTag; // a screen manager tag, or the objectName of a view placed on the root
        bool onRoot;
    };
    const Case cases[] = {
        { "SimplePanelScreen_triggeredHandler", "SimplePanelScreen", true },
        { "testValidationButton_triggeredHandler", "TEST_Validation", true },
        { "testLoadingButton_triggeredHandler", "TEST_Loading", true },
        { "testIconsButton_triggeredHandler", "TEST_Icons", true },
        { "testDialogButton_triggeredHandler", "TEST_Dialog", true },
        { "testPopupButton_triggeredHandler", "TEST_Popups", true },
        { "testStackScreenNavigatorButton_triggeredHandler", "TEST_StackScreenNavigator", true },
        { "testSaveProgressButton_triggeredHandler", "TEST_SaveProgressService", true },
        { "betPanelTestButton_triggeredHandler", "TEST_BetPanel", true },
        { "seatPanelTestButton_triggeredHandler", "TEST_SeatTest", true },
        { "chipTestButton_triggeredHandler", "TEST_ChipTest", true },
        { "tableTest2Button_triggeredHandler", "TEST_PokerTableContainer", true },
        { "avatarTestButton_triggeredHandler", "TEST_Avatar", true },
        { "testTableChatButton_triggeredHandler", "TEST_TableChat", false },
        { "HandHistoryForPeriodDialog_PanelScreen_triggeredHandler", "", false },
        { "homeScreenButton_triggeredHandler", "HomeScreen", false },
    };
    for (const Case& c : cases) {
        // The panel is opened again in each round because the operation before may have left
        // another screen in front. Views on the root are closed at the end of their round, so they
        // don't pile up over the panel the next click has to reach.
        openDebug();
        clickNamed(QString::fromLatin1(c.operation));
        if (c.onRoot) {
            QQuickItem* view = onRoot(QString::fromLatin1(c.shownTag));
            ASSERT_TRUE(view) << c.operation;
            shot(QStringLiteral("dev_") + QString::fromLatin1(c.shownTag));
            // The views on the root have different logic classes but share this base, so one
            // close() serves all the rows. A view whose logic doesn't derive from it fails the
            // next check.
            auto* logic = qobject_cast<DevScreenLogic*>(ScreenManager::logicOf(view));
            ASSERT_TRUE(logic) << c.operation;
            logic->close();
            settleFor(30);
            EXPECT_FALSE(onRoot(QString::fromLatin1(c.shownTag))) << c.operation;
        } else if (*c.shownTag) {
            EXPECT_EQ(sm->currentTag(), QString::fromLatin1(c.shownTag)) << c.operation;
        } else {
            EXPECT_NE(sm->currentTag(), QStringLiteral("DebugScreen")) << c.operation;
        }
    }
}

TEST_F(DevScreensTest, SamplePanelLoadingEndsFiveSecondsAfterTheFirstPress)
{
    QQuickItem* view = DevTools::placeOnRoot(QStringLiteral("SimplePanelScreenView"));
    settleFor(30);
    ASSERT_TRUE(view);
    auto* logic = ScreenManager::logicOf(view);
    QMetaObject::invokeMethod(view, "testLoading");
    EXPECT_EQ(logic->currentStateVesk(), QStringLiteral("loading"));
    // The clock is moved by hand, so no real time is spent: 3 * 60 steps of 1/60 second make 3
    // seconds. The second press comes at that point, and 126 more steps bring the total to 5.1
    // seconds, just past the 5 counted from the first press. Had the second press started the time
    // again, loading would end only at 8 seconds.
    for (int i = 0; i < 3 * 60; ++i)
        FrameClock::instance()->advance(1.0 / 60);
    QMetaObject::invokeMethod(view, "testLoading");
    // Moves the screen out of "loading" by hand, to a state that is not the one expected at the
    // end. Finding "state1" below then shows that the timer still ran and set it, whatever the
    // state was in between.
    logic->setCurrentStateVesk(QStringLiteral("state2"));
    for (int i = 0; i < int(2.1 * 60); ++i)
        FrameClock::instance()->advance(1.0 / 60);
    EXPECT_EQ(logic->currentStateVesk(), QStringLiteral("state1"));
}

// The context-destroying operation, on the render loop where a released scene
// graph is really invalidated (its road: lost_context_road_test.cpp).
TEST_F(DevScreensTest, DestroyingTheContextDropsMessagesUntilTheWindowIsBack)
{
    runOnTheThreadedLoop(QStringLiteral("LostContextRoad.TheDeveloperScreensOperationDestroysTheContext"));
}

TEST_F(DevScreensTest, RandomCashTableOpensTheOnlyRowAndReusesItsController)
{
    // The operation picks a table at random, so a lobby with a single row makes the result
    // certain. The row carries the server's address, which ties it to the test's connection, and
    // its game type, room and table numbers are the ones the controller is looked up by below.
    auto lobby = LobbyFactory::createNewLobby(1, -1);
    ASSERT_TRUE(lobby);
    auto row = std::make_shared<LobbyRingGameTableModel>();
    row->IP_Port = server.addressKey();
    row->roomTypeID = 1;
    row->roomID = -1;
    row->gameTypeID = RING;
    row->tableID = 77;
    row->maxTablePlayers = 6;
    row->setTableName(QStringLiteral("Lonely 1/2"));
    lobby->ring.replaceServerRows(server.addressKey(), { row });
    openDebug();
    clickNamed(QStringLiteral("viewTableButton_triggeredHandler"));
    EXPECT_TRUE(sm->currentTag().startsWith(QStringLiteral("RingGameTableView")));
    const auto controller = TableControllerFactory::getController(RING, -1, 77);
    ASSERT_TRUE(controller);
    openDebug();
    clickNamed(QStringLiteral("viewTableButton_triggeredHandler"));
    // Compares the two pointers, so the second opening must have found the controller of the first
    // and not built another for the same three numbers.
    EXPECT_EQ(TableControllerFactory::getController(RING, -1, 77), controller);
}

TEST_F(DevScreensTest, EveryDialogSampleOpensThroughThePopUpManager)
{
    QQuickItem* view = DevTools::placeOnRoot(QStringLiteral("TEST_DialogView"));
    settleFor(30);
    ASSERT_TRUE(view);
    PopupManager* pm = PopupManager::instance();
    for (const char* name : { "DialogHeaderXLoadingAndStates", "LoginDialog", "DialogSimple", "DialogOKCancel_Test",
             "DialogOKCancelBackConfirm_Test", "DialogHeaderX", "RingGameAddChipsDialog", "TableDialog",
             "TableBlindSettingsDialog", "InsufficientGoldDialog", "BuyPlayMoneyWithGoldDialog" }) {
        // The layer is emptied in each round so that the pop-up found on top below can only be the
        // one this button opened. Without it, a dialog left from the round before would hide a
        // button that opens nothing.
        pm->removeAllPopUps();
        settleFor(10);
        QQuickItem* button = findIn(view, QStringLiteral("open") + QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        scene.click(button);
        settleFor(30);
        EXPECT_TRUE(pm->topPopUp()) << name;
    }
    pm->removeAllPopUps();
}

TEST_F(DevScreensTest, TwoStepSampleGoesToConfirmAndBackAndClosesFromEither)
{
    QQuickItem* d = PopupManager::instance()->pop(QStringLiteral("DialogOKCancelBackConfirm_Test"));
    settleFor(30);
    ASSERT_TRUE(d);
    // isVisible() also takes the parents into account, so a step counts as shown only if
    // everything around it is shown too. The search stays inside the dialog.
    auto visibleOf = [&](const char* n) { return findIn(d, QString::fromLatin1(n))->isVisible(); };
    EXPECT_TRUE(visibleOf("buyView"));
    EXPECT_FALSE(visibleOf("confirmView"));
    QMetaObject::invokeMethod(d, "confirm");
    settleFor(10);
    EXPECT_TRUE(visibleOf("confirmView"));
    EXPECT_TRUE(d->property("backButton").value<QQuickItem*>()->isVisible());
    QMetaObject::invokeMethod(d, "back");
    settleFor(10);
    EXPECT_TRUE(visibleOf("buyView"));
    EXPECT_FALSE(d->property("backButton").value<QQuickItem*>()->isVisible());
    // Goes to the second step again so that ok() is called from there. The dialog must then have
    // left the pop-up manager altogether, not merely returned to the first step.
    QMetaObject::invokeMethod(d, "confirm");
    QMetaObject::invokeMethod(d, "ok");
    settleFor(10);
    EXPECT_FALSE(PopupManager::instance()->isPopUp(d));
}

TEST_F(DevScreensTest, HomeAndLobbyOfferTheDeveloperScreen)
{
    for (const ScreenConfigPtr& c : { HomeScreen::screenConfig(), LobbyScreen::screenConfig() }) {
        sm->open(c);
        settleFor(30);
        ASSERT_EQ(sm->currentTag(), c->tag);
        // On the lobby the button can be found before its tab is chosen, because the item exists
        // while it is not shown. That is why finding it and its being visible are checked
        // separately, with the change of tab between them.
        QQuickItem* entry = findIn(sm->currentScreen(), QStringLiteral("debugScreenButton"));
        ASSERT_TRUE(entry) << c->tag.toStdString();
        if (c->tag == LobbyScreen::getTag()) {
            // It stands on the lobby's More tab.
            ScreenManager::logicOf(sm->currentScreen())->setCurrentStateVesk(QStringLiteral("moreMiscGroup"));
            settleFor(30);
        }
        ASSERT_TRUE(entry->isVisible()) << c->tag.toStdString();
        scene.click(entry);
        settleFor(30);
        EXPECT_EQ(sm->currentTag(), QStringLiteral("DebugScreen")) << c->tag.toStdString();
    }
}

TEST_F(DevScreensTest, TourneyDialogQueriesOnTheRowsConnectionEachTime)
{
    auto lobby = LobbyFactory::createNewLobby(1, -1);
    auto row = std::make_shared<LobbyTourneyGridRowModel>();
    row->IP_Port = server.addressKey();
    row->tournamentID = 321;
    row->gameTypeID = GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT;
    lobby->sng.replaceServerRows(server.addressKey(), { row });
    QQuickItem* d = DebugScreen::debugTourneyDialog();
    settleFor(30);
    ASSERT_TRUE(d);
    scene.click(findIn(d, QStringLiteral("registerButton")));
    scene.click(findIn(d, QStringLiteral("registerButton")));
    scene.click(findIn(d, QStringLiteral("unregisterButton")));
    // The unregister query is the last of the three sent on one connection, and messages on a
    // connection arrive in order. Once it is there, both register queries have arrived too and can
    // be counted without another wait. Two of them show that a second click asks again and doesn't
    // reuse the first answer.
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_t_unregister_query).size() == 1; }));
    EXPECT_EQ(server.messages(Move::c_t_register_query).size(), 2);
    EXPECT_TRUE(PopupManager::instance()->isPopUp(d)); // it stays open
    shot(QStringLiteral("dev_tourney_dialog"));
}

TEST_F(DevScreensTest, OlderFinishedListAsksForItsRoomTypeAndIgnoresAnother)
{
    connection->isLoggedIn = true;
    openDebug();
    clickNamed(QStringLiteral("PRsFinishedDialog_PanelScreen_triggeredHandler"));
    ASSERT_EQ(sm->currentTag(), QStringLiteral("PRsFinished 2"));
    ASSERT_TRUE(server.waitForMessage(Move::c_privateRooms_viewFinished_list));
    auto* list = qobject_cast<PRsFinished*>(ScreenManager::logicOf(sm->currentScreen()));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentStateVesk(), QStringLiteral("loading"));
    // The request: the player id, then the room type.
    const auto frame = server.messages(Move::c_privateRooms_viewFinished_list).first();
    // The first four bytes of the payload are skipped, and what follows must be exactly the two
    // numbers 7 and 2. The builder's fields() gives the same part for the expected side, so the 0
    // passed to it plays no role.
    EXPECT_EQ(frame.payload.mid(4), PayloadBuilder(0).i32(7).i32(2).fields());
    // A league list is not this screen's.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_viewFinished_list).i32(3).i32(0).compressedPayload());
    // Gives the wrong answer time to arrive and be handled. Checking at once would find "loading"
    // in either case and prove nothing.
    settleFor(50);
    EXPECT_EQ(list->currentStateVesk(), QStringLiteral("loading"));
    // The same answer but for the room type, 2 instead of 3, ends the loading. So it was the type
    // that kept the first one out, and not its form or its empty list.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_viewFinished_list).i32(2).i32(0).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return list->currentStateVesk() == QStringLiteral("state1"); }));
    EXPECT_TRUE(list->isNoRecords());
    shot(QStringLiteral("dev_prs_finished"));
}

TEST_F(DevScreensTest, ReportSamplesOpenTheirReportsOnTheSampleRooms)
{
    connection->isLoggedIn = true;
    // Each row gives the operation, the tag of the screen in front afterwards, the message the
    // server must receive and the room numbers in it. A roomType of -1 is a mark for this table
    // only and is not sent.
    const struct {
        const char* operation;
        const char* tag;
        qint32 request;
        qint32 roomType, roomID;
    } rows[] = {
        { "PRReporting_PlayersStatsDialog_PanelScreen_triggeredHandler", "PRReporting_PlayersStats roomTypeID: 3 roomID: 30",
          Move::c_privateRooms_reporting_playersStats, 3, 30 },
        { "PRReporting_ViewRake_triggeredHandler", "PRReporting_ViewRake roomTypeID: 2 roomID: 27",
          Move::c_privateRooms_reporting_viewRakeDetail, 2, 27 },
        { "PRCashoutHistoryHostDialog_PanelScreen_triggeredHandler", "PRCashoutHistoryHost roomTypeID: 2 roomID: 27",
          Move::c_privateRooms_cashout_history_host, -1, 27 },
        { "PRCashoutHistory_triggeredHandler", "PRCashoutHistory roomTypeID: 2 roomID: 27",
          Move::c_privateRooms_cashout_history, -1, 27 },
        { "PRReporting_ViewBBJResults_triggeredHandler", "PRReporting_ViewBBJResults bbjID: 1",
          Move::c_privateRooms_reporting_viewBBJ, 2, 62 },
        // A pop-up over the panel: the panel stays the screen.
        { "PRCashoutDialog_triggeredHandler", "DebugScreen", Move::c_privateRooms_cashout_query, -1, 59 },
    };
    for (const auto& r : rows) {
        openDebug();
        clickNamed(QString::fromLatin1(r.operation));
        EXPECT_EQ(sm->currentTag(), QString::fromLatin1(r.tag)) << r.operation;
        ASSERT_TRUE(server.waitForMessage(r.request)) << r.operation;
        // Builds the expected request field by field. The row with 3 and 30 gives 7, 3, 30; a row
        // with -1 and 27 gives 7, 27; the viewBBJ row gives 7, 2, 62 and then 1, the bbjID that
        // also stands in its tag.
        PayloadBuilder fields(0);
        fields.i32(7);
        if (r.roomType >= 0) // room-id-only requests carry no room type
            fields.i32(r.roomType);
        fields.i32(r.roomID);
        if (r.request == Move::c_privateRooms_reporting_viewBBJ)
            fields.i32(1);
        EXPECT_EQ(server.messages(r.request).last().payload.mid(4), fields.fields()) << r.operation;
        if (r.request == Move::c_privateRooms_cashout_query) {
            // Here the tag is the same before and after the click, so it can't show that anything
            // opened. The pop-up itself has to be counted.
            EXPECT_EQ(PopupManager::instance()->popUpsOfType(QStringLiteral("PRCashoutDialogView")).size(), 1);
        }
        // Clears the layer so that a pop-up from this round doesn't lie over the panel when the
        // next button is clicked.
        PopupManager::instance()->removeAllPopUps();
    }
}

TEST(BenchNumberTest, TypedNumbersAreReadStrictlyAndCutToWholeNumbers)
{
    struct Case {
        const char* text;
        double number; // NaN: not a number
        int whole;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        { "", 0, 0 }, { "  ", 0, 0 }, { " 12 ", 12, 12 }, { "3.9", 3.9, 3 }, { "-3.9", -3.9, -3 }, { ".5", 0.5, 0 },
        { "abc", nan, 0 }, { "1.2.3", nan, 0 }, { "50abc", nan, 0 }, { "inf", nan, 0 }, { "nan", nan, 0 },
        { "0x10", nan, 0 }, { "99999999999", 99999999999.0, 2147483647 }, { "-99999999999", -99999999999.0, -2147483647 - 1 },
    };
    for (const Case& c : cases) {
        // NaN is unequal to everything, itself included, so a row that expects it can't use the
        // ordinary comparison and asks isnan() instead.
        const double got = benchNumber(QString::fromLatin1(c.text));
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(got)) << c.text;
        else
            EXPECT_DOUBLE_EQ(got, c.number) << c.text;
        EXPECT_EQ(benchWholeNumber(QString::fromLatin1(c.text)), c.whole) << c.text;
    }
}

TEST_F(DevScreensTest, SeatBenchCyclesTheActionsAndHonoursTheTimerRules)
{
    QQuickItem* view = DevTools::placeOnRoot(QStringLiteral("TEST_SeatTestView"));
    settleFor(30);
    ASSERT_TRUE(view);
    auto* bench = qobject_cast<TEST_SeatTest*>(ScreenManager::logicOf(view));
    auto* seat = qobject_cast<Seat*>(bench->seatObject());
    ASSERT_TRUE(seat);
    // Set up empty and right-oriented when it completes.
    EXPECT_EQ(seat->getCurrentState(), QStringLiteral("emptySeat"));
    EXPECT_FALSE(seat->leftOrientation());
    bench->sittingIn();
    EXPECT_EQ(seat->getCurrentState(), QStringLiteral("sittingIn"));
    EXPECT_TRUE(seat->leftOrientation());
    // The counter after each of eleven calls: it starts at 0, climbs to 9, wraps to 0 on the tenth
    // call and goes on with 1. The eleventh call is there to show that the cycle continues after
    // the wrap.
    const int expected[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1 };
    for (int i = 0; i < 11; ++i) {
        bench->setAction();
        EXPECT_EQ(bench->actionCounter(), expected[i]) << i;
    }
    // Empty, 0 or negative seconds: no bar, still sitting in.
    for (const char* seconds : { "", "0", "-5" }) {
        bench->sittingInWithTimer(QString::fromLatin1(seconds), true);
        EXPECT_EQ(seat->getCurrentState(), QStringLiteral("sittingIn")) << seconds;
    }
    // sittingIn() turned the seat to the left, so it is turned right before the timer starts. The
    // orientation check below would prove nothing if the seat already had the side that sitting in
    // gives it.
    bench->rightOrientation();
    bench->sittingInWithTimer(QStringLiteral("20"), true);
    EXPECT_EQ(seat->getCurrentState(), QStringLiteral("sittingInWithTimer"));
    EXPECT_TRUE(seat->barGreenVisible());
    EXPECT_FALSE(seat->leftOrientation()); // keeps the orientation chosen before
    // The same seconds with the other flag: the second argument alone decides between the green
    // and the red bar.
    bench->sittingInWithTimer(QStringLiteral("20"), false);
    EXPECT_TRUE(seat->barRedVisible());
    shot(QStringLiteral("dev_seat_bench"));
    bench->close();
    settleFor(30);
    EXPECT_FALSE(onRoot(QStringLiteral("TEST_SeatTest")));
}

TEST_F(DevScreensTest, BetPanelBenchReachesTheStatesOfItsCannedSetups)
{
    QQuickItem* view = DevTools::placeOnRoot(QStringLiteral("TEST_BetPanelView"));
    settleFor(30);
    ASSERT_TRUE(view);
    auto* bench = qobject_cast<TEST_BetPanel*>(ScreenManager::logicOf(view));
    auto* panel = qobject_cast<BetPanel*>(bench->betPanelObject());
    ASSERT_TRUE(panel);
    struct Case {
        const char* name;
        const char* state;
    };
    // Setup names and states agree except in the first row, where nlBetCheckFold also ends in
    // nlBetCheckFoldextra. The setups run one after another on the same panel, so each has to
    // replace what the one before left, such as a limit setup following a no-limit one.
    const Case cases[] = {
        { "nlBetCheckFold", "nlBetCheckFoldextra" }, { "nlBetCheckFoldextra", "nlBetCheckFoldextra" },
        { "nlCallFold", "nlCallFold" }, { "nlRaiseCallFold", "nlRaiseCallFold" },
        { "nlRaiseCheckFold", "nlRaiseCheckFold" }, { "limitCallFold", "limitCallFold" },
        { "limitRaiseCheckFold", "limitRaiseCheckFold" }, { "limitRaiseCallFold", "limitRaiseCallFold" },
        { "limitBetCheckFold", "limitBetCheckFold" },
    };
    for (const Case& c : cases) {
        bench->setup(QString::fromLatin1(c.name));
        EXPECT_EQ(panel->currentStateVesk(), QString::fromLatin1(c.state)) << c.name;
        if (QLatin1String(c.name) == QLatin1String("nlRaiseCallFold")) {
            EXPECT_FALSE(panel->betPanelNLControls()->isTwoXPotButtonVisible());
        }
        if (QLatin1String(c.name) == QLatin1String("nlBetCheckFoldextra")) {
            EXPECT_FALSE(panel->betPanelNLControls()->hasTimebankButton());
        }
        if (QLatin1String(c.name) == QLatin1String("nlRaiseCheckFold"))
            shot(QStringLiteral("dev_bet_panel_bench"));
    }
    bench->setup_PotSizeBug();
    EXPECT_EQ(panel->currentStateVesk(), QStringLiteral("nlBetCheckFoldextra"));
    bench->blindsButton();
    EXPECT_EQ(panel->currentStateVesk(), QStringLiteral("postBB"));
    bench->hideButton();
    EXPECT_EQ(panel->currentStateVesk(), QStringLiteral("none"));
    // Nothing answers to the bench's identity, so a move sends nothing.
    const int before = int(server.frames().size());
    bench->setup(QStringLiteral("nlCallFold"));
    panel->callClicked();
    QTest::qWait(50);
    EXPECT_EQ(int(server.frames().size()), before);
}

TEST_F(DevScreensTest, ChipBenchKeepsAtMostOneDisplay)
{
    QQuickItem* view = DevTools::placeOnRoot(QStringLiteral("TEST_ChipTestView"));
    settleFor(30);
    ASSERT_TRUE(view);
    auto* bench = qobject_cast<TEST_ChipTest*>(ScreenManager::logicOf(view));
    bench->updatePotAmount(QStringLiteral("50")); // nothing before the first submit
    EXPECT_EQ(bench->chipsObject(), nullptr);
    bench->submitButton(QStringLiteral("1234.5"), Chips::BOTTOM, true, QStringLiteral("center"), QStringLiteral("middle"));
    QObject* first = bench->chipsObject();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->property("labelVisible").toBool());
    shot(QStringLiteral("dev_chip_bench"));
    bench->submitButton(QStringLiteral("0"), Chips::TOP, false, QStringLiteral("left"), QStringLiteral("top"));
    // The display is asked for again instead of going through first, since the second submit may
    // have replaced the object that pointer refers to.
    EXPECT_NE(bench->chipsObject(), nullptr);
    EXPECT_FALSE(bench->chipsObject()->property("labelVisible").toBool()); // 0 hides the label
    // A hostile amount draws a bounded stack.
    bench->updatePotAmount(QStringLiteral("99999999999999999999"));
    // The amount is about 1e20, more than a 64-bit integer can hold. What matters is the number of
    // chips drawn, which must stay at 200 or below however large the amount is.
    EXPECT_LE(bench->chipsObject()->property("stack").toList().size(), 200);
}

TEST_F(DevScreensTest, TableCanvasBenchSizesAndDrawsEveryBetAndPot)
{
    QQuickItem* view = DevTools::placeOnRoot(QStringLiteral("TEST_PokerTableContainerView"));
    ASSERT_TRUE(view);
    auto* bench = qobject_cast<TEST_PokerTableContainer*>(ScreenManager::logicOf(view));
    ASSERT_TRUE(bench);
    auto* table = qobject_cast<PokerTableContainer*>(bench->tableObject());
    ASSERT_TRUE(table);
    // The table isn't complete when the view is placed. Its chips, pots and size are read only
    // after isBuilt(), and a few more frames let the layout settle before the canvas is measured.
    ASSERT_TRUE(waitFor([&] { return table->isBuilt(); }));
    settleFor(30);
    EXPECT_EQ(table->maxTablePlayers(), 10);
    EXPECT_EQ(table->numberOfCardsDealtIn(), 4);
    QQuickItem* canvas = find(QStringLiteral("tableContainer"));
    ASSERT_TRUE(canvas);
    // The input boxes must start with the canvas's real size. Both sides are formatted by
    // QString::number(), so the texts can be compared directly.
    EXPECT_EQ(find(QStringLiteral("tableContainerWidthInput"))->property("text").toString(), QString::number(canvas->width()));
    EXPECT_EQ(find(QStringLiteral("tableContainerHeightInput"))->property("text").toString(), QString::number(canvas->height()));

    ASSERT_EQ(table->chips().size(), 10);
    // The spaces around 250 are deliberate input: they must be dropped in reading, and the amount
    // must reach all ten players' bets.
    bench->chipsButton(QStringLiteral(" 250 "));
    bench->potsButton(QStringLiteral("1200"));
    for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(table->chips()[i]->property("amount").toDouble(), 250) << i;
    }
    // The loop below would pass without a single check if there were no pots, so the list must
    // first be shown to hold something.
    ASSERT_FALSE(table->pots().isEmpty());
    for (Chips* pot : table->pots())
        EXPECT_DOUBLE_EQ(pot->property("amount").toDouble(), 1200);
    shot(QStringLiteral("dev_table_canvas"));

    const double before = table->scale();
    bench->setSizeButton(QStringLiteral("300"), QStringLiteral("200"));
    EXPECT_LT(table->scale(), before);
    // Only the width is unreadable here. The scale must stay below its first value, so the table
    // doesn't jump back to the old size, and it must remain finite, which it would not if the NaN
    // of an unreadable number got into the calculation.
    bench->setSizeButton(QStringLiteral("wide"), QStringLiteral("200")); // not a number: left as it was
    EXPECT_LT(table->scale(), before);
    EXPECT_TRUE(std::isfinite(table->scale()));
}

TEST_F(DevScreensTest, AvatarBenchDirectPickLaysEachCutPortionOnTheBench)
{
    // The picture is made large enough to be scaled down: 4000 x 3000 must reach the crop dialog
    // as 400 x 300.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(40, 90, 200));
    QByteArray png;
    // The buffer writes straight into png, so the bytes are complete only after photo.save() and
    // are handed to the library after that.
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    photo.save(&buf, "PNG");
    ScriptedPhotoSource library;
    library.chosenItem = QStringLiteral("/home/me/Pictures/sea.png");
    library.bytes = png;
    CameraImageSelector::setDefaultSource(&library);
    QQuickItem* view = DevTools::placeOnRoot(QStringLiteral("TEST_AvatarView"));
    ASSERT_TRUE(view);
    auto* bench = qobject_cast<TEST_Avatar*>(ScreenManager::logicOf(view));
    ASSERT_TRUE(bench);
    auto crops = [] { return PopupManager::instance()->popUpsOfType(QStringLiteral("ImageSelectRoundPortionView")); };
    auto alertTexts = [] {
        QStringList out;
        // Alerts are told from other pop-ups by their buttonLabels property, so an open crop
        // dialog is not counted among the alerts.
        for (QQuickItem* p : PopupManager::instance()->popUps())
            if (p->property("buttonLabels").isValid())
                out << p->property("title").toString() + QStringLiteral(": ") + p->property("message").toString();
        return out;
    };

    for (int n = 1; n <= 2; ++n) {
        bench->fileDirectButton_triggeredHandler();
        ASSERT_TRUE(waitFor([&] { return crops().size() == 1; }));
        auto* crop = qobject_cast<ImageSelectRoundPortion*>(crops()[0]);
        ASSERT_TRUE(crop);
        EXPECT_EQ(crop->source().size(), QSize(400, 300)) << "one tenth";
        crop->ok();
        // The number of portions grows by one in each round, and waiting for n makes sure that the
        // first portion is on the bench before the second pick starts.
        ASSERT_TRUE(waitFor([&] { return bench->portions().size() == n; }));
        settleFor(20);
    }
    QList<QQuickItem*> laid;
    for (QQuickItem* c : view->childItems())
        if (c->objectName() == QStringLiteral("portionImage"))
            laid << c;
    ASSERT_EQ(laid.size(), 2);
    // The portions are found in the order of the view's children, so laid[1] is the second one.
    // Its place at (100, 100) shows that it isn't simply put at the origin.
    EXPECT_EQ(laid[1]->position(), QPointF(100, 100));
    shot(QStringLiteral("dev_avatar_direct_pick"));

    // A cancelled crop adds nothing; a picture that doesn't load is the Part's alert.
    bench->fileDirectButton_triggeredHandler();
    ASSERT_TRUE(waitFor([&] { return crops().size() == 1; }));
    qobject_cast<ImageSelectRoundPortion*>(crops()[0])->cancel();
    settleFor(20);
    EXPECT_EQ(bench->portions().size(), 2);
    // These bytes can't be decoded as an image. The pick is then expected to end in exactly one
    // alert with this title and text.
    library.bytes = "not a picture";
    bench->fileDirectButton_triggeredHandler();
    ASSERT_TRUE(waitFor([&] { return !alertTexts().isEmpty(); }));
    EXPECT_EQ(alertTexts(), QStringList({ QStringLiteral("Error: There was an error loading that image.") }));
    // The library is a local object and the selector was given its address, so the default is
    // taken back before the object goes out of scope at the end of the test.
    CameraImageSelector::setDefaultSource(nullptr);
}

#else

TEST(ReleaseBuildTest, HoldsNoDeveloperScreen)
{
    Scene scene;
    // No type of the developer screens is registered, so nothing can create one.
    for (const char* type : { "DebugScreenView", "DebugScreen", "DevScreenLogic", "DevTools", "DebugLocalizationView",
             "TEST_DataServiceView", "TEST_ValidationView", "SimplePanelScreenView", "TEST_KeyboardIssue_DryView",
             "DevEntryButton" })
        EXPECT_EQ(PopupManager::instance()->createItem(QString::fromLatin1(type)), nullptr) << type;
    EXPECT_FALSE(BuildInfo::devTools());
    EXPECT_TRUE(BuildInfo::devEntryUrl().isEmpty());
    // QMetaType::fromName() knows a type only once it is registered in the running process. An
    // invalid result therefore shows that nothing here has registered the class, which the list of
    // QML types above can't show by itself.
    EXPECT_FALSE(QMetaType::fromName("felt::DebugScreen*").isValid());
}

#endif
