#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// What the hub's pop-ups ask of the screens: opening the two create forms and
// the rooms list from the home screen and the drawer.
class PrivateRoomHub : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static PrivateRoomHub* create(QQmlEngine*, QJSEngine*) { return new PrivateRoomHub; }

    Q_INVOKABLE static void createPR();
    Q_INVOKABLE static void createLeague();
    // The newest screen of the rooms groups, else the rooms-and-leagues list.
    Q_INVOKABLE static void openRoomsAndLeagues();
    Q_INVOKABLE static void openPrivateRooms();
    Q_INVOKABLE static void openLeagues();
};

} // namespace felt
