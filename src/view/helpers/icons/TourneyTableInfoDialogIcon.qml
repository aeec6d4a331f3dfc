import QtQuick

Icon {
    texture: "ic_format_list_numbered_white_3x"
    Accessible.name: "TourneyTableInfoDialog"
}
