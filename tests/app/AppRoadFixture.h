#pragma once

// The whole client as main() starts it, on a scene: the root view, a scripted
// location, the server list on loopback. The ground of the app road tests.
#include "support/StartAndLogInFixture.h"
#include "view/RoadHelpers.h"
#include "view/ViewHarness.h"

#include "customBootstrap/CustomBootstrap.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QQuickItem>

namespace felt::test {

class AppRoadTest : public StartAndLogInTest {
protected:
    void SetUp() override
    {
        StartAndLogInTest::SetUp();
        CustomBootstrap::connectLifecycle();
    }
    void TearDown() override
    {
        PopupManager::instance()->removeAllPopUps();
        if (ScreenManager::instance())
            ScreenManager::destroyInstance();
        delete root;
        root = nullptr;
        StartAndLogInTest::TearDown();
    }
    // The root container as main() shows it.
    void showRoot()
    {
        root = scene.make(QStringLiteral("VeskBriselView { anchors.fill: parent }"));
        ASSERT_TRUE(root);
        settle();
    }

    void tapItem(QQuickItem* item) override { scene.click(item); }
    void settleOnce() override { scene.settle(); }
    // The logic of the shown screen.
    template <class Logic>
    Logic* current() const
    {
        return qobject_cast<Logic*>(ScreenManager::logicOf(ScreenManager::instance()->currentScreen()));
    }

    Scene scene { 360, 640 };
    QQuickItem* root = nullptr;
};

} // namespace felt::test
