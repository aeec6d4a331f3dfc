#pragma once

#include "view/helpers/panelScreens/PanelListScreen.h"

namespace felt {

// The gold the room's host paid on behalf of players, one line per payment.
class PRHostPayForPlayerGoldLogs : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    using PanelListScreen::PanelListScreen;

    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID);
    QString tag() const override { return getTag(roomTypeID(), roomID()); }
    QString title() const override;

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
};

} // namespace felt
