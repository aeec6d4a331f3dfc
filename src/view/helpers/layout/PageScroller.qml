import QtQuick

// A page of fields and buttons that scrolls when the stage is shorter than it
// (a phone on its side); `page` is the column it holds.
Flickable {
    id: scroller
    property Item page: null
    enabled: visible
    contentWidth: width
    contentHeight: page ? page.y + page.height + 10 : height
    interactive: contentHeight > height + 0.5
    boundsBehavior: Flickable.StopAtBounds
    clip: true
}
