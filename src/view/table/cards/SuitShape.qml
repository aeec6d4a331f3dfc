import QtQuick
import QtQuick.Shapes

// One suit symbol drawn as a path in a 100 x 100 box, scaled to the item.
Shape {
    id: suitShape
    // 0 clubs, 1 diamonds, 2 hearts, 3 spades
    property int suit: 0
    property color color: "black"
    antialiasing: true
    ShapePath {
        scale: Qt.size(suitShape.width / 100, suitShape.height / 100)
        fillColor: suitShape.color
        strokeColor: "transparent"
        fillRule: ShapePath.WindingFill
        PathSvg {
            path: [
                "M50 4 C63 4 72 14 72 26 C72 31 70 36 67 40 C70 39 73 38 76 38 C89 38 99 48 99 61 C99 74 89 84 76 84 C66 84 58 79 54 71 C55 82 60 91 70 98 L30 98 C40 91 45 82 46 71 C42 79 34 84 24 84 C11 84 1 74 1 61 C1 48 11 38 24 38 C27 38 30 39 33 40 C30 36 28 31 28 26 C28 14 37 4 50 4 Z",
                "M50 2 L88 50 L50 98 L12 50 Z",
                "M50 94 C36 81 2 60 2 31 C2 15 14 4 28 4 C38 4 46 10 50 19 C54 10 62 4 72 4 C86 4 98 15 98 31 C98 60 64 81 50 94 Z",
                "M50 2 C62 20 98 38 98 62 C98 75 88 84 76 84 C67 84 59 80 54 72 C55 83 60 91 70 98 L30 98 C40 91 45 83 46 72 C41 80 33 84 24 84 C12 84 2 75 2 62 C2 38 38 20 50 2 Z"
            ][Math.max(0, Math.min(3, suitShape.suit))]
        }
    }
}
