#pragma once

#include "view/privateRoom/RoomIdentityScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

struct PRCashoutHistoryModel;

// The cash-out requests of one room: the player's own (PRCashoutHistory) and, for
// the host's side, all of them with a page that approves or denies one
// (PRCashoutHistoryHost).
class CashoutListScreen : public RoomIdentityScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(QVariantList requests READ requests NOTIFY listChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
public:
    using RoomIdentityScreen::RoomIdentityScreen;

    QVariantList requests() const;
    int count() const { return int(m_list.size()); }
    QString title() const;

protected:
    // The requests of a reply for this room.
    template <class R>
    void bindRequests(const QString& event)
    {
        bindRoomReply<R>(event, [this](const R& r) { fill(r.cashouts); });
    }
    void fill(const QList<std::shared_ptr<PRCashoutHistoryModel>>& list);

    QList<std::shared_ptr<PRCashoutHistoryModel>> m_list;
};

class PRCashoutHistory : public CashoutListScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRCashoutHistory(QObject* parent = nullptr);
    ~PRCashoutHistory() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
};

} // namespace felt
