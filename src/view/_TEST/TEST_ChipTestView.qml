import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltDev

// One chip display built on demand around the bench's centre.
Rectangle {
    id: view
    objectName: "TEST_ChipTest"
    property QtObject logic: TEST_ChipTest { id: bench }
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: "#0B3D2E"
    Image { id: tableImage; anchors.fill: parent; opacity: 0.2 }
    // The anchor point of every drawing.
    Rectangle { objectName: "anchorSquare"; x: view.width / 2; y: view.height / 2; width: 3; height: 3; color: "#00FF00" }
    ChipsView { objectName: "chipsDisplay"; chips: bench.chips; z: 5 }

    ButtonGroup { id: labelPlacementGroup }
    ButtonGroup { id: verticalAlignmentGroup }
    ButtonGroup { id: horizontalAlignmentGroup }
    Flow {
        x: 10; y: 10; width: parent.width - 20
        spacing: 4
        FormattedTextInput { id: amountInput; objectName: "amountInput"; width: 120; prompt: "amount"; Accessible.name: "Chip amount" }
        CheckBox { id: backgroundSkinCheck; objectName: "backgroundSkinCheck"; palette.windowText: "#EEEEEE"; text: "background"; Accessible.name: text }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "labelPlacement_Bottom"; property int value: 0; text: "bottom"; checked: true; ButtonGroup.group: labelPlacementGroup; Accessible.name: "Label at the bottom" }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "labelPlacement_Top"; property int value: 1; text: "top"; ButtonGroup.group: labelPlacementGroup; Accessible.name: "Label at the top" }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "labelPlacement_Right"; property int value: 2; text: "right"; ButtonGroup.group: labelPlacementGroup; Accessible.name: "Label on the right" }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "labelPlacement_Left"; property int value: 3; text: "left"; ButtonGroup.group: labelPlacementGroup; Accessible.name: "Label on the left" }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "verticalAlignment_TOP"; property string value: "top"; text: "v top"; ButtonGroup.group: verticalAlignmentGroup; Accessible.name: "Align to the top" }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "verticalAlignment_MIDDLE"; property string value: "middle"; text: "v middle"; checked: true; ButtonGroup.group: verticalAlignmentGroup; Accessible.name: "Align to the middle" }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "verticalAlignment_BOTTOM"; property string value: "bottom"; text: "v bottom"; ButtonGroup.group: verticalAlignmentGroup; Accessible.name: "Align to the bottom" }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "horizontalAlignment_LEFT"; property string value: "left"; text: "h left"; ButtonGroup.group: horizontalAlignmentGroup; Accessible.name: "Align to the left" }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "horizontalAlignment_RIGHT"; property string value: "right"; text: "h right"; ButtonGroup.group: horizontalAlignmentGroup; Accessible.name: "Align to the right" }
        RadioButton { palette.windowText: "#EEEEEE"; objectName: "horizontalAlignment_CENTER"; property string value: "center"; text: "h center"; checked: true; ButtonGroup.group: horizontalAlignmentGroup; Accessible.name: "Align to the centre" }
        FormattedButton {
            objectName: "submitButton"; text: "submit"; size: 11
            onClicked: bench.submitButton(amountInput.text,
                labelPlacementGroup.checkedButton ? labelPlacementGroup.checkedButton.value : -1,
                backgroundSkinCheck.checked,
                horizontalAlignmentGroup.checkedButton ? horizontalAlignmentGroup.checkedButton.value : "center",
                verticalAlignmentGroup.checkedButton ? verticalAlignmentGroup.checkedButton.value : "middle")
        }
        FormattedButton { objectName: "updatePotAmount"; text: "update amount"; size: 11; onClicked: bench.updatePotAmount(amountInput.text) }
        FormattedButton { objectName: "closeButton"; text: "Close TEST_ChipTest"; size: 11; onClicked: bench.close() }
    }
}
