import QtQuick
import Felt

// A column caption over a league list.
LabelHelper {
    size: 11; bold: true; color: "#9A9DA6"
    horizontalAlign: "left"
    elide: Text.ElideRight
}
