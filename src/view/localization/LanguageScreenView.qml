import QtQuick
import FeltStart

ScreenBase {
    id: screen
    logic: LanguageScreen {}
    color: "#20222A"
    focus: true
    Keys.onBackPressed: (event) => { event.accepted = screen.logic.backPressed() }
    Keys.onEscapePressed: (event) => { event.accepted = screen.logic.backPressed() }
    LabelHelper {
        id: titleLabel
        objectName: "titleLabel"
        y: 28
        width: parent.width
        text: screen.tr("UpdateLanguage")
        size: 22; bold: true; color: Theme.yellow
    }
    LabelHelper {
        id: descriptionLabel
        objectName: "descriptionLabel"
        anchors.top: titleLabel.bottom; anchors.topMargin: 8
        x: 24; width: parent.width - 48
        text: screen.tr("UpdateLanguageDescription")
        size: 13; color: "#BBBBBB"
        wrapMode: Text.WordWrap
    }
    ListView {
        id: picker
        objectName: "picker"
        anchors.top: descriptionLabel.bottom; anchors.topMargin: 16
        anchors.bottom: okButton.top; anchors.bottomMargin: 16
        width: Math.min(parent.width - 48, Theme.readableWidth); x: (parent.width - width) / 2
        clip: true
        spacing: 6
        model: screen.logic.languages
        currentIndex: screen.logic.selectedIndex
        delegate: Item_Language_LYTA {
            required property var modelData
            required property int index
            width: picker.width
            entry: modelData
            selected: index === screen.logic.selectedIndex
            pictureOf: screen.logic.picture
            onTriggered: screen.logic.pick(index)
        }
        // The check mark on the chosen row: one for the list, not one in every row.
        // Drawn, as its glyph would need a face of its own.
        highlightFollowsCurrentItem: true
        highlightMoveDuration: 0
        highlightMoveVelocity: -1
        highlight: Item {
            z: 2
            Item {
                objectName: "checkMark"
                width: 18; height: 18
                anchors.right: parent.right; anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                Rectangle { x: 0.75; y: 10.3; width: 7.5; height: 2.4; radius: 1.2; rotation: 45; antialiasing: true; color: Theme.yellow }
                Rectangle { x: 4.75; y: 7.8; width: 13.5; height: 2.4; radius: 1.2; rotation: -48; antialiasing: true; color: Theme.yellow }
            }
        }
        Component.onCompleted: positionViewAtIndex(currentIndex, ListView.Contain)
    }
    FormattedButton {
        id: okButton
        objectName: "okButton"
        anchors.bottom: parent.bottom; anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, Theme.readableWidth)
        height: 46
        text: screen.tr("OK")
        size: 16
        onClicked: screen.logic.ok()
    }
}
