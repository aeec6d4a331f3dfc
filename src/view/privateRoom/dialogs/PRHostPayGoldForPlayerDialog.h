#pragma once

#include "view/privateRoom/chipsAdd/RoomChipsDialog.h"

namespace felt {

// Puts gold on a member's host-paid account: one message, and the popup closes at
// once, sent or not; the accounts list shows the server's whole list when it comes.
class PRHostPayGoldForPlayerDialog : public RoomChipsDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRHostPayGoldForPlayerDialog(QObject* parent = nullptr);

    // Adds a new popup for the account, modal and centred.
    static QQuickItem* open(
        int roomTypeID, int roomID, const QString& nickname, int addPlayerID, int accountID);
    void setupAccount(int roomTypeID, int roomID, const QString& nickname, int addPlayerID, int accountID);
    Q_INVOKABLE void ok(const QString& text, const QString& prompt);
    int accountID() const { return m_accountID; }

protected:
    void send(ServerConnection* c, double amount) override;

private:
    int m_accountID = -1;
};

// What a row of the host-paid accounts opens, for the row's button.
class PRPayForPlayersRowActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE void addGold(int roomTypeID, int roomID, const QString& nickname, int playerID, int accountID)
    {
        PRHostPayGoldForPlayerDialog::open(roomTypeID, roomID, nickname, playerID, accountID);
    }
};

} // namespace felt
