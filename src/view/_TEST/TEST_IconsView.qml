import QtQuick
import Felt

// Icons and icon buttons on their own; one icon answers a touch.
DevView {
    screenTag: "TEST_Icons"
    Grid {
        x: 20; y: 40
        columns: 4; spacing: 16
        Icon { objectName: "icon0"; width: 40; height: 40; texture: "ic_menu_white_3x"; Accessible.name: "icon0" }
        Icon { objectName: "icon00"; width: 40; height: 40; texture: "ic_close_white_3x"; color: "#FF0000"; Accessible.name: "icon00" }
        Icon {
            objectName: "iconCLICK_TEST"
            width: 40; height: 40; texture: "ic_help_white_3x"
            Accessible.name: "Show the click test alert"
            Accessible.role: Accessible.Button
            onTriggered: UIHelper.showAlert("Im clicked!", "Yes!")
        }
        Icon { width: 40; height: 40; texture: "ic_refresh_white_3x"; Accessible.name: "Refresh icon sample"; Accessible.role: Accessible.StaticText }
        Icon { width: 40; height: 40; texture: "ic_search_white_3x"; Accessible.name: "Search icon sample"; Accessible.role: Accessible.StaticText }
        Icon { width: 40; height: 40; texture: "ic_settings_white_3x"; Accessible.name: "Settings icon sample"; Accessible.role: Accessible.StaticText }
        Icon { width: 40; height: 40; texture: "ic_home_white_3x"; Accessible.name: "Home icon sample"; Accessible.role: Accessible.StaticText }
    }
    Column {
        x: 20; y: 200; spacing: 10
        IconButton { objectName: "cancelButton1"; text: "cancelButton1"; iconTexture: "ic_close_white_3x"; width: 200; height: 39 }
        IconButton { objectName: "cancelButton2"; text: "cancelButton2"; iconTexture: "ic_close_white_3x"; width: 200; height: 39 }
        IconButton { objectName: "cancelButton3"; text: "cancelButton3"; iconTexture: "ic_close_white_3x"; width: 200; height: 39 }
    }
}
