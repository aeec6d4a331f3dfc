import QtQuick
import Felt
import FeltScreens

// The header's update icon; hidden until a shutdown is scheduled.
ScheduledUpdateWidget {
    id: widget
    implicitWidth: 44
    implicitHeight: 44
    UpdateIcon {
        id: icon
        anchors.fill: parent
        color: Theme.yellow
        Accessible.name: Texts.get("ScheduledShutdownDialog.title", Texts.revision)
        onTriggered: widget.openDialog()
    }
}
