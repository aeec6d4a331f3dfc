import QtQuick
import Felt

// Invitations icon with a count badge, a text and a chevron. The owner
// listens for taps on the whole row.
Item {
    id: row
    property int invites: 0
    property string label: ""
    signal tapped()
    implicitHeight: 40
    implicitWidth: 300
    Accessible.role: Accessible.Button
    Accessible.name: row.label
    Accessible.onPressAction: row.tapped()

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 8
        spacing: 8
        Item {
            width: 34; height: 30
            anchors.verticalCenter: parent.verticalCenter
            InvitesIcon { id: invitesIcon; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter }
            CircleLabel {
                id: badge
                width: 18; height: 18
                anchors.right: parent.right; anchors.top: parent.top
                color: Theme.red; labelColor: "white"; size: 10; bold: true
                text: String(row.invites)
                touchable: false
            }
        }
        LabelHelper { anchors.verticalCenter: parent.verticalCenter; text: row.label; size: 14 }
    }
    ChevronRightIcon { decorative: true; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28 }
    MouseArea { anchors.fill: parent; z: 10; preventStealing: true; onReleased: row.tapped() }
}
