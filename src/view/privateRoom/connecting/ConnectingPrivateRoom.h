#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

namespace felt {

// The waiting screen of the road into a room: stands until the view reply for its
// room id arrives, then closes itself behind the screen that reply opened.
class ConnectingPrivateRoom : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
public:
    explicit ConnectingPrivateRoom(QObject* parent = nullptr);
    ~ConnectingPrivateRoom() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    void setup(int roomTypeID, int roomID, const QString& roomName);
    void dispose() override;

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }
    QString title() const;

signals:
    void setupChanged();

protected:
    void initialize() override;

private:
    void replyFor(qint32 roomID);

    int m_roomTypeID = 0;
    int m_roomID = -1;
    QString m_roomName;
};

} // namespace felt
