import QtQuick
import QtQuick.Controls.Basic
import Felt

// A stack navigator: three screens registered up front, a fourth registered on
// first use and popped by its own close button.
DevView {
    id: view
    screenTag: "TEST_StackScreenNavigator"
    // Screens by id; "TestAddNewPop" joins on the first tap of add-new-pop.
    property var screens: ({ "screen1": screen1, "screen2": screen2, "screen3": screen3 })
    function push(id) { ssn.push(screens[id]) }
    function addNewPop() {
        if (!screens["TestAddNewPop"]) {
            var s = screens
            s["TestAddNewPop"] = addNewPopScreen
            screens = s
        }
        push("TestAddNewPop")
    }

    StackView {
        id: ssn
        objectName: "ssn"
        anchors.fill: parent; anchors.bottomMargin: 130
        initialItem: screen1
        pushEnter: Transition { XAnimator { from: ssn.width; to: 0; duration: 250; easing.type: Easing.OutCubic } }
        pushExit: Transition { XAnimator { from: 0; to: -ssn.width; duration: 250; easing.type: Easing.OutCubic } }
        popEnter: Transition { XAnimator { from: -ssn.width; to: 0; duration: 250; easing.type: Easing.OutCubic } }
        popExit: Transition { XAnimator { from: 0; to: ssn.width; duration: 250; easing.type: Easing.OutCubic } }
    }
    Grid {
        anchors.bottom: parent.bottom; anchors.bottomMargin: 72; anchors.horizontalCenter: parent.horizontalCenter
        columns: 4; spacing: 6
        FormattedButton { objectName: "screen1Button"; text: "screen 1"; onClicked: view.push("screen1") }
        FormattedButton { objectName: "screen2Button"; text: "screen 2"; onClicked: view.push("screen2") }
        FormattedButton { objectName: "screen3Button"; text: "screen 3"; onClicked: view.push("screen3") }
        FormattedButton { objectName: "addNewPopButton"; text: "add-new-pop"; onClicked: view.addNewPop() }
    }

    Component {
        id: screen1
        Rectangle {
            objectName: "Screen_Test1"
            color: "#23303A"
            Label { id: label1; text: "Screen_Test1"; color: "#EEEEEE"; anchors.top: parent.top; anchors.topMargin: 20; anchors.horizontalCenter: parent.horizontalCenter }
            TextField { anchors.top: label1.bottom; anchors.topMargin: 10; anchors.horizontalCenter: parent.horizontalCenter; width: 200; placeholderText: "Type here"; Accessible.name: "Sample text" }
        }
    }
    Component { id: screen2; Rectangle { objectName: "Screen_Test2"; color: "#2E2A3A"; Label { anchors.centerIn: parent; text: "Screen_Test2"; color: "#EEEEEE" } } }
    Component { id: screen3; Rectangle { objectName: "Screen_Test3"; color: "#3A2A2A"; Label { anchors.centerIn: parent; text: "Screen_Test3"; color: "#EEEEEE" } } }
    Component {
        id: addNewPopScreen
        Rectangle {
            objectName: "Screen_TestAddNewPop"
            color: "#1F3A2A"
            Label { anchors.centerIn: parent; text: "Screen_TestAddNewPop"; color: "#EEEEEE" }
            // Its completion event pops it.
            FormattedButton { objectName: "addNewPopCloseButton"; anchors.top: parent.top; anchors.topMargin: 10; anchors.horizontalCenter: parent.horizontalCenter; text: "Close"; onClicked: ssn.pop() }
        }
    }
}
