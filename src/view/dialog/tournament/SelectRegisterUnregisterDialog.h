#pragma once

#include "view/dialog/PopupLogic.h"

namespace felt {

// The chooser of a multi-entry tournament in which the player already holds an
// entry: its buttons send the register or the unregister query, whose reply opens
// the registration dialog.
class SelectRegisterUnregisterDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SelectRegisterUnregisterDialog(QObject* parent = nullptr);

    // Creates the chooser, sets it up and adds it as a modal, centred pop-up.
    static QQuickItem* pop(int gameTypeID, int gameTourneyID, const QString& IP_Port);

    Q_INVOKABLE void setup(int gameTypeID, int gameTourneyID, const QString& IP_Port);
    Q_INVOKABLE void registerButton_clickHandler();
    Q_INVOKABLE void unregisterButton_clickHandler();

    int gameTypeID = -1, gameTourneyID = -1;
    QString IP_Port;
};

} // namespace felt
