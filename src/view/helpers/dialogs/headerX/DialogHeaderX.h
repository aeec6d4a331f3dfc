#pragma once

#include <QString>

class QQuickItem;

namespace felt {

// The static opener of the dialog with a coloured header and a close X (its
// look is DialogHeaderX.qml).
class DialogHeaderX {
public:
    // An empty dialog of that size and title, added as a modal, centred
    // pop-up; none while there is no pop-up layer.
    static QQuickItem* pop(double width, double height, const QString& title);
};

} // namespace felt
