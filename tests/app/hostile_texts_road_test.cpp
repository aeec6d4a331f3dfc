// Texts of megabytes from a game server, through the whole client as main()
// starts it: the lobby dialog and a table's chat line show what their fields
// hold, cut with an ellipsis, and the client goes on reading and answering taps.
#include "ScriptedTableRoadFixture.h"

#include "view/table/chat/ChatExtra.h"

#include <QQuickItem>

using namespace felt;
using namespace felt::test;

namespace {

const QChar ELLIPSIS(0x2026);

// About `bytes` of UTF-8 of the phrase over and over.
QString repeatedTo(const QString& phrase, qsizetype bytes)
{
    return phrase.repeated(bytes / phrase.toUtf8().size());
}

class HostileTextsRoad : public ScriptedTableRoad {};

TEST_F(HostileTextsRoad, AFourMiBDialogAndChatLineShowCutAndTheClientAnswersTapsRightAfter)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());

    // A dialog keeps its first 4,096 characters, the last of them the ellipsis.
    const QString notice = repeatedTo(QStringLiteral("Wartung heute Nacht um 02:00, schöne Grüße vom Support! "), 4 << 20);
    game.sendPayload(0, PayloadBuilder(Move::s_lobbyDialog).str(notice).payload());
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = PopupManager::instance()->popUpsOfType(QStringLiteral("LobbyDialogView")).value(0)); }));
    QQuickItem* message = findIn(dialog, QStringLiteral("message"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->property("text").toString(), notice.left(4095) + ELLIPSIS);
    EXPECT_TRUE(QRectF(QPointF(), PHONE_PORTRAIT).contains(sceneRect(dialog)));
    QQuickItem* ok = findIn(dialog, QStringLiteral("okButton"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(sceneRect(dialog).contains(sceneRect(ok))) << "OK stays in view under the long text";
    scene.save(QStringLiteral("hostile_texts_dialog"));
    tapItem(ok);
    ASSERT_TRUE(waitFor([] { return popupsOf("LobbyDialogView") == 0; }));

    // A chat line keeps 512, drawn in the table's chat box.
    scene.resize(TABLET_LANDSCAPE);
    RingGameTableView* table = openTable(0);
    ASSERT_TRUE(table);
    const qint32 b = table->getTableID();
    const QString line = repeatedTo(QStringLiteral("Schöne Hand, gut gespielt! "), 4 << 20);
    chatLine(RING, -1, b, players()[0], line);
    const QString shown = line.left(511) + ELLIPSIS;
    QQuickItem* chatBox = Scene::child(ScreenManager::instance()->currentScreen(), "chatBox");
    ASSERT_TRUE(chatBox);
    const auto drawn = [&](const QString& text) {
        QList<QQuickItem*> labels;
        collectVisible(chatBox, QStringLiteral("lineMessage"), labels);
        for (QQuickItem* l : labels)
            if (l->property("text").toString() == text)
                return true;
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return drawn(shown); }));
    // The connection is still read: the next line comes after it.
    chatLine(RING, -1, b, players()[1], QStringLiteral("nh"));
    ASSERT_TRUE(waitFor([&] { return drawn(QStringLiteral("nh")); }));
    advance(0.5);
    scene.save(QStringLiteral("hostile_texts_chat_line"));

    // The close button answers at once: asked, told Yes, the table goes.
    tapItem(Scene::child(ScreenManager::instance()->currentScreen(), "closeButton"));
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->topPopUp() != nullptr; }));
    tapItem(buttonIn(PopupManager::instance()->topPopUp(), Loc(QStringLiteral("Yes"))));
    ASSERT_TRUE(waitFor([&] { return current<RingGameTableView>() != table; }));
}

} // namespace
