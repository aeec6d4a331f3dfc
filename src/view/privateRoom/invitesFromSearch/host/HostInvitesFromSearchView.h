#pragma once

#include "view/privateRoom/RoomIdentityScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

struct PrivateRoomInviteFromSearchModel;

// The join requests players sent to one room from the room search, each approved
// or denied by the host or a sub-host after a confirmation.
class HostInvitesFromSearchView : public RoomIdentityScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList requests READ requests NOTIFY listChanged)
    Q_PROPERTY(QString responseMessage READ responseMessage NOTIFY responseMessageChanged)
public:
    explicit HostInvitesFromSearchView(QObject* parent = nullptr);
    ~HostInvitesFromSearchView() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

    // A load clears the last decision's message.
    void load() override;
    // The row buttons: each asks first, then sends the decision on that request.
    Q_INVOKABLE void HostInviteFromSearch_LYTA__Accept(int row);
    Q_INVOKABLE void HostInviteFromSearch_LYTA__Deny(int row);

    QVariantList requests() const;
    int count() const { return int(m_list.size()); }
    QString responseMessage() const { return m_responseMessage; }

signals:
    void responseMessageChanged();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    QString contentState() const override { return QStringLiteral("loaded"); }

private:
    void answer(int row, bool approve);
    void setResponseMessage(const QString& m);
    // The answer's alert, titled as a success, then the list again.
    void succeeded(const QString& messageKey);

    QList<std::shared_ptr<PrivateRoomInviteFromSearchModel>> m_list;
    QString m_responseMessage;
};

} // namespace felt
