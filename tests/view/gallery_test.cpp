/*
 * Renders the toolkit's shared QML components offscreen on one page and saves pictures of it and
 * of several popups laid over it. The page is a QML string loaded into a Scene, and a frame clock
 * moved by hand brings the animations to a fixed point before the picture is taken. The saved
 * gallery image is read back and checked for size and for enough gold pixels. The popups go
 * through the one shared PopupManager, so they are removed after each picture; otherwise one would
 * show up in the next.
 */
#include "ViewHarness.h"

#include "view/helpers/UIHelper.h"

#include <QFileInfo>

using namespace felt;
using felt::test::Scene;

namespace {

// The page is 420 by 1040, the same size as the scene it is loaded into. The icons are loaded by
// name from the resource path, and the nickname field gets its error text once the page is
// complete, so the error look is in the picture as well.
const char* kGallery = R"(
Rectangle {
    width: 420; height: 1040
    gradient: Gradient {
        GradientStop { position: 0; color: "#0F4A37" }
        GradientStop { position: 1; color: "#062519" }
    }
    Rectangle {
        id: header
        width: parent.width; height: 56
        color: "#0A1F17"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.yellow }
        MenuIcon { x: 8; width: 40; height: 56 }
        LabelHelper { anchors.centerIn: parent; text: "Toolkit"; size: 20; bold: true; color: "white" }
        RefreshIcon { anchors.right: parent.right; anchors.rightMargin: 8; width: 40; height: 56 }
    }
    Column {
        x: 16; y: 70; width: parent.width - 32; spacing: 14
        Row {
            spacing: 14
            AvatarDisplay { width: 64; height: 64 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                LabelHelper { text: "LuckyRiver"; size: 18; bold: true; color: "white"; horizontalAlign: "left" }
                Row {
                    spacing: 6
                    MoneyFormatLabel { money: 1234567.5; size: 15; color: Theme.yellow; bold: true }
                    LabelHelper { text: "Gold"; size: 15; color: Theme.yellow }
                }
            }
            Item { width: 10; height: 1 }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                CircleLabel { width: 30; height: 30; color: "#555555"; labelColor: "white"; text: "NL"; bold: true; size: 11 }
                CircleLabel { width: 30; height: 30; color: "#2EB463"; labelColor: "white"; text: "PL"; bold: true; size: 11 }
                CircleLabel { width: 30; height: 30; color: "#D50000"; labelColor: "white"; text: "12"; bold: true; size: 11 }
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#2F6B55" }
        Flow {
            width: parent.width; spacing: 8
            Repeater {
                model: ["CloseXIcon","RefreshIcon","UpdateIcon","MenuIcon","MedalIcon","ExpandMoreIcon","ExpandLessIcon",
                        "HelpIcon","FinishedIcon","AddChipsIcon","VerticalMoreIcon","ChevronLeftIcon","ChevronRightIcon",
                        "Hand4HandPlayIcon","TourneyLobbyIcon","TourneyTableInfoDialogIcon","AddIcon","InvitesIcon","TimeIcon",
                        "DeleteIcon","SaveIcon","BackArrowIcon","PrivateRoomsIcon","AccountIcon","LockIcon","LockOpenIcon",
                        "PublicLobbyIcon","SettingsIcon","SearchIcon","HomeIcon","LeaguesIcon","AddAccountIcon","BankIcon"]
                Rectangle {
                    required property string modelData
                    width: 40; height: 40; radius: 8; color: "#14382B"; border.color: "#245744"
                    Loader { anchors.centerIn: parent; width: 28; height: 28
                             source: "qrc:/qt/qml/Felt/view/helpers/icons/" + modelData + ".qml" }
                }
            }
        }
        Row {
            spacing: 10
            FormattedButton { text: "Sit Down" }
            FormattedButton { text: "Observe"; primary: false }
            FormattedButton { text: "Closed"; enabled: false }
        }
        Row {
            spacing: 10
            GradientButton { width: 120; height: 44; text: "DRAW"; bold: true; size: 15; color: "white"
                topColor: "#2EB463"; bottomColor: "#166B3A"; borderColor: "#0B3D22"; borderSize: 2 }
            GradientButton { width: 120; height: 44; text: "MAX BET"; bold: true; size: 15; color: "white"
                topColor: "#FFC400"; bottomColor: "#B07F00"; borderColor: "#5C4200"; borderSize: 2; isEnabled: false }
            IconBorderedBoxButton { width: 130; height: 44; text: "Payouts"; icon: "ic_help_white_3x"; size: 14
                borderColor: "#FFC400"; borderSize: 2; upBackgroundColor: "#1A1C22"; color: "#FFC400" }
        }
        FormattedTextInput { id: nick; width: parent.width; prompt: "Nickname"; text: "" }
        Row {
            spacing: 10
            MoneyTextInput { width: 150; prompt: "Amount"; text: "250.75" }
            DateSelectorInput { width: 220; height: 40; prompt: "Start date" }
        }
        PasswordInputShowHide { width: parent.width; prompt: "Password"; text: "secret" }
        Row {
            spacing: 16
            FormattedCheck { text: "Auto post blinds"; checked: true }
            FormattedCheck { text: "Sound" }
        }
        Rectangle {
            width: parent.width; height: 150; radius: 10; color: "#0A1F17"; border.color: "#245744"
            Column {
                x: 12; y: 8; width: parent.width - 24
                StandardDataField { width: parent.width; title: "Buy-in"; value: "100 + 10" }
                StandardMoneyDataField { width: parent.width; title: "Prize pool"; money: 2500 }
                StandardIconDataField { width: parent.width; title: "Satellite tickets"; value: "2" }
                ExpansionLabelDataField { width: parent.width; title: "Payout structure"; value: "1st 50%" }
            }
        }
        Row {
            spacing: 16
            LoadingUI { width: 220; height: 70 }
            ScreenLoadingAnimation { width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter }
            CircleLoadingAnimation { width: 60; height: 60; anchors.verticalCenter: parent.verticalCenter }
        }
        NotificationMessageLabel { width: parent.width; invites: 3; label: "Players asking to join" }
    }
    Component.onCompleted: nick.errorString = "Nickname is required"
}
)";

// A cheap check that the page was really painted. A blank image, or one with only the green
// background, has no pixel that passes the colour test. A null image gives false as well, since
// the loops then have nothing to visit.
bool looksDrawn(const QImage& img)
{
    // Not blank: the felt and the gold accents are there.
    int gold = 0;
    // Every third pixel in both directions is enough: at 420 by 1040 that is 140 * 347 = 48,580
    // samples instead of 436,800.
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) {
            const QColor c = img.pixelColor(x, y);
            // Strong red and green with little blue is gold. #FFC400 (255, 196, 0) passes, the
            // button green #2EB463 fails on red, and white fails on blue.
            if (c.red() > 200 && c.green() > 150 && c.blue() < 80)
                ++gold;
        }
    // More than 50 samples are asked for, so that a few stray pixels do not count as a drawn page.
    return gold > 50;
}

} // namespace

TEST(GalleryTest, RendersEveryComponentOffscreen)
{
    // The scene owns the QML engine that is used again further down, so it has to live to the end
    // of the test.
    Scene scene(420, 1040);
    QQuickItem* gallery = scene.make(QString::fromLatin1(kGallery));
    // A mistake in the QML text shows up here as a null item, before anything tries to draw it.
    ASSERT_NE(gallery, nullptr);
    // Ten steps of 0.1 move the animations on by one second of clock time, without waiting for
    // real time to pass.
    for (int i = 0; i < 10; ++i)
        FrameClock::instance()->advance(0.1);
    const QString path = scene.save(QStringLiteral("gallery"));
    // The file is loaded again from the returned path, so the check covers what was written to
    // disk and not just the image in memory.
    const QImage img(path);
    ASSERT_FALSE(img.isNull());
    // An image as wide as the scene means one pixel per unit, which the sampling above relies on
    // for its count.
    EXPECT_EQ(img.width(), 420);
    EXPECT_TRUE(looksDrawn(img));

    // Dialogs and alerts over the gallery.
    PopupManager::instance()->removeAllPopUps();
    // The empty callback ignores the answer, as the alert is removed without a button being
    // pressed.
    UIHelper::alert_YesNo("Do you want to leave the table? Your chips will be returned to your account.",
        "Leave Table", [](bool) {});
    scene.save(QStringLiteral("alert_yes_no"));
    PopupManager::instance()->removeAllPopUps();

    // Popups are opened by component name, here without properties.
    PopupManager::instance()->pop(QStringLiteral("NetworkErrorDialog"));
    scene.save(QStringLiteral("network_error_dialog"));
    PopupManager::instance()->removeAllPopUps();

    // The map sets properties of the dialog by name. The returned item is needed because content
    // is added to it below.
    QQuickItem* d = PopupManager::instance()->pop(QStringLiteral("DialogOKCancel"),
        {{"title", "Add Chips"}, {"okLabel", "Add"}, {"width", 340}, {"height", 260}});
    ASSERT_NE(d, nullptr);
    // The dialog supplies an empty body, and its content has to be placed inside that item by the
    // caller.
    QQuickItem* body = Scene::child(d, "bodyLayoutGroup");
    // Built on the scene's own engine, so that the content shares its import paths and types with
    // the dialog it goes into.
    QQmlComponent c(&scene.engine);
    c.setData("import QtQuick\nimport Felt\nimport FeltScreens\nColumn { spacing: 10; width: 300\n"
              " StandardMoneyDataField { width: 300; title: 'Available'; money: 15230.5 }\n"
              " MoneyTextInput { width: 300; prompt: 'Amount to add' } }",
        QUrl("qrc:/body.qml"));
    // create returns null if the text does not compile or the root is no visual item, so it is
    // checked before use.
    auto* content = qobject_cast<QQuickItem*>(c.create());
    ASSERT_NE(content, nullptr);
    // Both parents are needed. The QObject parent makes the dialog delete the content with itself,
    // and the item parent makes the content appear in the body.
    content->setParent(d);
    content->setParentItem(body);
    scene.save(QStringLiteral("dialog_ok_cancel"));
    // showLoading is called by name through the meta-object system, since the dialog is held here
    // as a plain QQuickItem.
    QMetaObject::invokeMethod(d, "showLoading");
    // Thirty frames of 0.016 come to 0.48 seconds, which puts the loading animation part of the
    // way through its run.
    FrameClock::instance()->advanceFrames(30, 0.016);
    scene.save(QStringLiteral("dialog_ok_cancel_loading"));
    PopupManager::instance()->removeAllPopUps();

    QQuickItem* date = PopupManager::instance()->pop(QStringLiteral("DialogDateSelector"), {{"prompt", "Start date"}});
    ASSERT_NE(date, nullptr);
    scene.save(QStringLiteral("dialog_date_selector"));
    // Pictures land in a screenshots folder under the current directory, named after the argument
    // given to save.
    EXPECT_TRUE(QFileInfo::exists(QDir::current().absoluteFilePath("screenshots/dialog_date_selector.png")));
}
