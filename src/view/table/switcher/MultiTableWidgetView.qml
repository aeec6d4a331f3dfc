import QtQuick
import Felt
import FeltScreens

// The open-tables switcher: a column (or a row) of round badges, one per open
// table screen, the host's in its family colour, the others grey and
// blinking while the hero has to act there. Given less room than its badges
// take, it scrolls, keeping the host's badge in view. Each badge takes a
// finger's touch of 40 x 40 px at the least: half the gap to its neighbours
// along the row and the frame's padding across it, inside the scrolled view.
Item {
    id: view
    property MultiTableWidget widget: MultiTableWidget {}
    property real badgeSize: 40
    // The most room the switcher takes along its orientation.
    property real maxLength: Infinity
    // Between the frame and the badges.
    property real padding: 6
    readonly property bool horizontal: widget.orientation === 1
    // The room all its badges would take, frame included.
    readonly property real fullLength: (horizontal ? list.implicitWidth : list.implicitHeight) + 2 * padding
    // A badge's touch along the row and across it.
    readonly property real touchAlong: Math.max(badgeSize + widget.gap, 40)
    readonly property real touchAcross: Math.max(badgeSize + 2 * padding, 40)
    readonly property bool overflows: fullLength > maxLength + 0.5

    visible: widget.shown
    implicitWidth: widget.includeInLayout ? frame.width : 0
    implicitHeight: widget.includeInLayout ? frame.height : 0
    Component.onCompleted: widget.onStage()

    // Scrolls the host's badge into the middle of the room there is.
    function showHost() {
        if (!overflows) {
            scroller.contentX = 0
            scroller.contentY = 0
            return
        }
        const entries = widget.entries
        let host = -1
        for (let i = 0; i < entries.length; ++i)
            if (entries[i] && entries[i].isHost)
                host = i
        if (host < 0)
            return
        const place = padding + (horizontal && LayoutMirroring.enabled ? entries.length - 1 - host : host) * (badgeSize + widget.gap)
        const room = horizontal ? scroller.width : scroller.height
        const most = Math.max(0, (horizontal ? scroller.contentWidth : scroller.contentHeight) - room)
        const at = Math.max(0, Math.min(most, place - (room - badgeSize) / 2))
        if (horizontal)
            scroller.contentX = at
        else
            scroller.contentY = at
    }
    onOverflowsChanged: Qt.callLater(showHost)
    onMaxLengthChanged: Qt.callLater(showHost)
    Connections {
        target: view.widget
        function onEntriesChanged() { Qt.callLater(view.showHost) }
    }

    Rectangle {
        id: frame
        width: view.horizontal ? Math.min(view.fullLength, view.maxLength) : view.badgeSize + 2 * view.padding
        height: view.horizontal ? view.badgeSize + 2 * view.padding : Math.min(view.fullLength, view.maxLength)
        radius: Math.min(width, height) / 2
        color: "#B0101318"
        border.color: "#33FFFFFF"
        border.width: 1

        // The frame's padding lies inside the scrolled view, so the badges'
        // touches reach into it and a scrolling view cuts none of them.
        Flickable {
            id: scroller
            objectName: "switcherScroller"
            anchors.fill: parent
            clip: view.overflows
            interactive: view.overflows
            contentWidth: list.width + 2 * view.padding
            contentHeight: list.height + 2 * view.padding
            flickableDirection: view.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds

            Grid {
                id: list
                x: view.padding; y: view.padding
                columns: view.horizontal ? Math.max(1, view.widget.entries.length) : 1
                spacing: view.widget.gap
                horizontalItemAlignment: view.horizontal ? Grid.AlignHCenter : Grid.AlignLeft
                verticalItemAlignment: Grid.AlignVCenter

                Repeater {
                    model: view.widget.entries
                    delegate: Item {
                        id: entry
                        objectName: "switcherBadge"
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
                            // The host's own table: a light ring round its badge,
                            // inside the badge's room.
                            anchors.centerIn: parent
                            width: parent.width; height: width
                            radius: width / 2
                            color: "transparent"
                            border.color: "#E8E8E8"
                            border.width: 2
                            visible: entry.live && entry.renderer.isHost
                        }
                        CircleLabel {
                            id: badge
                            anchors.fill: parent
                            anchors.margins: entry.live && entry.renderer.isHost ? 4 : 0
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
                            anchors.centerIn: parent
                            width: view.horizontal ? view.touchAlong : view.touchAcross
                            height: view.horizontal ? view.touchAcross : view.touchAlong
                            onClicked: view.widget.tap(entry.index)
                        }
                    }
                }
            }
        }
    }
}
