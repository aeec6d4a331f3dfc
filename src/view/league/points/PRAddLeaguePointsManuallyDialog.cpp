/*
 * Reads points and a note for one league member and sends them. pop creates the view, fills its
 * logic object through setup and then shows it. pointsTyped only updates the error, while ok
 * parses the text again and sends the parsed number. Both ok and close look at m_closing, so the
 * dialog does nothing more once it has begun to close.
 */
#include "view/league/points/PRAddLeaguePointsManuallyDialog.h"

#include "Loc.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/LeagueRules.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/dialogs/DialogUtils.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

PRAddLeaguePointsManuallyDialog::PRAddLeaguePointsManuallyDialog(QObject* parent)
    : PopupLogic(parent)
{
}

QQuickItem* PRAddLeaguePointsManuallyDialog::pop(int roomID, const QString& nickname, int addPlayerID,
    std::function<void()> callback)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm ? pm->createItem(QStringLiteral("PRAddLeaguePointsManuallyDialogView")) : nullptr;
    // Without a pop-up manager or a view the caller gets null, and the callback is never run.
    if (!item)
        return nullptr;
    if (auto* logic = qobject_cast<PRAddLeaguePointsManuallyDialog*>(item->property("logic").value<QObject*>()))
        logic->setup(roomID, nickname, addPlayerID, std::move(callback));
    pm->addPopUp(item, true, true);
    return item;
}

void PRAddLeaguePointsManuallyDialog::setup(int roomID, const QString& nickname, int addPlayerID,
    std::function<void()> callback)
{
    m_roomID = roomID;
    m_nickname = nickname;
    m_addPlayerID = addPlayerID;
    m_callback = std::move(callback);
    emit changed();
}

QString PRAddLeaguePointsManuallyDialog::prompt() const { return Loc(QStringLiteral("LeaguePointsPrompt")); }

void PRAddLeaguePointsManuallyDialog::setPointsError(const QString& e)
{
    if (e == m_pointsError)
        return;
    m_pointsError = e;
    emit pointsErrorChanged();
}

void PRAddLeaguePointsManuallyDialog::pointsTyped(const QString& pointsText)
{
    const LeagueRules::PointsInput in = LeagueRules::checkPointsTyping(pointsText, prompt());
    // An accepted text passes an empty string, which takes an earlier refusal off the field.
    setPointsError(in.ok() ? QString() : LocArg(in.errorKey, in.errorArgs));
}

void PRAddLeaguePointsManuallyDialog::ok(const QString& pointsText, const QString& note)
{
    // The view stays for a moment after close, and a second OK in that time would add the points
    // twice.
    if (m_closing)
        return;
    const LeagueRules::PointsInput in = LeagueRules::readPoints(pointsText, prompt());
    if (!in.ok()) {
        // A refusal without arguments is translated by its key alone.
        setPointsError(in.errorArgs.isEmpty() ? Loc(in.errorKey) : LocArg(in.errorKey, in.errorArgs));
        emit focusPoints();
        return;
    }
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    MessageDispatcher::privateRoom_addLeaguePointsAndNote(c->nio, c->playerID, m_roomID, m_addPlayerID, in.points, note);
    // The opener's reload leaves after the points, on the same connection.
    if (m_callback)
        m_callback();
    close();
}

void PRAddLeaguePointsManuallyDialog::cancel() { close(); }

void PRAddLeaguePointsManuallyDialog::close()
{
    // A cancel that follows OK, or a repeated close, must not start the removal a second time.
    if (m_closing)
        return;
    m_closing = true;
    // Removed a moment later, so the Enter that closed it can't reach the screen below.
    DialogUtils::enterKeyRemoveDialogWorkaround(view());
}

} // namespace felt
