import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltDev

// The betting panel and its no-limit controls on their own, with canned setups.
Rectangle {
    id: view
    objectName: "TEST_BetPanel"
    property QtObject logic: TEST_BetPanel { id: bench; betPanel: panelView.panel }
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: "#0B3D2E"
    Image { id: tableImage; anchors.fill: parent; opacity: 0.2 }

    Column {
        x: 10; y: 10; spacing: 2
        Repeater {
            model: bench.sampleTexts
            Text { text: modelData; color: "#EEEEEE"; font.pixelSize: 12; textFormat: Text.PlainText }
        }
    }
    Flow {
        x: 10; y: 90; width: parent.width - 20
        spacing: 6
        FormattedButton { objectName: "hideButton"; text: "setupHide"; size: 11; onClicked: bench.hideButton() }
        FormattedButton { objectName: "imBackButton"; text: "setupImBack"; size: 11; onClicked: bench.imBackButton() }
        FormattedButton { objectName: "blindsButton"; text: "setupBlinds"; size: 11; onClicked: bench.blindsButton() }
        FormattedButton { objectName: "showLosingHandButton"; text: "setupShowLosingHand"; size: 11; onClicked: bench.showLosingHandButton() }
        Repeater {
            model: ["nlBetCheckFold", "nlBetCheckFoldextra", "nlCallFold", "nlRaiseCallFold", "nlRaiseCheckFold",
                    "limitCallFold", "limitRaiseCheckFold", "limitRaiseCallFold", "limitBetCheckFold"]
            FormattedButton { objectName: "setup_" + modelData; text: modelData; size: 11; primary: false; onClicked: bench.setup(modelData) }
        }
        FormattedButton { objectName: "setupPotSizeBugButton"; text: "setup_PotSizeBug"; size: 11; primary: false; onClicked: bench.setup_PotSizeBug() }
        FormattedButton { objectName: "closeButton"; text: "Close TEST_BetPanel"; size: 11; onClicked: bench.close() }
    }
    BetPanelView {
        id: panelView
        objectName: "betPanel"
        anchors.bottom: parent.bottom; anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
