#pragma once

#include "controllers/LobbyRingGameTableFactory.h"
#include "controllers/LobbySlotLottoFactory.h"
#include "controllers/LobbyTournamentFactory.h"

#include <QObject>

namespace felt {

// What the client knows of the games of one room: five lists, created with the lobby
// and never replaced, which the room's lobby screen shows directly.
class Lobby : public QObject {
    Q_OBJECT
    Q_PROPERTY(int roomTypeID READ roomTypeIDValue CONSTANT)
    Q_PROPERTY(int roomID READ roomIDValue CONSTANT)
    Q_PROPERTY(QAbstractListModel* ringModel READ ringModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* fastModel READ fastModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* sngModel READ sngModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* mttModel READ mttModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* slotLottoModel READ slotLottoModel CONSTANT)

public:
    Lobby(qint32 roomTypeID, qint32 roomID);

    const qint32 roomTypeID;
    const qint32 roomID;
    LobbyRingGameTableFactory ring;
    LobbyFastPokerRingGameFactory fast;
    LobbySitnGoFactory sng;
    LobbyTournamentFactory mtt;
    LobbySlotLottoFactory slotLotto;

    bool isMe(qint32 roomTypeID, qint32 roomID) const;
    // A server is gone: its rows leave the ring, fast-fold, sit-and-go and tournament
    // lists; the lottery list, whose rows name no server, is emptied.
    void remove(const QString& IP_Port);
    void clearAll();
    void updateText();

private:
    int roomTypeIDValue() const { return roomTypeID; }
    int roomIDValue() const { return roomID; }
    QAbstractListModel* ringModel() { return &ring; }
    QAbstractListModel* fastModel() { return &fast; }
    QAbstractListModel* sngModel() { return &sng; }
    QAbstractListModel* mttModel() { return &mtt; }
    QAbstractListModel* slotLottoModel() { return &slotLotto; }
};

} // namespace felt
