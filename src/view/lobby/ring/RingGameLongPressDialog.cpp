/*
 * Loads one ring table's figures and seated players into values ready for display, and can shut
 * that table down after a confirmation. setup() has to run before creationComplete(), because it
 * stores the IDs the request is built from and binds the reply. onReply() then fills the
 * properties and moves the view from "loading" to "loaded".
 */
#include "view/lobby/ring/RingGameLongPressDialog.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/responses/RingGame_longPress_Response.h"
#include "models/SeatSummaryModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/dialog/LobbyPopups.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/avatar/AvatarPolicy.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QPointer>
#include <QVariantMap>

namespace felt {

RingGameLongPressDialog::RingGameLongPressDialog(QObject* parent)
    : PopupLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

RingGameLongPressDialog::~RingGameLongPressDialog()
{
    LobbyEventDispatcher::removeGameSpecificListener(m_gameSpecificListener);
}

void RingGameLongPressDialog::setup(int roomTypeID, int roomID, int gameTypeID, int tableID, const QString& tableName,
    bool isHost)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_gameTypeID = gameTypeID;
    m_tableID = tableID;
    m_tableName = tableName;
    m_isHost = isHost;
    bindTyped<std::shared_ptr<RingGame_longPress_Response>>(LobbyEventDispatcher::RING_GAME_LONG_PRESS,
        [this](const std::shared_ptr<RingGame_longPress_Response>& r) {
            if (r)
                onReply(*r);
        });
    // The handle is kept because the destructor needs it to remove this listener.
    m_gameSpecificListener = LobbyEventDispatcher::addGameSpecificListener(this, gameTypeID, -1, tableID);
    emit setupChanged();
}

void RingGameLongPressDialog::creationComplete()
{
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::ringGame_longPress(c->nio, c->playerID, m_roomTypeID, m_roomID, m_gameTypeID, m_tableID);
}

void RingGameLongPressDialog::onReply(const RingGame_longPress_Response& r)
{
    averagePot = Utils::formatChipsFIXED(r.averagePot, true);
    plrsFlop = r.plrsFlop;
    handsPerHour = r.handsPerHour;
    playerTimeoutSeconds = r.playerTimeoutSeconds;
    playerTimeoutSeconds2 = r.playerTimeoutSeconds2;
    rakePercentage = r.rakePercentage;
    // A cap of 0 gives an empty string instead of a text naming a maximum of 0.
    rakeCap = r.rakeCap == 0 ? QString()
                             : LocArg(QStringLiteral("rakeCapMax"), { Utils::formatChipsFIXED(r.rakeCap, true) });
    // Only the sign of the number is shown: 3 gives Yes, 0 gives No.
    currencyForBBJ = Loc(r.currencyForBBJ > 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
    currencyString = GameConstants::getCurrencyIDString(r.currencyID);
    // Cleared first, so that another reply replaces the rows instead of adding to them.
    players.clear();
    for (const auto& p : r.players) {
        if (!p)
            continue;
        // An avatar the policy rejects becomes an empty string; the player's row is still listed.
        players.append(QVariantMap { { QStringLiteral("seatID"), p->seatID }, { QStringLiteral("nickname"), p->nickname },
            { QStringLiteral("avatar"), AvatarPolicy::isLoadable(p->avatar) ? p->avatar : QString() },
            { QStringLiteral("chips"), Utils::formatChipsFIXED(p->chips, true) } });
    }
    // Counts the listed rows: six entries with one null give 5.
    playersSeated = int(players.size());
    isGPS = r.isGPS;
    // Bindings are refreshed before the state changes, so "loaded" appears with the new values.
    emit loaded();
    setCurrentStateVesk(QStringLiteral("loaded"));
}

void RingGameLongPressDialog::deleteGame()
{
    // The answer may come after the dialog is gone; the QPointer is null by then and the answer is
    // dropped.
    QPointer<RingGameLongPressDialog> self(this);
    UIHelper::alert_YesNo(Loc(QStringLiteral("ConfirmShutdownAndDeleteRingGame")), Loc(QStringLiteral("DeleteGame")),
        [self](bool yes) {
            if (self)
                self->confirmDelete(yes);
        });
}

void RingGameLongPressDialog::confirmDelete(bool yes)
{
    if (!yes)
        return;
    ServerConnection* c = NetworkHelper::loggedInConnection();
    // Without a live logged-in connection nothing is sent and the dialog stays open.
    if (!c || !c->isConnected)
        return;
    LobbyPopups::privateRoom_shutdown_ringGame(c, m_roomTypeID, m_roomID, m_tableID);
    removeView();
}

} // namespace felt
