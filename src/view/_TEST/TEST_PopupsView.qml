import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.Basic as QC
import Felt

// The four kinds of pop-up content: bottom drawer, centred, callout, drop-down.
DevView {
    id: view
    screenTag: "TEST_Popups"
    Image { id: tableImage; anchors.fill: parent; opacity: 0.15 }
    property Item lastContent: null

    function openIn(manager, component) {
        var content = component.createObject(null)
        manager.contentItem = content
        view.lastContent = content
        manager.open()
    }

    Column {
        x: 20; y: 40; width: parent.width - 40
        spacing: 10
        FormattedButton { objectName: "bottomDrawerButton"; width: parent.width; text: "Bottom drawer"; onClicked: view.openIn(bdcm, drawerContent) }
        FormattedButton { objectName: "verticallyCenteredButton"; width: parent.width; text: "Vertically centred"; onClicked: view.openIn(vcp, imageContent) }
        FormattedButton { objectName: "calloutButton"; width: parent.width; text: "Callout"; onClicked: view.openIn(cpm, buttonContent) }
        FormattedButton { objectName: "dropDownButton"; width: parent.width; text: "Drop-down"; onClicked: view.openIn(ddp, buttonContent) }
    }

    Component {
        id: drawerContent
        Column {
            spacing: 5; padding: 5
            Button { text: "Test 123"; Accessible.name: "Test 123 (sample)"; anchors.horizontalCenter: parent.horizontalCenter }
            Label { text: "This is a Label."; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
    Component {
        id: imageContent
        Image {
            // A sample picture from this device's own loopback web server, if it runs one.
            source: "http://127.0.0.1/img/largeImg.jpg"
            width: 240; height: 160
            fillMode: Image.PreserveAspectFit
            Label { anchors.centerIn: parent; visible: parent.status !== Image.Ready; text: "No picture at 127.0.0.1"; color: "#EEEEEE" }
        }
    }
    Component { id: buttonContent; Button { text: "Test 123"; Accessible.name: "Test 123 (sample)" } }

    // The bottom drawer's own overlay.
    Rectangle {
        objectName: "bdcmOverlay"
        anchors.fill: parent
        color: "#FF00FF"; opacity: 0.25
        visible: bdcm.visible
        MouseArea { anchors.fill: parent; onClicked: bdcm.close() }
    }
    QC.Drawer {
        id: bdcm
        objectName: "bdcm"
        edge: Qt.BottomEdge
        width: view.width; height: 140
        parent: view
        modal: false
        dim: false
    }
    Popup {
        id: vcp
        objectName: "vcp"
        parent: view
        anchors.centerIn: parent
        modal: true
    }
    Popup {
        id: cpm
        objectName: "cpm"
        parent: view
        x: (view.width - width) / 2; y: view.height / 3
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside | Popup.CloseOnEscape
    }
    Popup {
        id: ddp
        objectName: "ddp"
        parent: view
        x: 20; y: 230
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    }
}
