#include "view/league/points/PRManuallyAddedPointsLeagueView.h"

#include "Loc.h"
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
    : LeagueScreen(parent)
{
    bindTyped<std::shared_ptr<LEAGUES_MANUALLY_ADDED_POINTS_response>>(LED::LEAGUES_MANUALLY_ADDED_POINTS, [this](auto r) {
        if (r)
            lobbyEvent_LEAGUES_MANUALLY_ADDED_POINTS(*r);
    });
}

QString PRManuallyAddedPointsLeagueView::getTag(int roomID, int viewPlayerID)
{
    return QStringLiteral("PRManuallyAddedPointsLeagueView ") + QString::number(roomID) + QLatin1Char(' ')
        + QString::number(viewPlayerID);
}

ScreenConfigPtr PRManuallyAddedPointsLeagueView::screenConfig(
    int roomID, const QString& roomName, const QString& nickname, int viewPlayerID, bool isHost)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("PRManuallyAddedPointsLeagueViewView"),
        getTag(roomID, viewPlayerID), ScreenConfigGroupNames::LEAGUES, true, [=](QQuickItem* item) {
            if (auto* s = qobject_cast<PRManuallyAddedPointsLeagueView*>(ScreenManager::logicOf(item)))
                s->setup(roomID, roomName, nickname, viewPlayerID, isHost);
        });
}

QString PRManuallyAddedPointsLeagueView::title() const
{
    return LocArg(QStringLiteral("LeaguesManuallyAddedPointsNickname"), { m_nickname });
}

void PRManuallyAddedPointsLeagueView::setup(
    int roomID, const QString& roomName, const QString& nickname, int viewPlayerID, bool isHost)
{
    setLeague(roomID);
    m_roomName = roomName;
    m_nickname = nickname;
    m_viewPlayerID = viewPlayerID;
    m_isHost = isHost;
    emit setupChanged();
}

void PRManuallyAddedPointsLeagueView::send(ServerConnection* c)
{
    ++m_pending;
    MessageDispatcher::leagues_getLeagueManuallyAddedPoints(c->nio, c->playerID, roomID(), m_viewPlayerID);
}

void PRManuallyAddedPointsLeagueView::lobbyEvent_LEAGUES_MANUALLY_ADDED_POINTS(const LEAGUES_MANUALLY_ADDED_POINTS_response& r)
{
    if (r.roomID != roomID())
        return;
    QList<QStringList> rows;
    bool other = false;
    for (const auto& m : r.list) {
        if (!m)
            continue;
        if (m->playerID != m_viewPlayerID) {
            other = true;
            continue;
        }
        rows.append({ m->dateAddedString, QString::number(m->points), m->note });
    }
    // Rows of another member only: that member's screen asked. An empty list
    // is taken only while this screen waits for an answer.
    if (rows.isEmpty() && (other || m_pending == 0))
        return;
    if (m_pending > 0)
        --m_pending;
    showRows(rows);
}

void PRManuallyAddedPointsLeagueView::addPointsButton_triggeredHandler()
{
    if (!m_isHost)
        return;
    QPointer<PRManuallyAddedPointsLeagueView> self(this);
    PRAddLeaguePointsManuallyDialog::pop(roomID(), m_nickname, m_viewPlayerID, [self] {
        if (self && !self->isDisposed())
            self->load();
    });
}

} // namespace felt
