import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltDev

// The language and font diagnostics: each language's "Cancel" in red, and a
// picker that switches the application's language.
ScreenBase {
    id: screen
    objectName: "DebugLocalization"
    logic: DebugLocalization { id: loc }
    focus: true
    Keys.onBackPressed: loc.onBackButton()
    Keys.onEscapePressed: loc.onBackButton()
    Keys.onMenuPressed: loc.menuPressed()

    DevPanelHeader {
        id: header
        title: "Debug Localization"
        spacer: true
        onCloseRequested: loc.close()
    }
    Flickable {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height + 20
        clip: true
        Column {
            id: column
            x: 10; y: 10; width: parent.width - 20
            spacing: 8
            StandardDataField { objectName: "dataBoundVariable"; width: column.width; title: "Cancel"; value: loc.initVariable }
            StandardDataField { width: column.width; title: "Language"; value: loc.language }
            StandardDataField { width: column.width; title: "Fonts surveyed"; value: String(loc.fontsSurveyed) }
            ComboBox {
                id: pickerList
                objectName: "pickerList"
                width: column.width
                model: loc.languages
                Accessible.name: "Language"
                onActivated: (index) => loc.picker_changeHandler(index)
            }
            FormattedButton {
                objectName: "debugScreenButton"
                width: column.width
                text: "DebugScreen"
                onClicked: loc.debugScreenButton_triggeredHandler()
            }
            Repeater {
                model: loc.cancelLabels
                Text {
                    objectName: "cancelLabel" + index
                    width: column.width
                    text: modelData
                    textFormat: Text.PlainText
                    font.family: "Roboto"; font.pixelSize: 25
                    color: "#FF0000"
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
