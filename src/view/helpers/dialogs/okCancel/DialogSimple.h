#pragma once

#include <QString>

class QQuickItem;

namespace felt {

// The static opener of the plain titled dialog (its look is DialogSimple.qml).
class DialogSimple {
public:
    // An empty dialog of that size and title, added as a modal, centred
    // pop-up; none while there is no pop-up layer.
    static QQuickItem* pop(double width, double height, const QString& title);
};

} // namespace felt
