#pragma once

#include "view/helpers/panelScreens/PanelListScreen.h"

namespace felt {

// The chip transfers between a room's cashier and one member, signed as the
// member's balance saw them.
class PRReporting_ViewPlayerCashierHistory : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname NOTIFY setupChanged)
    Q_PROPERTY(int playerIDForResults READ playerIDForResults NOTIFY setupChanged)
public:
    using PanelListScreen::PanelListScreen;

    // The member is part of the tag: each member's history is its own screen.
    static QString getTag(int roomTypeID, int roomID, int playerIDForResults);
    static ScreenConfigPtr screenConfig(
        const QString& roomName, int roomTypeID, int roomID, int playerIDForResults, const QString& nickname);
    QString tag() const override { return getTag(roomTypeID(), roomID(), m_playerID); }
    QString title() const override;

    void setup(const QString& roomName, int roomTypeID, int roomID, int playerIDForResults, const QString& nickname);
    QString nickname() const { return m_nickname; }
    int playerIDForResults() const { return m_playerID; }

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    QString m_roomName;
    QString m_nickname;
    int m_playerID = 0;
    // The reply names no member at its head: an empty list is taken only while asked for.
    bool m_asked = false;
};

} // namespace felt
