/*
 * Declares the screen that holds the last list reply and shows it to QML. The properties share one
 * signal, listChanged, so a view rereads rows, invite code and counts together. load() asks for
 * the list, and the two lobbyEvent methods are where answers and room closings change what is
 * held.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

struct PrivateRoomWithIsHost;
struct PrivateRooms_GetList_Response;

// The player's rooms and leagues with his role in each; a tap enters the room.
class PRsLeaguesScreen : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listChanged)
    Q_PROPERTY(QString inviteCode READ inviteCode NOTIFY listChanged)
    Q_PROPERTY(int invitesUnread READ invitesUnread NOTIFY listChanged)
    Q_PROPERTY(int roomsNum READ roomsNum NOTIFY listChanged)
public:
    explicit PRsLeaguesScreen(QObject* parent = nullptr);
    ~PRsLeaguesScreen() override;

    static QString getTag() { return QStringLiteral("PRsLeaguesScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    void creationComplete() override;
    void dispose() override;

    // Invokable as well as run on creation, so QML can ask again; the reply replaces the held list
    // instead of adding to it.
    Q_INVOKABLE void load();
    Q_INVOKABLE void rowTapped(int row);
    Q_INVOKABLE void openCreate();
    Q_INVOKABLE void openInvites();
    Q_INVOKABLE void openFinished();

    void lobbyEvent_PRIVATE_ROOM_GET_LIST_BOTH(const PrivateRooms_GetList_Response& r);
    void lobbyEvent_PRIVATE_ROOM_ROOM_CLOSED(qint32 roomID);

    QVariantList rows() const;
    QString inviteCode() const { return m_inviteCode; }
    int invitesUnread() const { return m_invitesUnread; }
    int roomsNum() const { return m_roomsNum; }
    // A reference to the live list: the next reply or room closing changes it under the caller.
    const QList<std::shared_ptr<PrivateRoomWithIsHost>>& rooms() const { return m_rooms; }

signals:
    void listChanged();

protected:
    void initialize() override;

private:
    // Holds no null entry and no entry without a room.
    QList<std::shared_ptr<PrivateRoomWithIsHost>> m_rooms;
    QString m_inviteCode;
    int m_invitesUnread = 0;
    int m_roomsNum = 0;
};

} // namespace felt
