/*
 * Asks for the points added by hand to one league member and turns the reply into text rows.
 * sendRequest counts each request in m_pending and the reply handler counts it off again, which
 * lets isForThisMember decide about a reply with no rows. A host can open the dialog that adds
 * points, and its callback loads the list again.
 */
#include "view/league/points/PRManuallyAddedPointsLeagueView.h"

#include "util/Utils.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/LeagueResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/league/points/PRAddLeaguePointsManuallyDialog.h"

#include <QPointer>

namespace felt {

using LED = LobbyEventDispatcher;

PRManuallyAddedPointsLeagueView::PRManuallyAddedPointsLeagueView(QObject* parent)
    : PanelListScreen(parent)
{
}

QString PRManuallyAddedPointsLeagueView::getTag(int roomID, int viewPlayerID)
{
    return QStringLiteral("PRManuallyAddedPointsLeagueView ") + QString::number(roomID) + QLatin1Char(' ')
        + QString::number(viewPlayerID);
}

ScreenConfigPtr PRManuallyAddedPointsLeagueView::screenConfig(
    int roomID, const QString& roomName, const QString& nickname, int viewPlayerID, bool isHost)
{
    return makeConfig<PRManuallyAddedPointsLeagueView>(QStringLiteral("PRManuallyAddedPointsLeagueViewView"),
        getTag(roomID, viewPlayerID), ScreenConfigGroupNames::LEAGUES, roomID, roomName, nickname, viewPlayerID, isHost);
}

QString PRManuallyAddedPointsLeagueView::title() const
{
    return LocArg(QStringLiteral("LeaguesManuallyAddedPointsNickname"), { m_nickname });
}

void PRManuallyAddedPointsLeagueView::setup(
    int roomID, const QString& roomName, const QString& nickname, int viewPlayerID, bool isHost)
{
    // The member's fields are stored before setRoom, so whatever it sets off already finds the
    // right member in the tag and the request.
    m_roomName = roomName;
    m_nickname = nickname;
    m_viewPlayerID = viewPlayerID;
    m_isHost = isHost;
    setRoom(GameConstants::ROOM_TYPE____LEAGUE, roomID);
}

void PRManuallyAddedPointsLeagueView::bindReplies()
{
    using R = LEAGUES_MANUALLY_ADDED_POINTS_response;
    bindReply<R>(
        LED::LEAGUES_MANUALLY_ADDED_POINTS, [this](const R& r) { return isForThisMember(r); },
        [this](const R& r) { lobbyEvent_LEAGUES_MANUALLY_ADDED_POINTS(r); });
}

void PRManuallyAddedPointsLeagueView::sendRequest(ServerConnection* c)
{
    ++m_pending;
    MessageDispatcher::leagues_getLeagueManuallyAddedPoints(c->nio, c->playerID, roomID(), m_viewPlayerID);
}

bool PRManuallyAddedPointsLeagueView::isForThisMember(const LEAGUES_MANUALLY_ADDED_POINTS_response& r) const
{
    if (!isThisRoom(r.roomID))
        return false;
    bool other = false;
    for (const auto& m : r.list) {
        if (m && m->playerID == m_viewPlayerID)
            return true;
        // Null entries don't count as another member. For member 7, rows of 5 and 7 are accepted
        // and rows of 5 alone are refused. An empty list is accepted with m_pending at 1 and
        // refused at 0.
        other = other || m;
    }
    return !other && m_pending > 0;
}

void PRManuallyAddedPointsLeagueView::lobbyEvent_LEAGUES_MANUALLY_ADDED_POINTS(const LEAGUES_MANUALLY_ADDED_POINTS_response& r)
{
    QList<QStringList> rows;
    // An accepted list may still mix members, so the rows are filtered again here.
    for (const auto& m : r.list)
        if (m && m->playerID == m_viewPlayerID)
            rows.append({ m->dateAddedString, Utils::shownNumber(m->points), m->note });
    // A list with this member's rows is accepted even when nothing was asked, and the count must
    // not fall below zero then.
    if (m_pending > 0)
        --m_pending;
    setTextRows(rows);
}

void PRManuallyAddedPointsLeagueView::addPointsButton_triggeredHandler()
{
    if (!m_isHost)
        return;
    // The dialog may outlive this screen. QPointer turns null when the screen is destroyed, and
    // isDisposed covers one that is disposed but not yet deleted.
    QPointer<PRManuallyAddedPointsLeagueView> self(this);
    PRAddLeaguePointsManuallyDialog::pop(roomID(), m_nickname, m_viewPlayerID, [self] {
        if (self && !self->isDisposed())
            self->load();
    });
}

} // namespace felt
