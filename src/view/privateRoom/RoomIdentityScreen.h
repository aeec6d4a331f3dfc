#pragma once

#include "privateRoom/RoomRights.h"
#include "view/helpers/panelScreens/ListScreen.h"
#include "view/helpers/screenManager/ScreenConfig.h"

namespace felt {

// A list screen of one room: the room it belongs to, the viewer's role there and
// what that role is shown. Replies about another room are the screen's to ignore.
class RoomIdentityScreen : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(int roleID READ roleID NOTIFY setupChanged)
public:
    using ListScreen::ListScreen;

    void setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort, int roleID);
    QString groupName() const override;
    bool isThisRoom(int replyRoomID) const { return replyRoomID == m_roomID; }

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }
    QString ipPort() const { return m_ipPort; }
    int roleID() const { return m_roleID; }
    const RoomRights& rights() const { return m_rights; }

signals:
    void setupChanged();

protected:
    // The screen's configuration: its view, its tag, the room's group, login
    // required, and a setup that hands the new screen its room.
    static ScreenConfigPtr roomConfig(const QString& viewName, const QString& tag, int roomTypeID, int roomID,
        const QString& roomName, const QString& ipPort, int roleID);
    // A reply taken when it names this screen's room (the room type is not compared).
    template <class R>
    void bindRoomReply(const QString& event, std::function<void(const R&)> apply)
    {
        bindReply<R>(event, [this](const R& r) { return isThisRoom(r.roomID); }, std::move(apply));
    }

    int m_roomTypeID = 0;
    int m_roomID = -1;
    QString m_roomName;
    QString m_ipPort;
    int m_roleID = -1;
    RoomRights m_rights;
};

} // namespace felt
