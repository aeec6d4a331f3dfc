/*
 * Loads a league's payout text, lets it be edited and sends it back as parsed rows. The query
 * reply fills m_payoutText, and the update handler parses what the field holds. A refused text
 * ends in m_errorString and a signal to the field, while an accepted one moves the screen to
 * "loading" and goes out. The handler of the update's answer only raises an alert and leaves the
 * text alone.
 */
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
    : PanelScreen(parent)
{
}

QString LeaguePotScreen::getTag(int roomID) { return QStringLiteral("LeaguePotScreen ") + QString::number(roomID); }

ScreenConfigPtr LeaguePotScreen::screenConfig(int roomID)
{
    return makeConfig<LeaguePotScreen>(
        QStringLiteral("LeaguePotScreenView"), getTag(roomID), ScreenConfigGroupNames::LEAGUES, roomID);
}

QString LeaguePotScreen::title() const { return Loc(QStringLiteral("LeaguePot")); }

void LeaguePotScreen::setup(int roomID) { setRoom(roomTypeID, roomID); }

void LeaguePotScreen::bindReplies()
{
    bindRoomReply<PrivateRoom_leaguePayout_query_Response>(LED::PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY,
        [this](const PrivateRoom_leaguePayout_query_Response& r) { lobbyEvent_PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY(r); });
    bindRoomReply<PrivateRoom_leaguePayout_update_Response>(LED::PRIVATE_ROOM_LEAGUE_UPDATE,
        [this](const PrivateRoom_leaguePayout_update_Response& r) { lobbyEvent_PRIVATE_ROOM_LEAGUE_UPDATE(r); });
}

void LeaguePotScreen::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRoom_leaguePayout_query(c->nio, c->playerID, roomTypeID, roomID());
}

void LeaguePotScreen::setError(const QString& e)
{
    // An unchanged error emits nothing, so clearing an empty one is silent.
    if (e == m_errorString)
        return;
    m_errorString = e;
    emit errorStringChanged();
}

void LeaguePotScreen::lobbyEvent_PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY(const PrivateRoom_leaguePayout_query_Response& r)
{
    m_payoutText = r.payoutString;
    emit payoutTextChanged();
    // The stored text has just replaced the typed one, so an earlier refusal no longer applies to
    // what the field shows.
    setError({});
}

void LeaguePotScreen::lobbyEvent_PRIVATE_ROOM_LEAGUE_UPDATE(const PrivateRoom_leaguePayout_update_Response&)
{
    UIHelper::alert(Loc(QStringLiteral("pr____successUpdated")), Loc(QStringLiteral("LeaguePot")));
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
    // Kept before the check, so a refused text stays in the field to be corrected.
    m_payoutText = text;
    emit payoutTextChanged();
    const RoomRules::PayoutList list = LeagueRules::readPotPayout(text);
    if (!list.errorKey.isEmpty()) {
        // These two keys have a place for errorArg in their text; every other key is translated
        // without one.
        const bool withArg = list.errorKey == QLatin1String("XCouldNotBeParsed")
            || list.errorKey == QLatin1String("PrizeScheduleShouldAddUpTo100");
        setError(withArg ? LocArg(list.errorKey, { list.errorArg }) : Loc(list.errorKey));
        // Emitted even when the same error repeats and setError stays silent, so a second refusal
        // still leads back to the field.
        emit showFieldError();
        return;
    }
    setError({});
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    // Set only once a connection is there: leaving the content state with nothing sent would make
    // the check at the top refuse the next press.
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::privateRoom_leaguePayout_update(c->nio, c->playerID, roomTypeID, roomID(), list.entries);
}

} // namespace felt
