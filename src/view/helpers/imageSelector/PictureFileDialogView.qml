import QtQuick
import Qt.labs.folderlistmodel
import Felt

// The desktop's picture browser, drawn as the app's own dialogs are: the
// folders and the picture files of one folder, the way up, and the kinds of
// file it shows. It opens in the folder it is given (the pictures folder);
// a tap on a folder enters it, a tap on a picture chooses it.
DialogHeaderX {
    id: dialog
    objectName: "PictureFileDialog"
    property url folder
    // The picture chosen, as a local path; closed without one, nothing was chosen.
    signal chosen(string path)
    readonly property int rev: Texts.revision
    width: Math.min(460, Stage.width - 24)
    height: Math.min(560, Stage.height - 24)
    title: Texts.get("ChoosePicture", rev)
    currentStatesVesk: [browser]
    Component.onCompleted: currentStateVesk = "browser"

    FolderListModel {
        id: files
        folder: dialog.folder
        nameFilters: ["*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif", "*.webp"]
        caseSensitive: false
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
        sortField: FolderListModel.Name
    }

    Item {
        id: browser
        objectName: "browser"
        width: dialog.body.width
        height: dialog.body.height
        Row {
            id: place
            anchors.left: parent.left; anchors.leftMargin: 8
            anchors.right: parent.right; anchors.rightMargin: 12
            y: 4; height: 40
            spacing: 6
            ChevronLeftIcon {
                id: up
                objectName: "parentFolderButton"
                width: 36; height: parent.height
                enabled: files.parentFolder.toString() !== ""
                opacity: enabled ? 1 : 0.35
                Accessible.name: Texts.get("ParentFolder", dialog.rev)
                onTriggered: dialog.folder = files.parentFolder
            }
            LabelHelper {
                objectName: "folderLabel"
                width: parent.width - up.width - parent.spacing
                height: parent.height
                // The folder's own name first: a long path keeps its end.
                text: decodeURIComponent(dialog.folder.toString().replace(/^file:\/\//, ""))
                size: 13; bold: true; color: "#EEEEEE"
                horizontalAlign: "left"
                elide: Text.ElideLeft
            }
        }
        LabelHelper {
            id: kinds
            objectName: "fileKindsLabel"
            anchors.top: place.bottom
            anchors.left: parent.left; anchors.leftMargin: 16
            anchors.right: parent.right; anchors.rightMargin: 16
            text: Texts.get("PictureFileKinds", dialog.rev)
            size: 11; color: "#9A9DA6"
            horizontalAlign: "left"
            wrapMode: Text.Wrap
        }
        Rectangle { id: rule; anchors.top: kinds.bottom; anchors.topMargin: 6; width: parent.width; height: 1; color: "#3A3D46" }
        ListView {
            id: list
            objectName: "fileList"
            anchors.top: rule.bottom; anchors.bottom: parent.bottom; anchors.bottomMargin: 8
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: files
            delegate: Rectangle {
                id: entry
                required property int index
                required property string fileName
                required property url fileUrl
                required property bool fileIsDir
                objectName: "fileRow" + index
                width: list.width; height: 44
                color: area.pressed ? "#2A2D36" : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: entry.fileName
                Accessible.onPressAction: entry.open()
                function open() {
                    if (entry.fileIsDir)
                        dialog.folder = entry.fileUrl
                    else
                        dialog.chosen(decodeURIComponent(entry.fileUrl.toString().replace(/^file:\/\//, "")))
                }
                // A folder, drawn: its tab and its body.
                Item {
                    visible: entry.fileIsDir
                    anchors.left: parent.left; anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20; height: 16
                    Rectangle { width: 9; height: 5; radius: 1.5; color: Theme.yellow }
                    Rectangle { y: 3; width: 20; height: 13; radius: 2; color: Theme.yellow }
                }
                LabelHelper {
                    anchors.left: parent.left; anchors.leftMargin: 44
                    anchors.right: parent.right; anchors.rightMargin: 14
                    height: parent.height
                    text: entry.fileName
                    size: 14; color: entry.fileIsDir ? Theme.yellow : "#EEEEEE"
                    horizontalAlign: "left"
                    identifies: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 10
                    elide: Text.ElideMiddle
                }
                Rectangle { anchors.bottom: parent.bottom; x: 12; width: parent.width - 24; height: 1; color: "#2A2D36" }
                MouseArea { id: area; anchors.fill: parent; onClicked: entry.open() }
            }
        }
        NoRecords { objectName: "noPictures"; anchors.centerIn: list; visible: files.status === FolderListModel.Ready && files.count === 0 }
    }
}
