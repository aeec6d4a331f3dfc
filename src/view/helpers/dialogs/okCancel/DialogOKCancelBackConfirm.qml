import QtQuick
import Felt

// The two-step form: Confirm checks the first step and shows the second,
// Back returns, OK sends. Loading leaves the footer as the subclass set it.
DialogSimple {
    id: dialog
    property string okLabel: "SET ME"
    property string confirmLabel: "SET ME"
    default property alias bodyContent: bodyLayoutGroup.data
    property alias contentLayoutGroup: contentLayoutGroup
    property alias bodyLayoutGroup: bodyLayoutGroup
    property alias loadingUI: loadingUI
    property alias footerLayoutGroup: footerLayoutGroup
    property alias okButton: okButton
    property alias confirmButton: confirmButton
    property alias backButton: backButton
    property alias cancelButton: cancelButton
    signal okRequested()
    signal cancelRequested()
    signal backRequested()
    signal confirmRequested()

    function ok() { okRequested() }
    function cancel() { cancelRequested() }
    function back() { backRequested() }
    function confirm() { confirmRequested() }
    function showLoading() { loadingUI.visible = true; bodyLayoutGroup.visible = false }
    function showContent() { loadingUI.visible = false; bodyLayoutGroup.visible = true }

    groups: [
        Item {
            id: contentLayoutGroup
            width: dialog.width
            height: dialog.height - dialog.headerLayoutGroup.height - 1 - footerLayoutGroup.height
            Flickable {
                id: bodyScroller
                anchors.fill: parent
                contentWidth: width
                // Its own fields reach past the room it has: they scroll too.
                contentHeight: Math.max(height, dialog.requestedHeight - dialog.headerLayoutGroup.height - 1 - footerLayoutGroup.height,
                                        bodyLayoutGroup.implicitHeight + 24)
                interactive: contentHeight > height + 0.5
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Column {
                    id: bodyLayoutGroup
                    x: 12; y: 12
                    width: bodyScroller.width - 24
                    height: bodyScroller.contentHeight - 24
                    spacing: 8
                }
            }
            LoadingUI { id: loadingUI; anchors.fill: parent; visible: false }
        },
        Item {
            id: footerLayoutGroup
            width: dialog.width
            height: 60
            Row {
                anchors.centerIn: parent
                spacing: 18
                LabelHelper {
                    id: cancelButton
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.get("Cancel", Texts.revision)
                    size: 15; color: "#C9CCD3"; touchable: true
                    Accessible.role: Accessible.Button
                    onTriggered: dialog.cancel()
                }
                LabelHelper {
                    id: backButton
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.get("Back", Texts.revision)
                    size: 15; color: "#C9CCD3"; touchable: true
                    Accessible.role: Accessible.Button
                    onTriggered: dialog.back()
                }
                FormattedButton { id: confirmButton; text: dialog.confirmLabel; onClicked: dialog.confirm() }
                FormattedButton { id: okButton; text: dialog.okLabel; onClicked: dialog.ok() }
            }
        }
    ]
}
