#pragma once

#include "view/privateRoom/RoomIdentityScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

struct PrivateRoomHostPayForPlayerGold;

// The gold accounts the host pays for chosen players of one room: listed, and a
// player added by nickname. Every list reply carries the room's whole list.
class PRPayForPlayers : public RoomIdentityScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList players READ players NOTIFY listChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
public:
    explicit PRPayForPlayers(QObject* parent = nullptr);
    ~PRPayForPlayers() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

    // Sends the nickname as typed; false when nothing was typed (nothing is sent).
    Q_INVOKABLE bool addPlayerButton_triggeredHandler(const QString& nickname, const QString& prompt = QString());
    Q_INVOKABLE void helpIcon_triggeredHandler();

    QVariantList players() const;
    int count() const { return int(m_players.size()); }
    QString title() const;

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    ServerConnection* requestConnection() const override;
    QString contentState() const override { return QStringLiteral("loaded"); }

private:
    void fill(const QList<std::shared_ptr<PrivateRoomHostPayForPlayerGold>>& players);

    QList<std::shared_ptr<PrivateRoomHostPayForPlayerGold>> m_players;
};

} // namespace felt
