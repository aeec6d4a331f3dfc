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

    readonly property int firstYear: 1970
    readonly property int lastYear: 2100
    property alias dayWheel: dayT
    property alias monthWheel: monthT
    property alias yearWheel: yearT

    function numbers(from, to) { var out = []; for (var i = from; i <= to; ++i) out.push(String(i)); return out }
    function daysIn(year, month) { return new Date(year, month + 1, 0).getDate() }
    // A day the month lacks (31 April) is the month's last day.
    function currentDate() {
        var year = yearT.currentIndex + firstYear
        var month = monthT.currentIndex
        var day = Math.min(dayT.currentIndex + 1, daysIn(year, month))
        return new Date(year, month, day)
    }
    function ok() { chosen(currentDate()); close() }
    function cancel() { close() }

    // The wheels are placed when the dialog is built; an index given to a
    // Tumbler only later, by code, is not always shown by its view.
    readonly property var start: isNaN(value.getTime()) ? new Date() : value
    function clampYear(y) { return Math.max(firstYear, Math.min(lastYear, y)) }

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
        Wheel { id: dayT; model: dialog.numbers(1, 31); currentIndex: dialog.start.getDate() - 1 }
        Wheel {
            id: monthT
            model: ["Jan","Feb","Mar","Apr","May","Jun","Jul","Aug","Sep","Oct","Nov","Dec"]
            currentIndex: dialog.start.getMonth()
        }
        Wheel {
            id: yearT; width: 80
            model: dialog.numbers(dialog.firstYear, dialog.lastYear)
            currentIndex: dialog.clampYear(dialog.start.getFullYear()) - dialog.firstYear
        }
    }
}
