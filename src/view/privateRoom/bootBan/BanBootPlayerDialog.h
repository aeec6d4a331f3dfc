#pragma once

#include "view/dialog/PopupLogic.h"

namespace felt {

// The ban popup of one member: asks whether the member is banned and offers
// unban, or ban and boot-and-ban. It takes only the answer about its own member.
class BanBootPlayerDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
public:
    explicit BanBootPlayerDialog(QObject* parent = nullptr);
    ~BanBootPlayerDialog() override;

    // Adds a new popup, centred and without a modal overlay, and asks the server.
    static QQuickItem* open(int roomTypeID, int roomID, int viewPlayerID, const QString& nickname);

    void setup(int roomTypeID, int roomID, int viewPlayerID, const QString& nickname);
    void creationComplete() override;
    Q_INVOKABLE void bootAndBanButton_triggeredHandler();
    Q_INVOKABLE void banButton_triggeredHandler();
    Q_INVOKABLE void unbanButton_triggeredHandler();
    void close() override;

    QString nickname() const { return m_nickname; }
    int viewPlayerID() const { return m_viewPlayerID; }

signals:
    void changed();

private:
    void command(int which);

    int m_roomTypeID = 0;
    int m_roomID = -1;
    int m_viewPlayerID = -1;
    QString m_nickname;
    bool m_closed = false;
};

} // namespace felt
