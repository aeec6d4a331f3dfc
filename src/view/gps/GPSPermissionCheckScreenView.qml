import QtQuick
import Felt
import FeltScreens

ScreenBase {
    id: screen
    logic: GPSPermissionCheckScreen {}
    SplashLook { objectName: "outputLabel"; status: screen.logic.message; busy: screen.logic.waiting }
}
