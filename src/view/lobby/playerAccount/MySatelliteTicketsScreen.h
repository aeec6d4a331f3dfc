/*
 * Declares a list model of tickets and the screen that owns it. The screen supplies the request,
 * the reply binding and the content state to ListScreen, while the model turns each ticket into
 * role values for QML.
 */
#pragma once

#include "view/helpers/panelScreens/ListScreen.h"
#include "view/helpers/screenManager/ScreenConfig.h"

#include "view/helpers/RecordList.h"

#include <memory>

namespace felt {

struct SatelliteTicketPlayerWithParentTicketModel;

// The player's tickets of one account reply, in reply order.
class MySatelliteTicketsList : public RecordList<SatelliteTicketPlayerWithParentTicketModel> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    // Custom roles start above Qt::UserRole (256), so TicketIDRole is 257 and UsedRole is 262.
    enum Role { TicketIDRole = Qt::UserRole + 1, NameRole, ExchangeableRole, CreatedRole, ExpiresRole, UsedRole };
    using RecordList::RecordList;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class MySatelliteTicketsScreen : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MySatelliteTicketsList* ticketsList READ ticketsList CONSTANT)
public:
    explicit MySatelliteTicketsScreen(QObject* parent = nullptr);
    ~MySatelliteTicketsScreen() override;

    static QString getTag() { return QStringLiteral("MySatelliteTicketsScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    // The pointer stays the same for the screen's lifetime, which the CONSTANT property relies on;
    // a new reply changes the rows, not the model.
    MySatelliteTicketsList* ticketsList() { return &m_list; }
    // A tapped row opens that ticket's screen.
    Q_INVOKABLE void triggered(int row);

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    QString contentState() const override { return QStringLiteral("ticketsGroup"); }

private:
    // Held by value, so it lives exactly as long as the screen.
    MySatelliteTicketsList m_list;
};

} // namespace felt
