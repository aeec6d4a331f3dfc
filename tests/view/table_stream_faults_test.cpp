// What a scripted game server throws at a real table screen: a chat flood
// ends with the newest lines in the box and the open expanded chat, their
// lists changed once per flush, not once per line (the cost is measured by
// bench/ui/chat_flood_bench); a snapshot that comes while the table is in sync
// is drawn.
#include "view/TableRoadFixture.h"

#include "view/table/PokerTableContainer.h"
#include "view/table/chat/ChatExtraExpandedDialog.h"
#include "view/table/chat/ChatLineListModel.h"

#include <QSignalSpy>

#include <algorithm>

using namespace felt;
using namespace felt::test;

namespace {

constexpr qint32 TABLE = 42;

struct SeatLine {
    qint32 seat;
    const char* nickname;
    double money; // hundredths, as on the wire
};

QByteArray snapshot(qint32 eventNumber, const QList<SeatLine>& seats)
{
    SnapshotTable t;
    t.tableID = TABLE;
    QList<SnapshotSeat> s;
    for (const SeatLine& l : seats)
        s.append({ l.seat, QString::fromLatin1(l.nickname), l.money });
    return tableSnapshot(eventNumber, t, s);
}

ChatExtra::Line line(const char* text)
{
    ChatItemModel m;
    m.message = QString::fromLatin1(text);
    return std::make_shared<const ChatItemModel>(m);
}

// A list that doesn't continue the rows takes them all out and puts the new
// ones in, never a reset: a view that reuses its rows (the box, the expanded
// chat) then binds them again instead of making every row anew, which a flood
// that rolls the whole list out between two flushes did at every flush.
TEST(ChatLineListModel, FollowsARollingListRowByRowAndAnythingElseByAllOutAndIn)
{
    const auto a = line("a"), b = line("b"), c = line("c"), d = line("d"), e = line("e");
    using L = QList<ChatExtra::Line>;
    struct Case {
        const char* name;
        L before, after;
        int removed, inserted, resets;
    };
    const Case cases[] = {
        { "first lines", {}, { a, b }, 0, 2, 0 },
        { "appended", { a, b }, { a, b, c }, 0, 1, 0 },
        { "rolled by two", { a, b, c }, { c, d, e }, 2, 2, 0 },
        { "rolled past everything", { a, b }, { d, e }, 2, 2, 0 },
        { "another list", { a, b, c }, { a, c }, 3, 2, 0 },
        { "emptied", { a, b }, {}, 2, 0, 0 },
        { "unchanged", { a, b }, { a, b }, 0, 0, 0 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ChatLineListModel m;
        m.follow(k.before);
        QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
        m.follow(k.after);
        EXPECT_EQ(m.lines(), k.after);
        int rowsRemoved = 0, rowsInserted = 0;
        for (const auto& s : removed)
            rowsRemoved += s[2].toInt() - s[1].toInt() + 1;
        for (const auto& s : inserted)
            rowsInserted += s[2].toInt() - s[1].toInt() + 1;
        EXPECT_EQ(rowsRemoved, k.removed);
        EXPECT_EQ(rowsInserted, k.inserted);
        EXPECT_EQ(resets.size(), k.resets);
        ASSERT_EQ(m.rowCount(), k.after.size());
        if (!k.after.isEmpty()) {
            EXPECT_EQ(m.data(m.index(m.rowCount() - 1), ChatLineListModel::LineDataRole).toMap().value("message"),
                *k.after.last()->message);
        }
    }
}

class TableStreamFaults : public TableRoadTest {
protected:
    // A ring table with ann and bob seated, synced; its chat box, which a
    // tablet shows whole (a phone folds it into a ticker).
    ChatExtra* seatedTableChat()
    {
        scene.resize(TABLET_LANDSCAPE);
        RingGameTableView* logic = openRingTable();
        if (!logic || !server.waitForMessage(Move::c_viewTable))
            return nullptr;
        server.sendPayload(0, snapshot(10, { { 1, "ann", 10000 }, { 3, "bob", 10000 } }));
        if (!waitFor([&] { return logic->tableModel()->isTableSyncedYet; }))
            return nullptr;
        return logic->chatBox();
    }
};

TEST_F(TableStreamFaults, TwoThousandLinesInOneBurstEndWithTheNewestShownAndChangeTheListsPerFlush)
{
    ChatExtra* chat = seatedTableChat();
    ASSERT_TRUE(chat);
    server.sendPayload(0, numbered(Move::s_playerChatMessage, 11, RING, -1, TABLE).str("ann").str("hi").payload());
    ASSERT_TRUE(waitFor([&] { return chat->shownModel()->rowCount() == 1; }));
    QQuickItem* box = Scene::child(sm->currentScreen(), "chatBox");
    ASSERT_TRUE(box);
    scene.click(box);
    const auto dialogs = PopupManager::instance()->popUpsOfType(QStringLiteral("ChatExtraExpandedDialogView"));
    ASSERT_EQ(dialogs.size(), 1);
    auto* expanded = dialogs[0]->property("logic").value<ChatExtraExpandedDialog*>();
    ASSERT_TRUE(expanded);

    QSignalSpy flushes(chat, &ChatExtra::flushed);
    QSignalSpy boxResets(chat->shownModel(), &QAbstractItemModel::modelReset);
    QSignalSpy boxInserts(chat->shownModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy dialogResets(expanded->lineModel(), &QAbstractItemModel::modelReset);
    QSignalSpy dialogInserts(expanded->lineModel(), &QAbstractItemModel::rowsInserted);
    // Player and observer lines (numbered) with dealer lines between them, in one stream.
    QByteArray burst;
    qint32 n = 12;
    for (int i = 0; i < 2000; ++i) {
        const QString text = QStringLiteral("line %1").arg(i);
        if (i % 4 == 1)
            burst += table(Move::s_dealerChatMessage_check, RING, -1, TABLE).str("ann").frame();
        else if (i % 4 == 2)
            burst += numbered(Move::s_observerChatMessage, n++, RING, -1, TABLE).str("rail").str(text).frame();
        else
            burst += numbered(Move::s_playerChatMessage, n++, RING, -1, TABLE).str(i % 2 ? "bob" : "ann").str(text)
                         .frame();
    }
    server.sendRaw(0, burst);
    ASSERT_TRUE(waitFor([&] {
        return !chat->longListCollection_all().isEmpty()
            && chat->longListCollection_all().last()->message == QStringLiteral("line 1999");
    }));
    EXPECT_FALSE(chat->longListCollection_all()[47]->nickname) << "dealer lines arrived between them";
    // What the box draws, top to bottom: its rows take new lines as old ones
    // leave, and each shows its own line's texts, the newest last.
    QQuickItem* boxList = findIn(box, QStringLiteral("chatList"));
    ASSERT_TRUE(boxList);
    const auto drawnRows = [boxList] {
        QList<QQuickItem*> rows;
        const double top = boxList->property("contentY").toDouble();
        for (QQuickItem* row : shownRows(boxList))
            if (row->y() + row->height() > top && row->y() < top + boxList->height())
                rows.append(row);
        return rows;
    };
    const auto drawnTexts = [](QQuickItem* row) {
        QStringList texts;
        for (QQuickItem* label : row->findChildren<QQuickItem*>())
            if (label->isVisible() && label->inherits("QQuickText"))
                texts << label->property("text").toString();
        return texts.join(QLatin1Char(' '));
    };
    // The flush, then the box scrolls to its end a quarter second later.
    ASSERT_TRUE(waitFor([&] {
        const QList<QQuickItem*> rows = drawnRows();
        return boxList->property("atYEnd").toBool() && !rows.isEmpty()
            && drawnTexts(rows.last()) == QStringLiteral("bob: line 1999");
    })) << "scrolled to the newest line";

    // The box shows the ten newest player and observer lines, the dialog the fifty newest.
    QQuickItem* dialogList = findIn(dialogs[0], QStringLiteral("chatList"));
    ASSERT_TRUE(dialogList);
    EXPECT_EQ(boxList->property("count").toInt(), ChatExtra::SHORT_LIST__PLAYER_ONLY_MAX);
    EXPECT_EQ(dialogList->property("count").toInt(), ChatExtra::LONG_LIST__PLAYER_ONLY_MAX);
    const auto shown = [](QAbstractItemModel* m, int row) {
        return m->data(m->index(row, 0), ChatLineListModel::LineDataRole).toMap().value("message").toString();
    };
    EXPECT_EQ(shown(chat->shownModel(), 9), "line 1999");
    EXPECT_EQ(shown(chat->shownModel(), 8), "line 1998");
    EXPECT_EQ(shown(chat->shownModel(), 0), "line 1987");
    EXPECT_EQ(shown(expanded->lineModel(), 49), "line 1999");
    const QList<QQuickItem*> rows = drawnRows();
    ASSERT_GE(rows.size(), 3);
    // Player and observer lines only: every fourth line (1997, 1993, ...) was the dealer's.
    int line = 1999;
    for (qsizetype i = rows.size() - 1; i >= 0; --i, line -= (line - 1) % 4 == 1 ? 2 : 1) {
        const QString nick = line % 4 == 2 ? QStringLiteral("rail:") : line % 2 ? QStringLiteral("bob:") : QStringLiteral("ann:");
        EXPECT_EQ(drawnTexts(rows[i]), nick + QStringLiteral(" line %1").arg(line)) << "row " << i << " from the top";
    }
    // Lines were taken in together: each flush changed each list once at most.
    EXPECT_LT(flushes.size(), 2000 / ChatExtra::SHORT_LIST__ALL_ONLY_MAX);
    EXPECT_LE(boxResets.size() + boxInserts.size(), flushes.size());
    EXPECT_LE(dialogResets.size() + dialogInserts.size(), flushes.size());
    EXPECT_TRUE(connection->isConnected);
    scene.save(QStringLiteral("table_chat_after_flood"));
}

TEST_F(TableStreamFaults, ASnapshotThatComesWhileTheTableIsInSyncIsDrawn)
{
    RingGameTableView* logic = openRingTable();
    ASSERT_TRUE(logic);
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    server.sendPayload(0, snapshot(10, { { 1, "ann", 10000 } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);
    ASSERT_EQ(logic->feltTable().seatAt(1)->nickname(), QStringLiteral("ann"));
    EXPECT_TRUE(logic->feltTable().seatAt(3)->nickname().isEmpty());

    // Still in sync, the server sends the table again: a new player, new money, ann gone.
    server.sendPayload(0, snapshot(11, { { 3, "bob", 25050 }, { 4, "carol", 7000 } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->eventNumber == 11; }));
    settleFor(10, 0.6);
    EXPECT_EQ(logic->feltTable().seatAt(3)->nickname(), QStringLiteral("bob"));
    EXPECT_TRUE(logic->feltTable().seatAt(3)->moneyText().startsWith(QLatin1String("250.5")))
        << logic->feltTable().seatAt(3)->moneyText().toStdString();
    EXPECT_EQ(logic->feltTable().seatAt(4)->nickname(), QStringLiteral("carol"));
    EXPECT_NE(logic->feltTable().seatAt(1)->nickname(), QStringLiteral("ann")) << "the seat she left is drawn empty";
    scene.save(QStringLiteral("table_snapshot_in_sync"));
}

} // namespace

// Lines into a full box and a full expanded chat, both at their end: as the
// oldest lines leave and new ones come, frame after frame, each list stays at
// its newest lines; neither goes back to its oldest ones between its
// quarter-second scrolls.
TEST_F(TableStreamFaults, LinesIntoFullChatListsKeepThemAtTheirNewestLines)
{
    ChatExtra* chat = seatedTableChat();
    QQuickItem* box = Scene::child(sm->currentScreen(), "chatBox");
    ASSERT_TRUE(chat && box);
    QQuickItem* boxList = findIn(box, QStringLiteral("chatList"));
    ASSERT_TRUE(boxList);
    qint32 n = 11;
    const auto say = [&](int i) {
        server.sendPayload(0, numbered(Move::s_playerChatMessage, n++, RING, -1, TABLE).str("ann")
                .str(QStringLiteral("line %1").arg(i)).payload());
    };
    say(0);
    ASSERT_TRUE(waitFor([&] { return boxList->property("count").toInt() == 1; }));
    scene.click(box);
    const auto dialogs = PopupManager::instance()->popUpsOfType(QStringLiteral("ChatExtraExpandedDialogView"));
    ASSERT_EQ(dialogs.size(), 1);
    QQuickItem* dialogList = findIn(dialogs[0], QStringLiteral("chatList"));
    ASSERT_TRUE(dialogList);
    for (int i = 1; i < ChatExtra::LONG_LIST__PLAYER_ONLY_MAX; ++i)
        say(i);
    ASSERT_TRUE(waitFor([&] { return dialogList->property("count").toInt() == ChatExtra::LONG_LIST__PLAYER_ONLY_MAX; }));
    settleFor(400);
    ASSERT_TRUE(boxList->property("atYEnd").toBool());
    ASSERT_TRUE(dialogList->property("atYEnd").toBool());

    // A line a frame for a second, looked at frame by frame.
    QSignalSpy rolled(chat->shownModel(), &QAbstractItemModel::rowsRemoved);
    int boxAway = 0, dialogAway = 0;
    for (int frame = 0; frame < 60; ++frame) {
        say(100 + frame);
        settleFor(16);
        boxAway += !boxList->property("atYEnd").toBool();
        dialogAway += !dialogList->property("atYEnd").toBool();
    }
    EXPECT_GE(rolled.size(), 10) << "the lists were full, so lines left at their front";
    EXPECT_EQ(boxAway, 0) << "frames where the box was not at its newest lines";
    EXPECT_EQ(dialogAway, 0) << "frames where the expanded chat was not at its newest lines";
}
