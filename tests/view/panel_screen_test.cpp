// The frame of the report screens: loading and the connection guard, replies
// kept to the screen's own room, the no-records flag of the latest reply, and
// the footer tab that survives a reload.
#include "view/TableRoadFixture.h"

#include "view/helpers/panelScreens/PanelScreen.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/panelScreens/ReportListModel.h"

#include <QQmlProperty>

#include <algorithm>
#include <functional>

namespace felt::test {

namespace {

// The smallest payload the frame needs: a room to filter on and rows to show, where no rows means
// no records.
struct FakeReply {
    qint32 roomID = 0;
    QStringList rows;
};

const QString kReply = QStringLiteral("FRAME_TEST_REPLY");

// A minimal concrete screen that records what the frame asks of it. It counts requests and keeps
// the connection they were given, so tests can tell a refused load from one that was sent.
class FramedScreen : public PanelScreen {
public:
    QString tag() const override { return QStringLiteral("FramedScreen ") + QString::number(roomID()); }
    void setup(int roomTypeID, int roomID) { setRoom(roomTypeID, roomID); }
    // Labels and groups are paired by position: tab 0 shows ringGroup and tab 1 tourneyGroup. A
    // screen that never calls this shows the plain "state1" once loaded.
    void useTabs() { setTabs({ QStringLiteral("Ring"), QStringLiteral("Tourney") }, { QStringLiteral("ringGroup"), QStringLiteral("tourneyGroup") }); }
    int sent = 0;
    ServerConnection* lastConnection = nullptr;
    ReportListModel list;
    bool isNoRecords = false;

protected:
    void sendRequest(ServerConnection* c) override
    {
        ++sent;
        lastConnection = c;
    }
    void bindReplies() override
    {
        // The first function decides whether a reply belongs to this screen, and the second
        // applies it. A reply for another room changes neither the list nor the state.
        bindReply<FakeReply>(
            kReply, [this](const FakeReply& r) { return isThisRoom(r.roomID); },
            [this](const FakeReply& r) {
                QList<ReportListModel::Row> rows;
                for (const QString& s : r.rows)
                    rows.append({ { s }, { QString() } });
                list.reset(rows);
                // Assigned on every accepted reply rather than only set when empty, so a later
                // reply with rows clears the flag again.
                isNoRecords = rows.isEmpty();
            });
    }
};

std::shared_ptr<FakeReply> reply(qint32 roomID, QStringList rows)
{
    auto r = std::make_shared<FakeReply>();
    r->roomID = roomID;
    r->rows = std::move(rows);
    return r;
}

class PanelScreenTest : public TableRoadTest {
protected:
    void start(FramedScreen& s, int roomID)
    {
        // The room is set before initialisation, and creation completes last. With a usable
        // connection this sequence sends the first request, so callers set the login flags
        // beforehand.
        s.setup(2, roomID);
        s.initializeOnce();
        s.creationComplete();
    }
};

} // namespace

// Two separate flags guard a load: the player's login and the connection's own. Without the first
// the login dialog is asked for, without the second the network error is, and in both cases
// nothing is sent.
TEST_F(PanelScreenTest, LoadsOnlyOnALoggedInConnectionAndStaysLoadingWithout)
{
    int loginShown = 0;
    int errorShown = 0;
    NetworkHelper::setLoginDialogOpener([&] { ++loginShown; });
    NetworkHelper::setNetworkErrorOpener([&] { ++errorShown; });
    FramedScreen s;
    LocalPlayer::isLoggedIn = false;
    start(s, 57);
    EXPECT_EQ(s.currentStateVesk(), QStringLiteral("loading"));
    EXPECT_EQ(s.sent, 0);
    EXPECT_EQ(loginShown, 1);
    // Logged in, but the connection has not finished its login.
    LocalPlayer::isLoggedIn = true;
    s.refreshIcon_onClick();
    EXPECT_EQ(s.sent, 0);
    EXPECT_EQ(errorShown, 1);
    EXPECT_EQ(s.currentStateVesk(), QStringLiteral("loading"));

    connection->isLoggedIn = true;
    s.refreshIcon_onClick();
    EXPECT_EQ(s.sent, 1);
    EXPECT_EQ(s.lastConnection, connection);
    EXPECT_EQ(s.groupName(), QStringLiteral("PRIVATE_ROOMS"));
    // The openers capture this test's local counters by reference, so they are replaced before
    // those counters go out of scope.
    NetworkHelper::setLoginDialogOpener({});
    NetworkHelper::setNetworkErrorOpener({});
}

TEST_F(PanelScreenTest, TwoScreensOfOneKindEachTakeOnlyTheirRoomsReplies)
{
    connection->isLoggedIn = true;
    FramedScreen a;
    FramedScreen b;
    start(a, 57);
    start(b, 58);
    // The same room 58 reply goes to both screens, as it would when two are open at once. Screen
    // a, on room 57, must stay loading while b takes it.
    a.post(kReply, reply(58, { QStringLiteral("b1") }));
    b.post(kReply, reply(58, { QStringLiteral("b1") }));
    EXPECT_EQ(a.currentStateVesk(), QStringLiteral("loading"));
    EXPECT_EQ(a.list.count(), 0);
    EXPECT_EQ(b.currentStateVesk(), QStringLiteral("state1"));
    EXPECT_EQ(b.list.text(0, 0), QStringLiteral("b1"));

    // The marker follows the latest reply, both ways.
    b.post(kReply, reply(58, {}));
    EXPECT_TRUE(b.isNoRecords);
    EXPECT_EQ(b.list.count(), 0);
    b.post(kReply, reply(58, { QStringLiteral("x"), QStringLiteral("y") }));
    EXPECT_FALSE(b.isNoRecords);
    EXPECT_EQ(b.list.count(), 2);
    // A null record is dropped.
    b.post(kReply, std::shared_ptr<FakeReply>());
    EXPECT_EQ(b.list.count(), 2);
}

TEST_F(PanelScreenTest, TheChosenTabSurvivesAReloadAndTabsWaitForCreation)
{
    connection->isLoggedIn = true;
    FramedScreen s;
    s.useTabs();
    s.setup(2, 57);
    s.initializeOnce();
    // Before creation completes a tab change does nothing.
    s.tabBar_changeHandler(1);
    EXPECT_EQ(s.tabBar_savedSelectedIndex(), 0);
    s.creationComplete();
    EXPECT_FALSE(s.footerShown());
    s.post(kReply, reply(57, { QStringLiteral("r") }));
    // The reply ends loading and picks the group of the saved tab, which is still 0 because the
    // early change was ignored.
    EXPECT_EQ(s.currentStateVesk(), QStringLiteral("ringGroup"));
    EXPECT_TRUE(s.footerShown());

    s.tabBar_changeHandler(1);
    EXPECT_EQ(s.currentStateVesk(), QStringLiteral("tourneyGroup"));
    s.refreshIcon_onClick();
    EXPECT_EQ(s.currentStateVesk(), QStringLiteral("loading"));
    EXPECT_FALSE(s.footerShown());
    s.post(kReply, reply(57, {}));
    // Loading replaces the visible state but not the saved index, so the reply returns to tab 1.
    // An empty reply ends loading just as one with rows does.
    EXPECT_EQ(s.currentStateVesk(), QStringLiteral("tourneyGroup"));
    EXPECT_EQ(s.tabBar_savedSelectedIndex(), 1);
    // An index out of range keeps the tab.
    s.tabBar_changeHandler(5);
    EXPECT_EQ(s.currentStateVesk(), QStringLiteral("tourneyGroup"));
}

TEST_F(PanelScreenTest, ADisposedScreenTakesNoReplyAndSendsNothing)
{
    connection->isLoggedIn = true;
    FramedScreen s;
    start(s, 57);
    s.dispose();
    s.post(kReply, reply(57, { QStringLiteral("late") }));
    EXPECT_EQ(s.list.count(), 0);
    s.load();
    // The one request is from the start. Neither the late reply nor the load after disposal adds
    // to it.
    EXPECT_EQ(s.sent, 1);
}

TEST_F(PanelScreenTest, TheFrameShowsOneGroupPerStateAndTheTabBarOutsideLoading)
{
    connection->isLoggedIn = true;
    FramedScreen s;
    s.useTabs();
    s.setup(2, 57);
    // The two items are named after the groups given to the tabs. The frame shows a child by
    // matching its object name with the current state.
    QQuickItem* frame = scene.make(QStringLiteral(
        "PanelScreenFrame { width: 400; height: 600\n"
        "  Item { objectName: \"ringGroup\"; anchors.fill: parent }\n"
        "  Item { objectName: \"tourneyGroup\"; anchors.fill: parent } }"));
    ASSERT_TRUE(frame);
    // The logic is attached before initialisation, so the frame is already bound when the screen
    // enters loading.
    frame->setProperty("logic", QVariant::fromValue<QObject*>(&s));
    s.initializeOnce();
    s.creationComplete();
    scene.settle();
    EXPECT_TRUE(findIn(frame, QStringLiteral("loading"))->isVisible());
    EXPECT_FALSE(findIn(frame, QStringLiteral("ringGroup"))->isVisible());
    EXPECT_FALSE(findIn(frame, QStringLiteral("tabBar"))->isVisible());

    s.post(kReply, reply(57, { QStringLiteral("r") }));
    settleFor(30);
    EXPECT_FALSE(findIn(frame, QStringLiteral("loading"))->isVisible());
    EXPECT_TRUE(findIn(frame, QStringLiteral("ringGroup"))->isVisible());
    ASSERT_TRUE(findIn(frame, QStringLiteral("tabBar"))->isVisible());
    scene.click(findIn(frame, QStringLiteral("tab_Tourney")));
    EXPECT_EQ(s.currentStateVesk(), QStringLiteral("tourneyGroup"));
    EXPECT_TRUE(findIn(frame, QStringLiteral("tourneyGroup"))->isVisible());
    EXPECT_FALSE(findIn(frame, QStringLiteral("ringGroup"))->isVisible());

    // The refresh icon reloads.
    scene.click(findIn(frame, QStringLiteral("refreshIcon")));
    EXPECT_EQ(s.sent, 2);
    // The frame holds a bare pointer to the screen, a local object, so it is deleted while the
    // screen still exists.
    delete frame;
}

// A report's rows show what they hold whole: a text longer than its column
// takes more lines and its row grows to hold them, at a phone's width.
TEST_F(PanelScreenTest, AReportRowShowsItsLongTextsWholeInTallerRows)
{
    ReportListModel list;
    const QStringList texts { QStringLiteral("Chips from sub-host Marta"), QStringLiteral("Registering"),
        QStringLiteral("1,250.75"), QStringLiteral("29 Dec 2026 19:42") };
    list.reset({ { texts, { QString(), QString(), QString(), QString() } } });
    QVariantList columns;
    // The widths are fractions of the report's 336 pixels and add up to 1. The first column gets
    // 0.34 × 336, about 114 pixels.
    for (double w : { 0.34, 0.22, 0.2, 0.24 })
        columns.append(QVariantMap { { QStringLiteral("title"), QStringLiteral("Column") }, { QStringLiteral("width"), w } });
    QQuickItem* report = PopupManager::instance()->pop(QStringLiteral("ReportList"),
        { { QStringLiteral("model"), QVariant::fromValue(static_cast<QObject*>(&list)) }, { QStringLiteral("columns"), columns },
            { QStringLiteral("rowHeight"), 40 }, { QStringLiteral("width"), 336 }, { QStringLiteral("height"), 400 } },
        false, true);
    ASSERT_TRUE(report);
    settleFor(30);
    const auto* rows = report->findChild<QQuickItem*>(QStringLiteral("listCmp"));
    ASSERT_TRUE(rows);
    QList<QQuickItem*> shown;
    // Walks the visual tree, since row delegates are found through child items, and keeps only
    // text items showing one of the expected strings. Column titles are thereby left out.
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* i) {
        if (i->inherits("QQuickText") && texts.contains(i->property("text").toString()))
            shown.append(i);
        for (QQuickItem* c : i->childItems())
            collect(c);
    };
    collect(rows->property("contentItem").value<QQuickItem*>());
    // Without this count the loop below would pass on an empty list and prove nothing.
    ASSERT_EQ(shown.size(), texts.size());
    for (const QQuickItem* t : std::as_const(shown)) {
        const QString text = t->property("text").toString();
        EXPECT_FALSE(t->property("truncated").toBool()) << text.toStdString();
        // Its lines lie inside its row.
        const QQuickItem* row = t->parentItem()->parentItem();
        // The drawn lines are taken as centred in the text item, and may be taller than it. An
        // item 20 high with 30 of content gives a top of -5 and a bottom of 25, so overflow shows
        // at both edges once mapped to the row.
        const QRectF lines = t->mapRectToItem(row, QRectF(0, (t->height() - t->property("contentHeight").toDouble()) / 2,
            t->width(), t->property("contentHeight").toDouble()));
        // Half a pixel of slack at either edge absorbs rounding in the layout.
        EXPECT_GE(lines.top(), -0.5) << text.toStdString();
        EXPECT_LE(lines.bottom(), row->height() + 0.5) << text.toStdString();
    }
    // "Chips from sub-host Marta" does not fit one line of its 100-odd pixels.
    const auto longest = std::max_element(shown.begin(), shown.end(),
        [](const QQuickItem* a, const QQuickItem* b) { return a->property("lineCount").toInt() < b->property("lineCount").toInt(); });
    EXPECT_GE((*longest)->property("lineCount").toInt(), 2);
    // The report points at the local list model, so it is removed before that model is destroyed.
    PopupManager::instance()->removePopUp(report);
}

} // namespace felt::test
