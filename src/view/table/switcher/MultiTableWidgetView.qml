import QtQuick
import Felt

// The open-tables switcher: a column (or a row) of round badges, one per open
// table screen, the host's in its family colour, the others grey and
// blinking while the hero has to act there.
Item {
    id: view
    property MultiTableWidget widget: MultiTableWidget {}
    property real badgeSize: 40
    readonly property bool horizontal: widget.orientation === 1

    visible: widget.shown
    implicitWidth: widget.includeInLayout ? frame.width : 0
    implicitHeight: widget.includeInLayout ? frame.height : 0
    Component.onCompleted: widget.onStage()

    Rectangle {
        id: frame
        width: (view.horizontal ? list.implicitWidth : view.badgeSize) + 12
        height: (view.horizontal ? view.badgeSize : list.implicitHeight) + 12
        radius: Math.min(width, height) / 2
        color: "#B0101318"
        border.color: "#33FFFFFF"
        border.width: 1

        Grid {
            id: list
            anchors.centerIn: parent
            columns: view.horizontal ? Math.max(1, view.widget.entries.length) : 1
            spacing: view.widget.gap
            horizontalItemAlignment: view.horizontal ? Grid.AlignHCenter : Grid.AlignLeft
            verticalItemAlignment: Grid.AlignVCenter

            Repeater {
                model: view.widget.entries
                delegate: Item {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property var renderer: modelData
                    readonly property bool live: !!renderer
                    width: view.badgeSize; height: view.badgeSize
                    Accessible.role: Accessible.Button
                    Accessible.name: live ? Texts.arg("Access_SwitchToTableX",
                        [renderer.tableName !== "" ? renderer.tableName : renderer.text], Texts.revision) : ""
                    Accessible.onPressAction: if (live) view.widget.tap(entry.index)

                    Rectangle {
                        // The host's own table: a light ring round its badge.
                        anchors.centerIn: parent
                        width: parent.width + 4; height: width
                        radius: width / 2
                        color: "transparent"
                        border.color: "#E8E8E8"
                        border.width: 2
                        visible: entry.live && entry.renderer.isHost
                    }
                    CircleLabel {
                        id: badge
                        anchors.fill: parent
                        anchors.margins: entry.live && entry.renderer.isHost ? 2 : 0
                        color: entry.live ? Theme.color(entry.renderer.tint) : "transparent"
                        labelColor: "white"
                        bold: true
                        text: entry.live ? entry.renderer.text : ""
                        size: entry.live && entry.renderer.textSize > 0 ? entry.renderer.textSize * 1.6 : 12
                        touchable: false

                        NumberAnimation {
                            id: fadeOut
                            target: badge; property: "opacity"; to: 0; duration: 1000
                            onFinished: entry.step(fadeIn)
                        }
                        NumberAnimation {
                            id: fadeIn
                            target: badge; property: "opacity"; to: 1; duration: 1000
                            onFinished: entry.step(fadeOut)
                        }
                    }
                    // One blink step, or full opacity once the turn is over.
                    function step(next) {
                        if (!live || !renderer.item.isTurn) {
                            badge.opacity = 1
                            return
                        }
                        next.start()
                    }
                    Connections {
                        target: entry.live ? entry.renderer.item : null
                        function onIsTurnChanged() {
                            if (entry.renderer.item.isTurn && !fadeOut.running && !fadeIn.running)
                                entry.step(fadeOut)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: view.widget.tap(entry.index)
                    }
                }
            }
        }
    }
}
