/*
 * Drives the dialog shown when push notifications are denied, with a scripted backend in place of
 * the platform's. Setup scripts the denial before initialising the manager, whose second callback
 * counts the denial and opens the dialog. The tests then click the dialog's buttons and read the
 * backend's counters to see what reached the platform.
 */
#include "PrintQString.h"
#include "ViewHarness.h"

#include "dravik/oneSignal/PushNotificationManager.h"
#include "platform/push/ScriptedPushBackend.h"

using namespace felt;
using felt::test::Scene;

namespace {

class NotificationsOffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend.status = PushAuthorisation::DENIED;
        PushNotificationManager::setBackend(&backend);
        PushNotificationManager::init([] {}, [this] {
            ++denied;
            dialog = PopupManager::instance()->pop(QStringLiteral("NotificationsAreOff_iOSDialogView"));
        });
        scene.settle();
    }
    // The manager holds a pointer to the fixture's backend, so it is detached before the fixture's
    // members are destroyed.
    void TearDown() override { PushNotificationManager::setBackend(nullptr); }

    ScriptedPushBackend backend;
    Scene scene;
    QQuickItem* dialog = nullptr;
    int denied = 0;
};

} // namespace

TEST_F(NotificationsOffTest, CloseReadsTheStatusAgainWithoutReopening)
{
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->width(), 300);
    EXPECT_EQ(dialog->height(), 200);
    const int reads = backend.statusReads;
    scene.click(dialog->property("closeIcon").value<QQuickItem*>());
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    // Closing costs one more status read. The status is still denied, yet the denial count stays
    // at 1, so the dialog doesn't come straight back.
    EXPECT_EQ(backend.statusReads, reads + 1);
    EXPECT_EQ(denied, 1);
    EXPECT_EQ(backend.settingsOpened, 0);
}

TEST_F(NotificationsOffTest, OpenSettingsClosesAndOpensTheSettingsPage)
{
    ASSERT_TRUE(dialog);
    scene.click(dialog->property("openSettingsButton").value<QQuickItem*>());
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    EXPECT_EQ(backend.settingsOpened, 1);

    // Where the platform has no settings page the button only closes.
    backend.settingsPage = false;
    // Reporting the denial again runs the callback a second time, which opens a new dialog and
    // replaces the pointer to the closed one.
    backend.changeAuthorisation(PushAuthorisation::DENIED);
    ASSERT_EQ(denied, 2);
    scene.settle();
    scene.click(dialog->property("openSettingsButton").value<QQuickItem*>());
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    EXPECT_EQ(backend.settingsOpened, 1);
}
