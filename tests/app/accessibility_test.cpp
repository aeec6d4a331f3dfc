// What assistive technology reads from the running client's controls: on home,
// in the drawer and the lobby, every control has a name in the shown language
// (never a picture's or a text key's name), a place on screen and a press.
#include "AppRoadFixture.h"

#include "support/ScriptedGameServer.h"

#include "customBootstrap/BackgroundCleanupManager.h"
#include "dravik/gps/GPSManager.h"
#include "Loc.h"
#include "util/LocalizationHelper.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnectionManager.h"
#include "platform/AppLifecycle.h"
#include "view/HomeScreen.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"

#include <QAccessible>

using namespace felt;

namespace {

struct Control {
    QString name;
    QRect rect;
    QStringList actions;
    QAccessible::Role role;
};

void collect(QAccessibleInterface* at, QList<Control>& out, int depth = 0)
{
    if (!at || depth > 60)
        return;
    const QAccessible::Role r = at->role();
    if (!at->state().invisible && (r == QAccessible::Button || r == QAccessible::CheckBox || r == QAccessible::Link
                                      || r == QAccessible::EditableText || r == QAccessible::ListItem)) {
        QStringList actions;
        if (QAccessibleActionInterface* a = at->actionInterface())
            actions = a->actionNames();
        out.append({ at->text(QAccessible::Name), at->rect(), actions, r });
    }
    for (int i = 0; i < at->childCount(); ++i)
        collect(at->child(i), out, depth + 1);
}

class Accessibility : public felt::test::AppRoadTest {
protected:
    void SetUp() override
    {
        AppRoadTest::SetUp();
        QAccessible::setActive(true);
        ASSERT_TRUE(game.listen());
        listOneServer(7, "Felt 1", game.port());
        greetWithSalts(game);
        showRoot();
    }
    QList<Control> controls()
    {
        QList<Control> out;
        collect(QAccessible::queryAccessibleInterface(scene.window), out);
        return out;
    }
    void expectAllNamedPlacedAndPressable(const char* where)
    {
        // Names that would mean a picture or a key is read out.
        static const QStringList glyphs{ "CloseX", "VerticalMore", "AddChips", "ChevronRight", "ChevronLeft", "NLH",
            "BahasaIndonesia", "BackArrow", "ExpandMore", "ExpandLess" };
        const QList<Control> all = controls();
        ASSERT_GT(all.size(), 3) << where;
        for (const Control& c : all) {
            SCOPED_TRACE(std::string(where) + ": " + c.name.toStdString());
            EXPECT_FALSE(c.name.trimmed().isEmpty()) << "role " << int(c.role);
            EXPECT_FALSE(glyphs.contains(c.name));
            EXPECT_FALSE(c.name.startsWith(QLatin1String("Access_"))) << "a text key";
            EXPECT_FALSE(c.rect.isEmpty()) << "no place on screen";
            if (c.role == QAccessible::Button || c.role == QAccessible::Link || c.role == QAccessible::CheckBox) {
                EXPECT_FALSE(c.actions.isEmpty()) << "cannot be pressed";
            }
        }
    }

    felt::test::ScriptedGameServer game;
};

} // namespace

TEST_F(Accessibility, HomeAndTheDrawer)
{
    ASSERT_NO_FATAL_FAILURE(startToHome());
    expectAllNamedPlacedAndPressable("home");
    QObject* drawer = root->property("drawerMenu").value<QObject*>();
    QMetaObject::invokeMethod(drawer, "show");
    QTest::qWait(350);
    scene.settle();
    expectAllNamedPlacedAndPressable("drawer");

    // The drawer's entry pressed by assistive technology opens the lobby.
    std::function<QAccessibleInterface*(QAccessibleInterface*)> entry = [&](QAccessibleInterface* at) -> QAccessibleInterface* {
        if (!at)
            return nullptr;
        if (at->role() == QAccessible::Button && at->text(QAccessible::Name) == Loc("PublicLobby")
            && !at->state().invisible && at->object() && at->object()->objectName() == QLatin1String("PublicLobbyGroup"))
            return at;
        for (int i = 0; i < at->childCount(); ++i)
            if (QAccessibleInterface* f = entry(at->child(i)))
                return f;
        return nullptr;
    };
    QAccessibleInterface* lobbyEntry = entry(QAccessible::queryAccessibleInterface(scene.window));
    ASSERT_TRUE(lobbyEntry && lobbyEntry->actionInterface());
    lobbyEntry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    for (int i = 0; i < 30; ++i)
        scene.settle();
    ASSERT_EQ(ScreenManager::instance()->currentTag(), "PublicLobbyScreen");
    QTest::qWait(400);
    scene.settle();
    expectAllNamedPlacedAndPressable("lobby");

    // In French the lobby's close control says so in French.
    LocalizationHelper::setLanguage(QStringLiteral("French"));
    scene.settle();
    QStringList names;
    for (const Control& c : controls())
        names << c.name;
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    scene.settle();
    EXPECT_TRUE(names.contains(QStringLiteral("Fermer"))) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("Close")));
}

TEST_F(Accessibility, LanguageRowsAreNamedByTheLanguageAsItIsWritten)
{
    ASSERT_EQ(tag(), "LanguageScreen");
    expectAllNamedPlacedAndPressable("language");
    QStringList names;
    for (const Control& c : controls())
        if (c.role == QAccessible::ListItem)
            names << c.name;
    EXPECT_TRUE(names.contains(QStringLiteral("Bahasa Indonesia")) || names.contains(QStringLiteral("Français")))
        << names.join(", ").toStdString();
}
