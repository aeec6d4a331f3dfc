import QtQuick
import Felt
import QtQuick.Controls.Basic

// Picks a date; OK hands it to the field and closes, Cancel only closes.
DialogOKCancel {
    id: dialog
    property string prompt: ""
    property date value: new Date()
    signal chosen(date date)
    width: 350; height: 250
    title: Texts.arg("SelectDate", [prompt], Texts.revision)
    okLabel: Texts.get("OK", Texts.revision)
    cancelLabel: "Cancel"

    function numbers(from, to) { var out = []; for (var i = from; i <= to; ++i) out.push(String(i)); return out }
    function currentDate() {
        return new Date(yearT.currentIndex + 1970, monthT.currentIndex, dayT.currentIndex + 1)
    }
    function ok() { chosen(currentDate()); close() }
    function cancel() { close() }

    function showValue() {
        yearT.currentIndex = value.getFullYear() - 1970
        monthT.currentIndex = value.getMonth()
        dayT.currentIndex = value.getDate() - 1
    }
    // The wheels take an index only once their models are in place.
    Component.onCompleted: Qt.callLater(showValue)

    Row {
        id: dateSpinner
        anchors.horizontalCenter: parent.horizontalCenter
        height: 120
        spacing: 10
        component Wheel: Tumbler {
            width: 70; height: 120
            visibleItemCount: 3
            delegate: Component {
                LabelHelper {
                    required property var modelData
                    required property int index
                    text: modelData
                    size: 16
                    color: Tumbler.displacement === 0 ? Theme.yellow : "#9AA0A6"
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                }
            }
        }
        Wheel { id: dayT; model: dialog.numbers(1, 31) }
        Wheel { id: monthT; model: ["Jan","Feb","Mar","Apr","May","Jun","Jul","Aug","Sep","Oct","Nov","Dec"] }
        Wheel { id: yearT; width: 80; model: dialog.numbers(1970, 2100) }
    }
}
