import QtQuick
import Felt

ScreenBase {
    id: screen
    logic: ConnectingScreen {}
    SplashLook { objectName: "connectingLabel"; status: screen.logic.message }
}
