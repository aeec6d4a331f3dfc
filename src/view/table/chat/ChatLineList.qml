import QtQuick

// A list of chat lines (the box's and the expanded chat's). When old lines
// leave at its front it keeps its place from the list's top, as the rows
// were, so a full list at its end stays at its newest lines; on its own the
// view would go back to its oldest lines until the next scroll to the end.
ListView {
    id: list
    clip: true
    // No line is ever current. With the first line current (a list's
    // default), every flood step that takes lines off the front moves the
    // current row too, and that cost two more frames after each step.
    currentIndex: -1
    highlightFollowsCurrentItem: false
    keyNavigationEnabled: false
    property real keptOffset: -1

    function scrollToEnd() { if (!moving) positionViewAtEnd() }
    // Lays out the rows that changed and then the list, now: whatever is laid
    // out while a frame is being made asks for one more frame after it, so
    // each change of lines was drawn twice.
    function settle() {
        list.forceLayout()
        const rows = list.contentItem.children
        for (let i = 0; i < rows.length; ++i)
            if (rows[i].settle)
                rows[i].settle()
        list.forceLayout()
    }
    function keep() {
        if (keptOffset < 0)
            keptOffset = contentY - originY
    }
    Connections {
        target: list.model
        function onRowsAboutToBeRemoved() { list.keep() }
        function onModelAboutToBeReset() { list.keep() }
        function onFollowed() {
            list.settle()
            if (list.keptOffset < 0)
                return
            const offset = list.keptOffset
            list.keptOffset = -1
            if (list.moving)
                return
            list.contentY = list.originY + Math.min(offset, Math.max(0, list.contentHeight - list.height))
        }
    }
}
