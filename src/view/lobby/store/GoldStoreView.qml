import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The gold store of either app store: one row per package that the server and
// the store both know. The two stores' rows look alike.
ScreenBase {
    id: screen
    readonly property GoldStoreScreen store: logic
    focus: true
    Keys.onBackPressed: store.backPressed()
    Keys.onEscapePressed: store.backPressed()
    Keys.onMenuPressed: store.menuPressed()

    // The header stays in every state, so a store that never answers can be left.
    Rectangle {
        id: header
        width: parent.width; height: 52
        color: "#0A1F17"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.yellow }
        ChevronLeftwBackLabelIcon {
            id: back; objectName: "backIcon"
            anchors.left: parent.left; anchors.leftMargin: 4
            height: parent.height; width: 90
            Accessible.name: screen.tr("Back")
            onTriggered: store.closeTableButton_clickHandler()
        }
        LabelHelper {
            objectName: "titleLabel"
            anchors.left: back.right; anchors.right: parent.right; anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: screen.tr("GetGold"); size: 18; bold: true; color: "white"; elide: Text.ElideRight
        }
    }

    Item {
        id: loaded
        objectName: "loaded"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: store.currentStateVesk === "loaded"
        Rectangle { anchors.fill: parent; gradient: Gradient { GradientStop { position: 0; color: "#123524" } GradientStop { position: 1; color: "#061510" } } }
        ListView {
            id: listCmp
            objectName: "listCmp"
            anchors.fill: parent
            clip: true
            model: store.listCollection
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: Android_Product_ItemRenderer_LYTA {
                required property int index
                required property var model
                objectName: "productRow"
                width: listCmp.width
                goldText: model.goldText; priceText: model.priceText
                onTriggered: { listCmp.currentIndex = index; store.triggered(index) }
            }
        }
    }

    LoadingUI {
        objectName: "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: store.currentStateVesk === "loading"
    }
}
