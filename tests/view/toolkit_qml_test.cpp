/*
 * Drives the real QML components in a test window and reads back their properties, the open popups
 * and the drawn pixels. The usual path is to make a Scene, create an item from a QML string or a
 * popup by name, send taps and keys to the window, and check what changed. Popups, the connection
 * source, the login opener and the Enter clock live in shared objects outside the scene, so a test
 * that replaces one of the last three puts it back. The guard tests run NetworkHelper against two
 * scripted connections in place of real ones.
 */
#include "PrintQString.h"
#include "RoadHelpers.h"
#include "ViewHarness.h"

#include "Loc.h"
#include "view/helpers/AssetImageProvider.h"
#include "view/helpers/Texts.h"
#include "view/helpers/Theme.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/validation/ValidateHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/textInput/EnterFilter.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace felt;
using felt::test::buttonIn;
using felt::test::popupsOf;
using felt::test::Scene;

namespace {

// Sends the keys to the window, not to a field, so they reach whatever item has the focus; a field
// must be focused first. Each char is one key, which limits it to single-byte text.
void typeText(QWindow* w, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(w, *c);
}

// Two fake connections registered in order; their state is scripted.
struct FakeSource : ConnectionSource {
    struct Conn {
        bool connected = false;
        bool loggedIn = false;
    };
    Conn a, b;
    // Kept apart from the loggedIn flags so that a test can make the two disagree: a player
    // counted as logged in while no connection is.
    bool playerLoggedIn = false;
    // The address of a Conn stands in for a ServerConnection pointer. It may be compared, passed
    // on and cast back, but reading through it as a ServerConnection would be undefined behaviour.
    static ServerConnection* ptr(Conn& c) { return reinterpret_cast<ServerConnection*>(&c); }
    ServerConnection* anyConnection() override
    {
        for (Conn* c : {&a, &b})
            if (c->connected)
                return ptr(*c);
        return nullptr;
    }
    ServerConnection* anyLoggedInConnection() override
    {
        // Both flags must be set on the same connection: a connected a that isn't logged in is
        // passed over for b.
        for (Conn* c : {&a, &b})
            if (c->connected && c->loggedIn)
                return ptr(*c);
        return nullptr;
    }
    // Undoes the cast of ptr(), so c must be non-null and come from there.
    bool isConnected(ServerConnection* c) override { return reinterpret_cast<Conn*>(c)->connected; }
    bool isPlayerLoggedIn() override { return playerLoggedIn; }
};

// Fixture for the connection guards: puts a fake source and a counting login opener into
// NetworkHelper, where they are set statically, and takes both out afterwards.
class GuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = std::make_shared<FakeSource>();
        NetworkHelper::setSource(source);
        // Counts the request instead of opening a dialog. The lambda holds this, so TearDown has
        // to take it out before the fixture is destroyed.
        NetworkHelper::setLoginDialogOpener([this] { ++logins; });
    }
    void TearDown() override
    {
        NetworkHelper::setSource({});
        NetworkHelper::setLoginDialogOpener({});
    }
    Scene scene;
    std::shared_ptr<FakeSource> source;
    int logins = 0;
};

} // namespace

TEST_F(GuardTest, ConnectedAndLoggedInConnectionsAreFoundInRegistrationOrder)
{
    // a is connected but not logged in, b is both. So connection() stops at a, while
    // loggedInConnection() has to go past it to b.
    source->a.connected = true;
    source->b.connected = true;
    source->b.loggedIn = true;
    source->playerLoggedIn = true;
    EXPECT_EQ(NetworkHelper::connection(), FakeSource::ptr(source->a));
    EXPECT_EQ(NetworkHelper::loggedInConnection(true), FakeSource::ptr(source->b));
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    EXPECT_EQ(logins, 0);
}

TEST_F(GuardTest, NoConnectedConnectionShowsOneNetworkErrorAndNoLogin)
{
    // Nobody is logged in either, yet no login is asked for: the missing connection is dealt with
    // first.
    EXPECT_EQ(NetworkHelper::loggedInConnection(), nullptr);
    EXPECT_EQ(popupsOf("NetworkErrorDialog"), 1);
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(NetworkHelper::connection(), nullptr);
    EXPECT_EQ(popupsOf("NetworkErrorDialog"), 2); // each failing call stacks a dialog
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(PopupManager::instance()->isModal(dialog));
    EXPECT_EQ(dialog->width(), 300);
    EXPECT_EQ(dialog->height(), 200);
    // Its close X dismisses it.
    scene.click(Scene::child(dialog, "closeIcon"));
    EXPECT_EQ(popupsOf("NetworkErrorDialog"), 1);
}

TEST_F(GuardTest, LoggedOutPlayerGetsTheLoginDialogOnly)
{
    source->a.connected = true;
    EXPECT_EQ(NetworkHelper::loggedInConnection(), nullptr);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(popupsOf("NetworkErrorDialog"), 0);
}

TEST_F(GuardTest, LoggedInPlayerWithoutALoggedInConnectionSeesTheNetworkError)
{
    // The player counts as logged in although a.loggedIn is false, so no login is asked for and
    // the lookup fails as a network error.
    source->a.connected = true;
    source->playerLoggedIn = true;
    EXPECT_EQ(NetworkHelper::loggedInConnection(), nullptr);
    EXPECT_EQ(popupsOf("NetworkErrorDialog"), 1);
    EXPECT_EQ(logins, 0);
}

TEST(AlertTest, YesNoCallsBackOnceAndCloses)
{
    Scene scene;
    for (bool pressYes : {true, false}) {
        // Keeps every answer rather than the last, so a second callback for one tap would show as
        // a size of 2. The ASSERT on the size also guards answers[0].
        std::vector<bool> answers;
        QQuickItem* box = UIHelper::alert_YesNo("Leave the table?", "Leave", [&](bool yes) { answers.push_back(yes); });
        ASSERT_NE(box, nullptr);
        scene.settle();
        QQuickItem* button = buttonIn(box, Texts::loc(pressYes ? "Yes" : "No"));
        ASSERT_NE(button, nullptr);
        scene.click(button);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], pressYes);
        EXPECT_EQ(PopupManager::instance()->count(), 0);
    }
}

TEST(AlertTest, NonModalAlertLeavesTheScreenBehindUsable)
{
    Scene scene;
    QQuickItem* button = scene.make("FormattedButton { x: 10; y: 590; width: 120; text: 'Behind'; property int hits: 0; onClicked: hits++ }");
    QQuickItem* info = UIHelper::alert("<b>bold</b> <img src='x'>", "Info", false, true);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(PopupManager::instance()->isModal(info));
    scene.click(button);
    EXPECT_EQ(button->property("hits").toInt(), 1);
    // An alert without the extra arguments is modal, so the same tap no longer reaches the button
    // and hits stays at 1.
    UIHelper::alert("Modal", "Title");
    scene.click(button);
    EXPECT_EQ(button->property("hits").toInt(), 1); // the overlay takes the touch
}

TEST(DialogTest, LoadingSwapsBodyAndFooterAndTwoStepKeepsItsButtons)
{
    Scene scene;
    QQuickItem* d = PopupManager::instance()->pop("DialogOKCancel", {{"title", "Add Chips"}, {"okLabel", "Add"}});
    ASSERT_NE(d, nullptr);
    scene.settle();
    QQuickItem* body = Scene::child(d, "bodyLayoutGroup");
    QQuickItem* footer = Scene::child(d, "footerLayoutGroup");
    QQuickItem* loading = Scene::child(d, "loadingUI");
    EXPECT_TRUE(body->isVisible());
    EXPECT_FALSE(loading->isVisible());
    // The dialog lives on this thread, so invokeMethod runs the QML function before it returns and
    // the visibility can be read at once.
    QMetaObject::invokeMethod(d, "showLoading");
    EXPECT_FALSE(body->isVisible());
    EXPECT_FALSE(footer->isVisible());
    EXPECT_TRUE(loading->isVisible());
    QMetaObject::invokeMethod(d, "showContent");
    EXPECT_TRUE(body->isVisible());
    EXPECT_TRUE(footer->isVisible());
    EXPECT_FALSE(loading->isVisible());
    // A dialog waiting for a reply that never comes can still be left.
    QMetaObject::invokeMethod(d, "showLoading");
    // The loading view needs its own way out, because the footer is hidden while it shows.
    QQuickItem* escape = Scene::child(d, "loadingCancel");
    ASSERT_TRUE(escape->isVisible());
    scene.click(escape);
    EXPECT_FALSE(PopupManager::instance()->isPopUp(d));

    QQuickItem* two = PopupManager::instance()->pop("DialogOKCancelBackConfirm");
    scene.settle();
    // Hides two buttons as a caller might for a confirm step. showContent() must bring back the
    // footer but leave these hidden, or they would reappear beside the confirm button.
    Scene::child(two, "okButton")->setVisible(false);
    Scene::child(two, "backButton")->setVisible(false);
    QMetaObject::invokeMethod(two, "showLoading");
    QMetaObject::invokeMethod(two, "showContent");
    EXPECT_FALSE(Scene::child(two, "okButton")->isVisible());
    EXPECT_FALSE(Scene::child(two, "backButton")->isVisible());
    EXPECT_TRUE(Scene::child(two, "confirmButton")->isVisible());
    EXPECT_TRUE(Scene::child(two, "footerLayoutGroup")->isVisible());
}

TEST(DialogTest, SimpleDialogSizeAndStateSwitch)
{
    Scene scene;
    QQuickItem* d = PopupManager::instance()->pop("DialogSimple", {{"width", 200}, {"height", 300}, {"title", "T"}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->width(), 200);
    EXPECT_EQ(d->height(), 300);
    EXPECT_EQ(d->x(), (360 - 200) / 2);

    QQuickItem* s = PopupManager::instance()->pop("DialogHeaderXLoadingAndStates");
    scene.settle();
    s->setProperty("currentStateVesk", "state2");
    // The list holds the groups in order: state1, state2, loading. The checks below rely on those
    // positions.
    const QVariantList groups = s->property("currentStatesVesk").toList();
    ASSERT_EQ(groups.size(), 3);
    auto visible = [&](int i) { return groups[i].value<QQuickItem*>()->isVisible(); };
    EXPECT_FALSE(visible(0));
    EXPECT_TRUE(visible(1));
    s->setProperty("currentStateVesk", "nothing");
    EXPECT_FALSE(visible(0) || visible(1) || visible(2));
    // testLoading: loading now, state1 five seconds of frame clock later.
    QMetaObject::invokeMethod(s, "testLoading");
    EXPECT_TRUE(visible(2));
    // 49 frames of 0.1 s make 4.9 s, just short of the five; two more make 5.1. Stopping on either
    // side keeps the test clear of the rounding in a sum of tenths.
    FrameClock::instance()->advanceFrames(49, 0.1);
    EXPECT_TRUE(visible(2));
    FrameClock::instance()->advanceFrames(2, 0.1);
    EXPECT_TRUE(visible(0));
}

TEST(LabelTest, StyleAtCreationAndLiveSetters)
{
    Scene scene;
    QQuickItem* l = scene.make("LabelHelper { width: 200; height: 40; text: 'Hi'; color: '#ff0000'; size: 14.7 }");
    EXPECT_EQ(l->property("color").value<QColor>(), QColor("#ff0000"));
    EXPECT_EQ(l->property("size").toInt(), 14);
    EXPECT_EQ(l->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    EXPECT_EQ(l->property("verticalAlignment").toInt(), int(Qt::AlignVCenter));
    EXPECT_EQ(l->property("textFormat").toInt(), 0); // plain text
    // horizontalAlign is taken at creation only, so this later write changes nothing, while color
    // is followed live.
    l->setProperty("horizontalAlign", "left");
    EXPECT_EQ(l->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    l->setProperty("color", QColor("#00ff00"));
    EXPECT_EQ(l->property("color").value<QColor>(), QColor("#00ff00"));

    QQuickItem* made = UIHelper::labelHelper("Bold", Theme::instance()->fontFamily(), 15, 0xFFFFFF, true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->property("bold").toBool());
    EXPECT_EQ(made->property("size").toInt(), 15);
    EXPECT_EQ(made->property("color").value<QColor>(), QColor("#ffffff"));
    EXPECT_EQ(made->property("fontFamily").toString(), Theme::instance()->fontFamily());
    // Made by UIHelper and not by the scene, so it is deleted here by hand.
    delete made;
}

// A lobby row's name for assistive technology: its texts joined by commas, the
// empty ones left out, so a nameless table reads from its stakes on.
TEST(LobbyRowTest, ItsNameJoinsItsTextsAndLeavesTheEmptyOnesOut)
{
    Scene scene;
    QQuickItem* row = scene.make("LobbyRowBase { height: 60 }");
    ASSERT_NE(row, nullptr);
    struct Case {
        QStringList texts;
        QString name;
    };
    const Case cases[] = {
        {{"High Rollers", "0.5/1", "20-100", "3/9"}, "High Rollers, 0.5/1, 20-100, 3/9"},
        {{"", "0.5/1", "20-100", "3/9"}, "0.5/1, 20-100, 3/9"},
        {{"Sunday Major", "", "Ticket", ""}, "Sunday Major, Ticket"},
        {{"", "", "", "6/6"}, "6/6"},
        {{"", "", "", ""}, ""},
    };
    for (const Case& c : cases) {
        QString name;
        // invokeMethod looks the function up by its argument types, so nameOf must declare string
        // parameters and a string result; otherwise the call returns false and the ASSERT stops
        // the test.
        ASSERT_TRUE(QMetaObject::invokeMethod(row, "nameOf", Q_RETURN_ARG(QString, name), Q_ARG(QString, c.texts[0]),
                                              Q_ARG(QString, c.texts[1]), Q_ARG(QString, c.texts[2]),
                                              Q_ARG(QString, c.texts[3])));
        EXPECT_EQ(name, c.name) << c.texts.join('|').toStdString();
    }
}

// A label takes taps only once it is touchable (it then has a touch area of a
// finger's size at least); a plain label lets taps through to what is below.
TEST(LabelTest, TapsOnlyWhenTouchable)
{
    Scene scene;
    // Made first, so the label made next lies above it. It covers x 40 to 140 and y 40 to 100, all
    // around the label, and catches the taps the label lets through.
    QQuickItem* below = scene.make("MouseArea { x: 40; y: 40; width: 100; height: 60; property int taps: 0; onClicked: taps++ }");
    QQuickItem* l = scene.make("LabelHelper { x: 70; y: 60; width: 20; height: 14; text: 'Hi'; property int taps: 0; onTriggered: taps++ }");
    // Counts the label's direct child items; a plain label has none, so one child means its touch
    // area exists.
    const auto touchAreas = [&] { return l->findChildren<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly).size(); };
    EXPECT_EQ(touchAreas(), 0);
    scene.click(l);
    EXPECT_EQ(l->property("taps").toInt(), 0);
    EXPECT_EQ(below->property("taps").toInt(), 1);

    l->setProperty("touchable", true);
    ASSERT_EQ(touchAreas(), 1);
    // 12 px above the label's centre: outside its 14 px, inside a finger's 32.
    const QPoint c = scene.center(l) - QPoint(0, 12);
    // The label spans y 60 to 74, so this tap at y 55 misses the label itself. It still lies over
    // the area below, whose count would rise to 2 if the touch area didn't take it.
    QTest::mouseClick(scene.window, Qt::LeftButton, {}, c);
    scene.settle();
    EXPECT_EQ(l->property("taps").toInt(), 1);
    EXPECT_EQ(below->property("taps").toInt(), 1);

    l->setProperty("enabled", false);
    QTest::mouseClick(scene.window, Qt::LeftButton, {}, c);
    scene.settle();
    EXPECT_EQ(l->property("taps").toInt(), 1);
    l->setProperty("touchable", false);
    l->setProperty("touchable", true);
    EXPECT_EQ(touchAreas(), 1);
}

TEST(IconTest, TapEndsAnywhereAndTintsApply)
{
    Scene scene;
    QQuickItem* icon = scene.make("CloseXIcon { x: 50; y: 50; width: 40; height: 40; property int taps: 0; onTriggered: taps++ }");
    const QPoint c = scene.center(icon);
    // The press is at (70, 70), the release at (220, 220), far outside the 40 px icon. The tap
    // belongs to where it began, so it still counts.
    QTest::mousePress(scene.window, Qt::LeftButton, {}, c);
    QTest::mouseMove(scene.window, c + QPoint(150, 150));
    QTest::mouseRelease(scene.window, Qt::LeftButton, {}, c + QPoint(150, 150));
    scene.settle();
    EXPECT_EQ(icon->property("taps").toInt(), 1);
    QQuickItem* tinted = scene.make("Hand4HandPlayIcon {}");
    EXPECT_EQ(tinted->property("color").value<QColor>(), QColor("#6B7A13"));
    EXPECT_LE(icon->property("glyphSize").toDouble(), 28);
}

TEST(ButtonTest, DisabledBeforeShownIgnoresTouchesAndTapSurvivesSlidingOff)
{
    Scene scene;
    // isEnabled is false from creation, which checks that the very first fill is already the
    // disabled colour and not the up colour.
    QQuickItem* b = scene.make("BorderedBoxButton { x: 20; y: 20; width: 160; height: 44; isEnabled: false; text: 'Bet';"
                               " upBackgroundColor: '#333333'; downBackgroundColor: '#555555'; disabledBackgroundColor: '#111111';"
                               " property int taps: 0; onTriggered: taps++ }");
    EXPECT_EQ(b->property("currentFill").value<QColor>(), QColor("#111111"));
    scene.click(b);
    EXPECT_EQ(b->property("taps").toInt(), 0);
    b->setProperty("isEnabled", true);
    EXPECT_EQ(b->property("currentFill").value<QColor>(), QColor("#333333"));
    const QPoint c = scene.center(b);
    QTest::mousePress(scene.window, Qt::LeftButton, {}, c);
    // State 1 is pressed and 0 is up. Sliding 200 px off the 44 px button keeps it pressed, and
    // the release there still counts as a tap.
    EXPECT_EQ(b->property("currentStateVesk").toInt(), 1);
    QTest::mouseMove(scene.window, c + QPoint(0, 200));
    EXPECT_EQ(b->property("currentStateVesk").toInt(), 1);
    QTest::mouseRelease(scene.window, Qt::LeftButton, {}, c + QPoint(0, 200));
    EXPECT_EQ(b->property("taps").toInt(), 1);
    EXPECT_EQ(b->property("currentStateVesk").toInt(), 0);

    QQuickItem* g = scene.make("GradientButton { topColor: '#000000'; bottomColor: '#000000'; disabledEndColor: '#ffffff';"
                               " disabledEndRatio: 0.5; isEnabled: false }");
    const QColor top = g->property("topLeftColor").value<QColor>();
    // Halfway from black to white: 0 * 0.5 + 1 * 0.5 is 0.5. The tolerance of 0.01 takes up 8-bit
    // colour rounding, whose step is about 0.004.
    EXPECT_NEAR(top.redF(), 0.5, 0.01);
    EXPECT_NEAR(g->property("labelColor").value<QColor>().redF(), 0xEE / 255.0 * 0.75, 0.01);
}

TEST(InputTest, AmountFieldKeepsWhatIsTypedAndRefusesLetters)
{
    Scene scene;
    QQuickItem* m = scene.make("MoneyTextInput { x: 20; y: 100; width: 200 }");
    m->forceActiveFocus();
    // The figure stays as typed, a comma too: its reader says whether it is one.
    typeText(scene.window, "12.345");
    EXPECT_EQ(m->property("text").toString(), "12.345");
    m->setProperty("text", "");
    typeText(scene.window, "25,5");
    EXPECT_EQ(m->property("text").toString(), "25,5");
    m->setProperty("text", "");
    // Keys are judged one by one: the minus and the a are dropped, while 5, the space and 1 get
    // in. A refused key doesn't block the ones after it.
    typeText(scene.window, "-5a 1");
    EXPECT_EQ(m->property("text").toString(), "5 1");
    // Set by the program, two points are kept as well. Whether this is a number is decided on
    // reading, where ValidateHelper::toNumber() gives NaN for it.
    m->setProperty("text", "1.2.3");
    EXPECT_EQ(m->property("text").toString(), "1.2.3");
}

// The shown prompt of a field: its text child that says the prompt.
QQuickItem* promptOf(QQuickItem* field)
{
    // Compares the text of each direct child with the field's placeholderText, and gives nullptr
    // when none matches, so callers check the result before use.
    for (QQuickItem* c : field->childItems())
        if (c->inherits("QQuickText") && c->property("text") == field->property("placeholderText"))
            return c;
    return nullptr;
}

TEST(InputTest, FieldIsABoxOf40WithAPromptUntilTypedAndTakesTheTabKey)
{
    Scene scene;
    QQuickItem* form = scene.make("Column { x: 20; y: 60; spacing: 8\n"
                                  "  property alias centredField: a; property alias edgeField: b\n"
                                  "  FormattedTextInput { id: a; prompt: 'Username' }\n"
                                  "  FormattedTextInput { id: b; prompt: 'Search'; textFormat_horizontalAlign: 'left' } }");
    ASSERT_TRUE(form);
    QQuickItem* centred = Scene::child(form, "centredField");
    QQuickItem* left = Scene::child(form, "edgeField");
    // The box a form places without a size: 220 by 40.
    EXPECT_EQ(centred->width(), 220);
    EXPECT_EQ(centred->height(), 40);
    QQuickItem* prompt = promptOf(centred);
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(centred)->role(), QAccessible::EditableText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(centred)->text(QAccessible::Name), "Username");

    // The Tab key reaches the fields in turn. A centred field's prompt gives
    // way to the caret; a field written from its edge keeps it until typed in.
    QTest::keyClick(scene.window, Qt::Key_Tab);
    ASSERT_TRUE(scene.waitFor([&] { return centred->hasActiveFocus(); }));
    EXPECT_FALSE(prompt->isVisible());
    typeText(scene.window, "Zoltan");
    EXPECT_EQ(centred->property("text").toString(), "Zoltan");
    QTest::keyClick(scene.window, Qt::Key_Tab);
    ASSERT_TRUE(scene.waitFor([&] { return left->hasActiveFocus(); }));
    EXPECT_FALSE(prompt->isVisible()) << "a typed field shows no prompt";
    QQuickItem* leftPrompt = promptOf(left);
    ASSERT_TRUE(leftPrompt);
    // This field has the focus and is empty: a prompt at the edge stays until there is text, and
    // Backspace brings it back while the focus remains.
    EXPECT_TRUE(leftPrompt->isVisible());
    typeText(scene.window, "a");
    EXPECT_FALSE(leftPrompt->isVisible());
    QTest::keyClick(scene.window, Qt::Key_Backspace);
    EXPECT_TRUE(leftPrompt->isVisible());
    // The centred field has lost the focus to its neighbour by now, so both reasons to hide its
    // prompt, caret and text, are gone.
    centred->setProperty("text", QString());
    EXPECT_TRUE(prompt->isVisible()) << "emptied and left, the prompt is back";
}

TEST(InputTest, CheckBoxTicksOnlyByATapTheSpaceKeyOrAssistiveTechnology)
{
    Scene scene;
    QQuickItem* box = scene.make("FormattedCheck { x: 20; y: 100; text: 'Remember me' }");
    ASSERT_TRUE(box);
    // The item is known here only as a QQuickItem, so the spy has to name the signal as a string.
    QSignalSpy toggled(box, SIGNAL(toggled()));
    QAccessibleInterface* at = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->role(), QAccessible::CheckBox);
    EXPECT_EQ(at->text(QAccessible::Name), "Remember me");
    EXPECT_TRUE(at->state().checkable);
    EXPECT_GE(box->height(), 34);

    scene.click(box);
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_TRUE(at->state().checked);
    scene.click(box);
    EXPECT_FALSE(box->property("checked").toBool());
    EXPECT_EQ(toggled.count(), 2);

    // Reached by Tab, Space ticks it; a held key ticks it once.
    QTest::keyClick(scene.window, Qt::Key_Tab);
    ASSERT_TRUE(scene.waitFor([&] { return box->hasActiveFocus(); }));
    QTest::keyClick(scene.window, Qt::Key_Space);
    EXPECT_TRUE(box->property("checked").toBool());
    // A held key made by hand: one press, one event marked as auto-repeat, one release. The box
    // was ticked, so a single toggle leaves it unticked with a count of 4; a toggle from the
    // repeat would give 5.
    QTest::sendKeyEvent(QTest::Press, scene.window, Qt::Key_Space, ' ', Qt::NoModifier, -1);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(scene.window, &repeat);
    QTest::sendKeyEvent(QTest::Release, scene.window, Qt::Key_Space, ' ', Qt::NoModifier, -1);
    EXPECT_FALSE(box->property("checked").toBool()) << "the press ticks, its repeats don't";
    EXPECT_EQ(toggled.count(), 4);

    ASSERT_TRUE(at->actionInterface());
    // Both the toggle and the press action of the accessibility interface flip the box and emit
    // toggled(), taking the count from 4 to 6.
    at->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box->property("checked").toBool());
    at->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(box->property("checked").toBool());
    EXPECT_EQ(toggled.count(), 6);

    // What the program sets is no person's tick.
    box->setProperty("checked", true);
    EXPECT_EQ(toggled.count(), 6);
    // Disabled, the box ignores the tap and the accessible press alike, so it keeps the tick the
    // program set and the count stays at 6.
    box->setProperty("enabled", false);
    scene.click(box);
    at->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_EQ(toggled.count(), 6);
}

TEST(InputTest, EnterFilterGivesOneNotificationPerWindow)
{
    Scene scene;
    qint64 now = 10000;
    // The field's filter reads this fake time. The lambda refers to the local now, so the clock
    // must be taken out again before the test returns.
    EnterFilter::setClock([&] { return now; });
    QQuickItem* f = scene.make("FormattedTextInput { property int enters: 0; property int accepts: 0;"
                               " onEnter: enters++; onAccepted: accepts++ }");
    f->forceActiveFocus();
    QTest::keyClick(scene.window, Qt::Key_Return);
    // 500 ms later the other Enter key falls within the same window: Return and the keypad's Enter
    // share one filter.
    now += 500;
    QTest::keyClick(scene.window, Qt::Key_Enter);
    EXPECT_EQ(f->property("enters").toInt(), 1);
    now += 60000;
    QTest::keyClick(scene.window, Qt::Key_Return);
    EXPECT_EQ(f->property("enters").toInt(), 2);
    // The accepted signal must stay silent, or a handler on it would be told of presses the filter
    // has ignored.
    EXPECT_EQ(f->property("accepts").toInt(), 0);
    EnterFilter::setClock({});
}

TEST(InputTest, RequiredFieldValidatorWaitsForTheFirstChange)
{
    Scene scene;
    QQuickItem* form = scene.make("Item { property alias field: field; property alias check: check\n"
                                  " FormattedTextInput { id: field; prompt: 'Nickname' }\n"
                                  " Validate_TextInput { id: check; textInput: field } }");
    QQuickItem* field = Scene::child(form, "field");
    // An untouched empty field shows no error; the check begins with the first change. Typing a
    // letter and clearing it again is what brings up the message.
    EXPECT_EQ(field->property("errorString").toString(), QString());
    field->setProperty("text", "a");
    EXPECT_EQ(field->property("errorString").toString(), QString());
    field->setProperty("text", "");
    EXPECT_EQ(field->property("errorString").toString(), LocArg("FieldIsRequired", {"Nickname"}));
    scene.settle();
    EXPECT_EQ(popupsOf("ErrorBubble"), 1);
    field->setProperty("text", "b");
    EXPECT_EQ(field->property("errorString").toString(), QString());
    EXPECT_EQ(popupsOf("ErrorBubble"), 0);

    QQuickItem* range = scene.make("Item { property alias field: field; property alias check: check\n"
                                   " MoneyTextInput { id: field; prompt: 'Amount' }\n"
                                   " Validate_NumberMinMax { id: check; textInput: field } }");
    QObject* check = range->property("check").value<QObject*>();
    bool valid = true;
    QMetaObject::invokeMethod(check, "isValidated", Q_RETURN_ARG(bool, valid));
    EXPECT_FALSE(valid); // no limits: never passes
    check->setProperty("min", 0);
    check->setProperty("max", 100);
    QMetaObject::invokeMethod(check, "isValidated", Q_RETURN_ARG(bool, valid));
    EXPECT_TRUE(valid); // empty reads 0
    check->setProperty("min", 1);
    QMetaObject::invokeMethod(check, "isValidated", Q_RETURN_ARG(bool, valid));
    EXPECT_FALSE(valid);
}

TEST(InputTest, ValidateHelperSetsErrorsOnlyOnFailure)
{
    Scene scene;
    QQuickItem* f = scene.make("FormattedTextInput { prompt: 'Name' }");
    // The old text shows whether a passing check touches errorString: it doesn't, so a message
    // from before stays after a pass.
    f->setProperty("errorString", "old");
    f->setProperty("text", "Bob");
    EXPECT_TRUE(ValidateHelper::validateTextInput(f, true, "required"));
    EXPECT_EQ(f->property("errorString").toString(), "old");
    // Text equal to the prompt counts as not filled in. The failure also moves the focus to the
    // field.
    f->setProperty("text", "Name");
    EXPECT_FALSE(ValidateHelper::validateTextInput(f, true, "required"));
    EXPECT_EQ(f->property("errorString").toString(), "required");
    EXPECT_TRUE(f->hasActiveFocus());
    // 50abc isn't read as 50, so it fails a range of 0 to 100 although 50 lies in it. The message
    // quotes the text as typed.
    f->setProperty("text", "50abc");
    EXPECT_FALSE(ValidateHelper::validate_TextInput_NumberMinMax(f, 0, 100));
    EXPECT_EQ(f->property("errorString").toString(), LocArg("Validate_NumberMinMax", {"50abc", "0", "100"}));
}

TEST(InputTest, PasswordShowHideAndDateSelection)
{
    Scene scene;
    QQuickItem* p = scene.make("PasswordInputShowHide { x: 20; y: 200; width: 300; prompt: 'Password' }");
    QQuickItem* inner = Scene::child(p, "textInput");
    EXPECT_EQ(inner->property("maximumLength").toInt(), 32767);
    EXPECT_FALSE(p->property("shown").toBool());
    // Taps 10 px in from the right edge, halfway down, where the show/hide switch reacts;
    // mapToScene turns the point into scene coordinates.
    scene.clickAt(p->mapToScene(QPointF(p->width() - 10, p->height() / 2)).toPoint());
    EXPECT_TRUE(p->property("shown").toBool());
    scene.clickAt(p->mapToScene(QPointF(p->width() - 10, p->height() / 2)).toPoint());
    EXPECT_FALSE(p->property("shown").toBool());

    QQuickItem* d = scene.make("DateSelectorInput { x: 20; y: 300; prompt: 'From' }");
    scene.click(d);
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    ASSERT_NE(dialog, nullptr);
    // 350 wide as designed, fitted into the phone's stage with a margin.
    EXPECT_EQ(dialog->width(), 360 - 2 * 8);
    QMetaObject::invokeMethod(dialog, "cancel");
    scene.settle();
    EXPECT_TRUE(d->property("dateSelected").isNull() || !d->property("dateSelected").isValid());
    EXPECT_EQ(Scene::child(d, "input")->property("text").toString(), QString());
    // Calls the callback directly in place of a choice in the dialog. The argument goes in as a
    // QVariant, which is what an untyped QML parameter takes.
    QMetaObject::invokeMethod(d, "dialogCallback", Q_ARG(QVariant, QVariant(QDateTime(QDate(2025, 3, 5), QTime(12, 0)))));
    EXPECT_EQ(Scene::child(d, "input")->property("text").toString(), "Wed Mar 5 2025");
    EXPECT_EQ(d->property("dateSelected").toDateTime().date(), QDate(2025, 3, 5));
}

TEST(DataFieldTest, ExpansionToggleAndIconRowChevronOnly)
{
    Scene scene;
    QQuickItem* e = scene.make("ExpansionLabelDataField { width: 300; title: 'Prizes'; value: '1st 50%' }");
    EXPECT_EQ(e->property("currentStateVesk").toString(), "less");
    EXPECT_FALSE(Scene::child(e, "valueLabel")->isVisible());
    scene.click(e);
    EXPECT_EQ(e->property("currentStateVesk").toString(), "more");
    EXPECT_TRUE(Scene::child(e, "valueLabel")->isVisible());
    scene.clickAt(e->mapToScene(QPointF(10, 10)).toPoint());
    EXPECT_EQ(e->property("currentStateVesk").toString(), "less");

    QQuickItem* row = scene.make("StandardIconDataField { y: 300; width: 300; title: 'Tickets'; value: '2'; property int taps: 0; onTriggered: taps++ }");
    // This tap near the left end must do nothing: only the chevron of an icon row triggers it.
    scene.clickAt(row->mapToScene(QPointF(20, 18)).toPoint());
    EXPECT_EQ(row->property("taps").toInt(), 0);
    scene.click(Scene::child(row, "moreIcon"));
    EXPECT_EQ(row->property("taps").toInt(), 1);

    QQuickItem* field = scene.make("StandardDataField { width: 300; titlePercentWidth: 30; valuePercentWidth: 70 }");
    // Widths are shares of the whole field: 30 % of 300 is 90 and 70 % is 210.
    EXPECT_EQ(Scene::child(field, "titleLabel")->width(), 90);
    EXPECT_EQ(Scene::child(field, "valueLabel")->width(), 210);
    QQuickItem* money = scene.make("StandardMoneyDataField { money: 2500 }");
    EXPECT_EQ(Scene::child(money, "moneyLabel")->property("text").toString(), "2,500");
}

TEST(AvatarTest, OnlyAllowedAddressesAreLoaded)
{
    Scene scene;
    QQuickItem* a = scene.make("AvatarDisplay { width: 64; height: 64 }");
    for (const char* bad : {"", "file:///etc/passwd", "http://example.org/a.png"}) {
        QMetaObject::invokeMethod(a, "setAvatar", Q_ARG(QVariant, QString::fromLatin1(bad)));
        EXPECT_TRUE(a->property("showsDefault").toBool()) << bad;
        EXPECT_EQ(a->property("pictureSource").toUrl(), QUrl("image://felt/defaultAvatar")) << bad;
    }
    QMetaObject::invokeMethod(a, "setAvatar", Q_ARG(QVariant, QVariant()));
    EXPECT_TRUE(a->property("showsDefault").toBool());
    // Read right after the call, so it tells that the address was taken, not that a picture has
    // arrived.
    QMetaObject::invokeMethod(a, "setAvatar", Q_ARG(QVariant, QStringLiteral("https://cdn.example.org/a.png")));
    EXPECT_FALSE(a->property("showsDefault").toBool());
}

// Pictures the theme names, and icon glyphs, are decoded at the size asked as
// Qt Quick sizes a picture file: a scalable one at the size asked (its own
// without one), a raster one only made smaller, one side keeping the aspect.
TEST(PictureTest, DecodeSizeFollowsTheSourceSize)
{
    struct Case {
        QSize natural, requested;
        bool scalable;
        QSize expected;
    };
    // A default QSize is invalid: as requested it means no size asked, as expected no scaled size.
    // A raster 100x50 asked to fit 80x20 takes the smaller factor, 0.4, and gives 40x20, while a
    // scalable one asked for 60x60 gets just that, aspect aside.
    const Case cases[] = {
        { { 128, 128 }, {}, true, { 128, 128 } },
        { { 128, 128 }, { 52, 52 }, true, { 52, 52 } },
        { { 100, 50 }, { 60, 60 }, true, { 60, 60 } },
        { { 100, 50 }, { 40, 0 }, true, { 40, 20 } },
        { { 100, 50 }, { 0, 10 }, true, { 20, 10 } },
        { { 100, 50 }, { 400, 0 }, true, { 400, 200 } },
        { { 100, 50 }, {}, false, {} },
        { { 100, 50 }, { 200, 100 }, false, {} },
        { { 100, 50 }, { 50, 50 }, false, { 50, 25 } },
        { { 100, 50 }, { 80, 20 }, false, { 40, 20 } },
        { { 100, 50 }, { 0, 25 }, false, { 50, 25 } },
        { {}, { 40, 40 }, true, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetImageProvider::decodeSize(c.natural, c.requested, c.scalable), c.expected)
            << c.natural.width() << "x" << c.natural.height() << " asked " << c.requested.width() << "x" << c.requested.height();
}

TEST(PictureTest, ThemePicturesFilesAndGlyphsDraw)
{
    Scene scene;
    QQuickItem* sized = scene.make("Image { source: Theme.asset('ruby'); sourceSize: Qt.size(40, 40) }");
    QQuickItem* own = scene.make("Image { source: Theme.asset('defaultAvatar') }");
    QQuickItem* missing = scene.make("Image { source: Theme.asset('noSuchPicture') }");
    ASSERT_TRUE(sized && own && missing);
    EXPECT_EQ(sized->property("status").toInt(), 1); // Image.Ready
    EXPECT_EQ(sized->implicitWidth(), 40);
    EXPECT_EQ(own->property("status").toInt(), 1);
    EXPECT_EQ(own->implicitWidth(), 128); // the picture's own size
    // An unknown name gives an empty URL, so the Image stays without a source instead of reporting
    // a load error.
    EXPECT_TRUE(missing->property("source").toUrl().isEmpty());
    EXPECT_EQ(missing->property("status").toInt(), 0); // Image.Null

    // A raster picture from an asset folder is never enlarged.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flat.png"));
    QImage red(30, 20, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));
    // sourceSize is set before the source, so the first load already asks for 90x60, more than the
    // 30x20 the file has.
    QQuickItem* raster = scene.make("Image { sourceSize: Qt.size(90, 60) }");
    raster->setProperty("source", AssetImageProvider::urlFor(QStringLiteral("testFlat"), path));
    EXPECT_EQ(raster->property("status").toInt(), 1);
    EXPECT_EQ(raster->implicitWidth(), 30);
    EXPECT_EQ(raster->implicitHeight(), 20);

    // An icon's glyph is drawn in its tint.
    QQuickItem* icon = scene.make("CloseXIcon { x: 100; y: 300; width: 40; height: 40; color: '#ff0000' }");
    scene.settle();
    const QImage frame = scene.window->grabWindow();
    int tinted = 0;
    // Walks the icon's 40x40 square, taking one image pixel per scene unit. The limits of 200 and
    // 60 let in slightly blended edge pixels, and more than 20 hits out of 1600 are enough.
    for (int y = 300; y < 340; ++y)
        for (int x = 100; x < 140; ++x)
            if (const QColor c = frame.pixelColor(x, y); c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++tinted;
    EXPECT_GT(tinted, 20) << "no glyph drawn";
    Q_UNUSED(icon);
}
