#pragma once

#include "view/dialog/PopupLogic.h"

#include <QVariantList>

#include <memory>

namespace felt {

class ServerConnection;
struct PrivateRoomModel;

// The popups a room lobby opens over itself for one setting of its room: each asks
// the server for the current value, takes only the reply for its room, and sends
// at most one command.
class RoomSettingDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(int roomID READ roomID NOTIFY changed)
    Q_PROPERTY(QString roomName READ roomName NOTIFY changed)
public:
    using PopupLogic::PopupLogic;

    Q_INVOKABLE void setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort);
    void creationComplete() override;
    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }

signals:
    void changed();

protected:
    virtual void query(ServerConnection* c) = 0;
    int m_roomTypeID = 0;
    int m_roomID = -1;
    QString m_roomName;
    QString m_ipPort;
};

// Buys more lifetime for a private room with gold.
class ExtendPrivateRoomDialog : public RoomSettingDialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timeString READ timeString NOTIFY changed)
    Q_PROPERTY(QString goldString READ goldString NOTIFY changed)
public:
    explicit ExtendPrivateRoomDialog(QObject* parent = nullptr);
    Q_INVOKABLE void extendButton_triggeredHandler();
    QString timeString() const { return m_timeString; }
    QString goldString() const;

protected:
    void query(ServerConnection* c) override;

private:
    QString m_timeString;
    double m_gold = 0;
};

// A yes-or-no setting of the room: listed in the room search, or the host pays the players' gold.
class RoomFlagDialog : public RoomSettingDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(bool flag READ flag WRITE setFlag NOTIFY changed)
public:
    using RoomSettingDialog::RoomSettingDialog;
    bool flag() const { return m_flag; }
    void setFlag(bool f);
    // Sends the box's state, changed or not, then closes.
    Q_INVOKABLE void okButton_triggeredHandler();

protected:
    void replyFor(int roomID, bool flag);
    virtual void update(ServerConnection* c, bool flag) = 0;
    bool m_flag = false;
};

class PRHostIsSearchDialog : public RoomFlagDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRHostIsSearchDialog(QObject* parent = nullptr);

protected:
    void query(ServerConnection* c) override;
    void update(ServerConnection* c, bool flag) override;
};

class PayGoldForPlayersDialog : public RoomFlagDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PayGoldForPlayersDialog(QObject* parent = nullptr);

protected:
    void query(ServerConnection* c) override;
    void update(ServerConnection* c, bool flag) override;
};

// The seasons of a league; a tap enters one.
class LeaguePreviousSeasonsDialog : public RoomSettingDialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList previousSeasons READ previousSeasons NOTIFY changed)
public:
    explicit LeaguePreviousSeasonsDialog(QObject* parent = nullptr);
    Q_INVOKABLE void setupLeague(const QString& roomName, int roomID) { setup(3, roomID, roomName, QString()); }
    Q_INVOKABLE void rowTapped(int row);
    QVariantList previousSeasons() const;

protected:
    void query(ServerConnection* c) override;

private:
    QList<std::shared_ptr<PrivateRoomModel>> m_seasons;
};

// Creates a popup of those above by its view's name, sets it up and adds it.
QQuickItem* popRoomSetting(const QString& viewName, int roomTypeID, int roomID, const QString& roomName,
    const QString& ipPort);

} // namespace felt
