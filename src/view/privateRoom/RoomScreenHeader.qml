import QtQuick
import Felt

// The room lobby's header: the standard screen header under the name its layout uses.
ScreenHeader {}
