#pragma once

#include "view/privateRoom/chipsAdd/RoomChipsDialog.h"

namespace felt {

// The host's popup that removes room chips from a member.
class PRDeleteChipsDialog : public RoomChipsDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRDeleteChipsDialog(QObject* parent = nullptr);

    static QQuickItem* open(int roomTypeID, int roomID, const QString& nickname, int addPlayerID);
    Q_INVOKABLE void ok(const QString& text, const QString& prompt);

protected:
    void send(ServerConnection* c, double amount) override;
};

} // namespace felt
