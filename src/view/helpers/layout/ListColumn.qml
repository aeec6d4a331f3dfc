import QtQuick
import Felt

// The column a screen's list stands in with its headings: the whole width of a
// phone, and on a wider stage a list's width in the middle, so that a row's
// columns stay together.
Item {
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: parent ? Math.min(parent.width, Theme.listWidth) : 0
}
