import QtQuick
import Felt
import FeltScreens

ScreenBase {
    id: screen
    logic: ConnectingScreen {}
    SplashLook { objectName: "connectingLabel"; status: screen.logic.message }
}
