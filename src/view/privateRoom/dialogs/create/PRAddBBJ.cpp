/*
 * Runs the jackpot form. setup fills the game type rows, the view toggles them, and add gathers
 * the texts and ticked rows, has them validated and sends the create. A success for this room
 * closes the form, while a refusal comes as a bare dialog code and brings the inputs back.
 */
#include "view/privateRoom/dialogs/create/PRAddBBJ.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRooms_addBBJ_success_Response.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/VeskBrisel.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QVariantMap>

namespace felt {

namespace R = GameCreationRules;

PRAddBBJ::PRAddBBJ(QObject* parent)
    : GameFormScreen(parent)
{
}

// dispose runs in this body, while m_rows and this class's overrides are still in place; by the
// time a base destructor runs, both are gone.
PRAddBBJ::~PRAddBBJ() { dispose(); }

QString PRAddBBJ::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRAddBBJ roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRAddBBJ::screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    // The setup of this class takes the address last and hides the base's, so roomFormConfig,
    // which passes the address first, does not fit. The lambda captures by value because it runs
    // later, on the new form.
    return formConfig<PRAddBBJ>(QStringLiteral("PRAddBBJView"), getTag(roomTypeID, roomID), roomTypeID,
        [=](PRAddBBJ* form) { form->setup(roomTypeID, roomID, roomName, ipPort); });
}

void PRAddBBJ::setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    GameFormScreen::setup(ipPort, roomTypeID, roomID, roomName);
    // Cleared first, so that a second setup does not double the rows.
    m_rows.clear();
    for (const auto& c : VeskBrisel::GAMETYPE_NO_TOURNEYS_AC)
        m_rows.append({ c.gameTypeID, c.label, true });
    emit rowsChanged();
}

void PRAddBBJ::initialize()
{
    listenOnBuses();
    bindCreated<PrivateRooms_addBBJ_success_Response>(
        LobbyEventDispatcher::PRIVATE_ROOM_ADD_BBJ_SUCCESS, QStringLiteral("BBJ_Added"));
    // A refusal comes as a server dialog with one of the jackpot codes: the form
    // takes its entries back. Any other dialog is not this create's answer.
    bindTyped<qint32>(LobbyEventDispatcher::LOBBY_DIALOG_CODE, [this](qint32 code) {
        // The code carries no room id, so the form passes its own and takeAnswer comes down to
        // whether a create is out. The code must be tested first: takeAnswer ends the wait, and an
        // unrelated dialog would otherwise do so too.
        if (R::isJackpotRefusal(code) && takeAnswer(m_roomID))
            refused();
    });
}

QVariantList PRAddBBJ::gameTypeRows() const
{
    QVariantList out;
    for (const auto& r : m_rows)
        out.append(QVariantMap { { QStringLiteral("gameTypeID"), r.gameTypeID }, { QStringLiteral("label"), r.label },
            { QStringLiteral("isSelected"), r.isSelected } });
    return out;
}

void PRAddBBJ::setRowSelected(int row, bool selected)
{
    // An unchanged value returns early, so a view that writes back what it was given does not set
    // off another rowsChanged.
    if (row < 0 || row >= m_rows.size() || m_rows[row].isSelected == selected)
        return;
    m_rows[row].isSelected = selected;
    emit rowsChanged();
}

R::JackpotInput PRAddBBJ::input() const
{
    R::JackpotInput in;
    in.name = text(QStringLiteral("nameInput"));
    in.description = text(QStringLiteral("descriptionInput"));
    in.seededAmount = text(QStringLiteral("seededAmountInput"));
    in.minCardsToWin = text(QStringLiteral("minCardsToWinInput"));
    in.loserPercentage = text(QStringLiteral("loserPercentageInput"));
    in.winnerPercentage = text(QStringLiteral("winnerPercentageInput"));
    in.tableSharePercentage = text(QStringLiteral("tableSharePercentageInput"));
    in.reseedPercentage = text(QStringLiteral("reseedPercentageInput"));
    for (const auto& r : m_rows)
        if (r.isSelected)
            in.gameTypeIDs.append(r.gameTypeID);
    in.prompts = prompts();
    return in;
}

void PRAddBBJ::add()
{
    // The values sent are those of the validated request, not the raw texts. isRenew is not set in
    // input().
    submit<R::JackpotRequest>([this] { return R::validateJackpot(input()); },
        [this](ServerConnection* c, const R::JackpotRequest& q) {
            MessageDispatcher::privateRooms_addBBJ(c->nio, c->playerID, m_roomTypeID, m_roomID, q.name, q.description,
                q.seededAmount, q.isRenew, q.minCardsToWin, q.loserPercentage, q.winnerPercentage,
                q.tableSharePercentage, q.reseedPercentage, q.gameTypeIDs);
        });
}

} // namespace felt
