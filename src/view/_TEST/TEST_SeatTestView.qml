import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens
import FeltDev

// One seat on its own: its setups, its progress timer and its action badges.
Rectangle {
    id: view
    objectName: "TEST_SeatTest"
    property QtObject logic: TEST_SeatTest { id: bench; seatPanel: seat }
    Seat { id: seat }
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: "#0B3D2E"
    Image { id: tableImage; anchors.fill: parent; opacity: 0.2 }

    SeatView { objectName: "seatPanel"; seat: seat; x: (view.width - width) / 2; y: 40 }
    Flow {
        x: 10; y: 260; width: parent.width - 20
        spacing: 6
        FormattedTextInput { id: secondsInput; objectName: "secondsInput"; width: 120; prompt: "seconds"; Accessible.name: "Timer seconds" }
        CheckBox { id: isHurryUp; objectName: "isHurryUp"; palette.windowText: "#EEEEEE"; text: "hurry-up"; Accessible.name: text }
        FormattedButton { objectName: "leftOrientationButton"; text: "left"; size: 11; onClicked: bench.leftOrientation() }
        FormattedButton { objectName: "rightOrientationButton"; text: "right"; size: 11; onClicked: bench.rightOrientation() }
        FormattedButton { objectName: "sittingInButton"; text: "sittingIn"; size: 11; onClicked: bench.sittingIn() }
        FormattedButton { objectName: "emptySeatButton"; text: "emptySeat"; size: 11; onClicked: bench.emptySeat() }
        FormattedButton { objectName: "emptySeatWithJoinButton"; text: "emptySeatWithJoinButton"; size: 11; onClicked: bench.emptySeatWithJoinButton() }
        FormattedButton { objectName: "sittingOutButton"; text: "sittingOut"; size: 11; onClicked: bench.sittingOut() }
        FormattedButton { objectName: "sittingInWithTimerButton"; text: "sittingInWithTimer"; size: 11; onClicked: bench.sittingInWithTimer(secondsInput.text, isHurryUp.checked) }
        FormattedButton { objectName: "setActionButton"; text: "setAction (" + bench.actionCounter + ")"; size: 11; onClicked: bench.setAction() }
        FormattedButton { objectName: "closeButton"; text: "Close TEST_SeatTest"; size: 11; onClicked: bench.close() }
    }
}
