#pragma once

#include "view/helpers/panelScreens/PanelListScreen.h"

namespace felt {

// The rake a room collected, one line per game and tournament type, as the server totals it.
class PRReporting_ViewRakeDetail : public PanelListScreen {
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
