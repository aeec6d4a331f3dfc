#pragma once

#include "view/helpers/screenManager/ScreenLogic.h"

#include <QStringList>

namespace felt {

// A screen of the room hub: its close icon and back key close it and bring the
// newest remaining screen of its groups forward (else home); the menu key toggles
// the drawer.
class RoomScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
public:
    using ScreenLogic::ScreenLogic;

    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

protected:
    virtual QStringList closeGroups() const { return { groupName() }; }
    // Closes without bringing another screen forward: the caller opens the next one.
    void closeQuietly();
};

} // namespace felt
