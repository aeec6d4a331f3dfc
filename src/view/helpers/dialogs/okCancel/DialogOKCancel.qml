import QtQuick
import Felt

// Header, body, loading view and a footer with OK and Cancel. Subclasses
// give `bodyContent`, the captions, and override ok() and cancel(); a request
// is wrapped in showLoading() and showContent().
DialogSimple {
    id: dialog
    property string okLabel: "SET ME"
    property string cancelLabel: "Cancel"
    default property alias bodyContent: bodyLayoutGroup.data
    property alias contentLayoutGroup: contentLayoutGroup
    property alias bodyLayoutGroup: bodyLayoutGroup
    property alias loadingUI: loadingUI
    property alias footerLayoutGroup: footerLayoutGroup
    property alias okButton: okButton
    property alias cancelButton: cancelButton
    property alias loadingCancel: loadingCancel
    readonly property bool isLoading: loadingUI.visible
    signal okRequested()
    signal cancelRequested()

    function ok() { okRequested() }
    function cancel() { cancelRequested() }
    function showLoading() { loadingUI.visible = true; bodyLayoutGroup.visible = false; footerLayoutGroup.visible = false }
    // While loading the footer is hidden, so the loading view keeps its own
    // way out: it cancels, and closes when cancel() leaves the dialog open.
    function escapeLoading() {
        cancel()
        if (PopupManager.isPopUp(dialog)) close()
    }
    function showContent() { loadingUI.visible = false; bodyLayoutGroup.visible = true; footerLayoutGroup.visible = true }

    groups: [
        Item {
            id: contentLayoutGroup
            width: dialog.width
            height: dialog.height - dialog.headerLayoutGroup.height - 1 - footerLayoutGroup.height
            // Shorter than it asked for (a phone on its side), the body scrolls
            // and the footer stays in reach.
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
            LoadingUI {
                id: loadingUI
                anchors.fill: parent
                visible: false
                LabelHelper {
                    id: loadingCancel
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16
                    text: dialog.cancelLabel
                    size: 15
                    color: "#C9CCD3"
                    touchable: true
                    Accessible.role: Accessible.Button
                    onTriggered: dialog.escapeLoading()
                }
            }
        },
        Item {
            id: footerLayoutGroup
            width: dialog.width
            height: 60
            Row {
                anchors.centerIn: parent
                spacing: 28
                LabelHelper {
                    id: cancelButton
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.cancelLabel
                    size: 15
                    color: "#C9CCD3"
                    touchable: true
                    Accessible.role: Accessible.Button
                    onTriggered: dialog.cancel()
                }
                FormattedButton {
                    id: okButton
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.okLabel
                    onClicked: dialog.ok()
                }
            }
        }
    ]
}
