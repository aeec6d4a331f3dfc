#pragma once

#include "view/helpers/panelScreens/PanelListScreen.h"

namespace felt {

// A league screen of the panel frame: one league (room type 3, group "LEAGUES"),
// a list whose rows are the texts of each record, worked out when a reply is read.
class LeagueScreen : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
public:
    using PanelListScreen::PanelListScreen;

protected:
    void setLeague(int roomID) { setRoom(3, roomID); }
    // A reply's rows replace the list and the content shows.
    void showRows(const QList<QStringList>& texts);
    void sendRequest(ServerConnection* c) override { send(c); }
    virtual void send(ServerConnection* c) = 0;
};

} // namespace felt
