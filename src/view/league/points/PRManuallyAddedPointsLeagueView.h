#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/panelScreens/PanelListScreen.h"

namespace felt {

struct LEAGUES_MANUALLY_ADDED_POINTS_response;

// The points added by hand to one member of one league (date, points, note).
// The tag names the member, so another member gets his own screen; the reply
// names no member, so only rows of this member are taken. The league's host or
// sub-host adds more from here.
class PRManuallyAddedPointsLeagueView : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname NOTIFY setupChanged)
    Q_PROPERTY(bool isHost READ isHost NOTIFY setupChanged)
public:
    explicit PRManuallyAddedPointsLeagueView(QObject* parent = nullptr);

    static QString getTag(int roomID, int viewPlayerID);
    static ScreenConfigPtr screenConfig(
        int roomID, const QString& roomName, const QString& nickname, int viewPlayerID, bool isHost);
    QString tag() const override { return getTag(roomID(), m_viewPlayerID); }
    QString title() const override;

    void setup(int roomID, const QString& roomName, const QString& nickname, int viewPlayerID, bool isHost);
    // A list of this league taken for this member.
    void lobbyEvent_LEAGUES_MANUALLY_ADDED_POINTS(const LEAGUES_MANUALLY_ADDED_POINTS_response& r);
    Q_INVOKABLE void addPointsButton_triggeredHandler();

    QString nickname() const { return m_nickname; }
    bool isHost() const { return m_isHost; }
    int viewPlayerID() const { return m_viewPlayerID; }

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    // The reply names no member: rows of another member only are that member's
    // screen's, and an empty list is taken only while this screen waits.
    bool isForThisMember(const LEAGUES_MANUALLY_ADDED_POINTS_response& r) const;

    QString m_roomName;
    QString m_nickname;
    int m_viewPlayerID = -1;
    bool m_isHost = false;
    int m_pending = 0;
};

} // namespace felt
