// A field's error bubble in the host's sit-and-go form, in the running client
// against the dev server on a phone held sideways: the bubble stands next to its field and
// leaves the field's caption readable, follows the field as the form scrolls,
// and goes out of sight with it.
#include "DevServerRoadFixture.h"

#include "Loc.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include <QPointer>

using namespace felt;
using namespace felt::test;

namespace {

// A phone held sideways: the form shows a few fields at a time.
class FormBubbleRoad : public DevServerRoad {
protected:
    void SetUp() override
    {
        scene.resize(PHONE_LANDSCAPE);
        DevServerRoad::SetUp();
    }
    static QRectF onScene(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    static QQuickItem* shownBubble()
    {
        const auto bubbles = PopupManager::instance()->popUpsOfType(QStringLiteral("ErrorBubble"));
        return bubbles.isEmpty() ? nullptr : bubbles.last();
    }
    // The shown text of that wording nearest above the field: the field's caption.
    static QQuickItem* captionAbove(QQuickItem* root, QQuickItem* field, const QString& text)
    {
        QQuickItem* best = nullptr;
        const QRectF f = onScene(field);
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (!at->isVisible())
                return;
            if (at->property("text").toString() == text && at != field && at->inherits("QQuickText")) {
                const QRectF r = onScene(at);
                if (r.bottom() <= f.top() + 1 && (!best || r.bottom() > onScene(best).bottom()))
                    best = at;
            }
            for (QQuickItem* c : at->childItems())
                walk(c);
        };
        walk(root);
        return best;
    }
    // The bubble lies right above or below the field, over it, and off its caption.
    void expectBeside(QQuickItem* bubble, QQuickItem* field, QQuickItem* caption)
    {
        const QRectF b = onScene(bubble), f = onScene(field), c = onScene(caption);
        const bool above = b.bottom() <= f.top() + 0.5 && f.top() - b.bottom() <= 4;
        const bool below = b.top() >= f.bottom() - 0.5 && b.top() - f.bottom() <= 4;
        EXPECT_TRUE(above || below) << "bubble " << b.y() << ".." << b.bottom() << ", field " << f.y() << ".." << f.bottom();
        EXPECT_TRUE(b.left() < f.right() && f.left() < b.right()) << "the bubble is not over its field";
        EXPECT_FALSE(b.intersects(c)) << "the bubble covers the caption "
                                      << caption->property("text").toString().toStdString();
    }
    // The host's form, from the Host tab of the room he hosts.
    PRAddSNG* openTheForm()
    {
        PRLobbyScreen* lobby = nullptr;
        openHostedRoom(lobby);
        if (!lobby)
            return nullptr;
        lobby->runTool("host_addSNG");
        EXPECT_TRUE(waitFor([&] { return tag() == "PRAddSNG 2 1001"; }));
        auto* sng = current<PRAddSNG>();
        EXPECT_TRUE(sng && waitFor([&] { return sng->currentStateVesk() == "mainState"; }));
        return sng;
    }
    void create()
    {
        ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("addSNGButton")));
        advance(0.6);
    }
};

// No name: the form shows its name page, and "Enter a name." stands by the
// field, leaving its caption "Name" readable.
TEST_F(FormBubbleRoad, TheBubbleOfTheNameLeavesItsCaptionReadable)
{
    PRAddSNG* sng = openTheForm();
    ASSERT_TRUE(sng);
    ASSERT_NO_FATAL_FAILURE(create());
    ASSERT_TRUE(waitFor([&] { return sng->currentStateVesk() == "nameDescriptionState"; }));
    QQuickItem* bubble = nullptr;
    ASSERT_TRUE(waitFor([&] { return (bubble = shownBubble()) != nullptr; }));
    advance(0.6);
    EXPECT_EQ(bubble->property("text").toString(), Loc("NameRequired"));
    QQuickItem* field = visibleIn(ScreenManager::instance()->currentScreen(), QStringLiteral("t_nameInput"));
    ASSERT_TRUE(field);
    QQuickItem* caption = captionAbove(ScreenManager::instance()->currentScreen(), field, Loc("Name"));
    ASSERT_TRUE(caption);
    expectBeside(bubble, field, caption);
    scene.save(QStringLiteral("form_bubble_name"));
}

// The buy-in is missing: Create, at the bottom of the page, scrolls the form
// back up to the field, and the bubble comes with it. Scrolled by the player,
// the bubble keeps to the field, and out of sight it goes too.
TEST_F(FormBubbleRoad, TheBubbleFollowsItsFieldAsTheFormScrolls)
{
    PRAddSNG* sng = openTheForm();
    ASSERT_TRUE(sng);
    sng->setField("t_nameInput", "Thursday Turbo for the regulars");
    sng->setField("t_descInput", "Six seats, fast blinds");
    settle();
    ASSERT_NO_FATAL_FAILURE(create());
    ASSERT_EQ(sng->currentStateVesk(), "mainState");
    QQuickItem* bubble = nullptr;
    ASSERT_TRUE(waitFor([&] { return (bubble = shownBubble()) != nullptr; }));
    EXPECT_EQ(bubble->property("text").toString(), Loc("BuyRequired"));
    QQuickItem* screen = ScreenManager::instance()->currentScreen();
    QQuickItem* field = visibleIn(screen, QStringLiteral("buyInInput"));
    ASSERT_TRUE(field);
    QQuickItem* caption = captionAbove(screen, field, Loc("BuyIn"));
    ASSERT_TRUE(caption);
    expectBeside(bubble, field, caption);
    scene.save(QStringLiteral("form_bubble_after_scroll"));

    QQuickItem* page = visibleIn(screen, QStringLiteral("mainState"));
    ASSERT_TRUE(page);
    const double at = page->property("contentY").toDouble();
    page->setProperty("contentY", at + 60);
    advance(0.1);
    EXPECT_TRUE(bubble->isVisible());
    expectBeside(bubble, field, caption);
    scene.save(QStringLiteral("form_bubble_scrolled"));

    // Scrolled to the top, the field is out of the page's view below: the bubble goes with it.
    page->setProperty("contentY", 0);
    advance(0.1);
    ASSERT_GT(onScene(field).top(), onScene(page).bottom());
    EXPECT_FALSE(bubble->isVisible()) << "the bubble floats over fields it was not about";
    page->setProperty("contentY", at);
    advance(0.1);
    EXPECT_TRUE(bubble->isVisible());
    expectBeside(bubble, field, caption);
}

} // namespace
