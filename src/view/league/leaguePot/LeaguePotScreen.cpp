#include "view/league/leaguePot/LeaguePotScreen.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/LeagueResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/LeagueRules.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/tournament/payoutCreator/PayoutCreator.h"
#include "constants/GameConstants.h"

namespace felt {

using LED = LobbyEventDispatcher;

LeaguePotScreen::LeaguePotScreen(QObject* parent)
    : LeagueScreen(parent)
{
    bindTyped<std::shared_ptr<PrivateRoom_leaguePayout_query_Response>>(LED::PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY, [this](auto r) {
        if (r)
            lobbyEvent_PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY(*r);
    });
    bindTyped<std::shared_ptr<PrivateRoom_leaguePayout_update_Response>>(LED::PRIVATE_ROOM_LEAGUE_UPDATE, [this](auto r) {
        if (r)
            lobbyEvent_PRIVATE_ROOM_LEAGUE_UPDATE(*r);
    });
}

QString LeaguePotScreen::getTag(int roomID) { return QStringLiteral("LeaguePotScreen ") + QString::number(roomID); }

ScreenConfigPtr LeaguePotScreen::screenConfig(int roomID)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("LeaguePotScreenView"), getTag(roomID),
        ScreenConfigGroupNames::LEAGUES, true, [=](QQuickItem* item) {
            if (auto* s = qobject_cast<LeaguePotScreen*>(ScreenManager::logicOf(item)))
                s->setup(roomID);
        });
}

QString LeaguePotScreen::title() const { return Loc(QStringLiteral("LeaguePot")); }

void LeaguePotScreen::setup(int roomID)
{
    setLeague(roomID);
    emit setupChanged();
}

void LeaguePotScreen::send(ServerConnection* c)
{
    MessageDispatcher::privateRoom_leaguePayout_query(c->nio, c->playerID, roomTypeID, roomID());
}

void LeaguePotScreen::setError(const QString& e)
{
    if (e == m_errorString)
        return;
    m_errorString = e;
    emit errorStringChanged();
}

void LeaguePotScreen::lobbyEvent_PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY(const PrivateRoom_leaguePayout_query_Response& r)
{
    if (r.roomID != roomID())
        return;
    m_payoutText = r.payoutString;
    emit payoutTextChanged();
    setError({});
    setCurrentStateVesk(contentState());
}

void LeaguePotScreen::lobbyEvent_PRIVATE_ROOM_LEAGUE_UPDATE(const PrivateRoom_leaguePayout_update_Response& r)
{
    if (r.roomID != roomID())
        return;
    UIHelper::alert(Loc(QStringLiteral("pr____successUpdated")), Loc(QStringLiteral("LeaguePot")));
    setCurrentStateVesk(contentState());
}

void LeaguePotScreen::payoutCreatorTool()
{
    PayoutCreator::popForPayoutText(GameConstants::ROOM_TYPE____LEAGUE, this, [this](const QString& text) {
        m_payoutText = text;
        emit payoutTextChanged();
    });
}

void LeaguePotScreen::updateLeaguePayoutButton_triggeredHandler(const QString& text)
{
    // One update at a time: the button is gone until the answer.
    if (currentStateVesk() != contentState())
        return;
    m_payoutText = text;
    emit payoutTextChanged();
    const RoomRules::PayoutList list = LeagueRules::readPotPayout(text);
    if (!list.errorKey.isEmpty()) {
        const bool withArg = list.errorKey == QLatin1String("XCouldNotBeParsed")
            || list.errorKey == QLatin1String("PrizeScheduleShouldAddUpTo100");
        setError(withArg ? LocArg(list.errorKey, { list.errorArg }) : Loc(list.errorKey));
        emit showFieldError();
        return;
    }
    setError({});
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::privateRoom_leaguePayout_update(c->nio, c->playerID, roomTypeID, roomID(), list.entries);
}

} // namespace felt
