import QtQuick
import FeltStart

// The root container: the screen group, the drawer above it, the pop-up layer on top.
Item {
    id: rootView
    property alias root: root
    property alias screenGroup: screenGroup
    property alias drawerMenu: drawerMenu
    // A language written right to left mirrors the whole layout.
    LayoutMirroring.enabled: Texts.rightToLeft
    LayoutMirroring.childrenInherit: true
    Item { id: screenGroup; objectName: "screenGroup"; anchors.fill: parent }
    DrawerView { id: drawerMenu; objectName: "drawerMenu" }
    PopupLayer {}
    VeskBrisel { id: root; screenGroup: screenGroup; drawerMenu: drawerMenu }
    Component.onCompleted: { root.initialize(); Qt.callLater(root.creationComplete) }
}
