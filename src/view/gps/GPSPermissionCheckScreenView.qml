import QtQuick
import Felt

ScreenBase {
    id: screen
    logic: GPSPermissionCheckScreen {}
    SplashLook { objectName: "outputLabel"; status: screen.logic.message; busy: screen.logic.waiting }
}
