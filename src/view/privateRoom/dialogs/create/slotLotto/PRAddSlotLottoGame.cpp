/*
 * Runs the form that creates a slot lotto game in one room. The server's query reply supplies the
 * gold per draw and the full payout list; the form keeps that list and shows the part matching the
 * chosen card count and prize tier. Both pickers lead to rebuildPayouts, which does nothing until
 * the reply has come. Adding a game validates the input, sends it and waits for a single answer
 * that either finishes or refuses it. The room listener is held from initialize until dispose.
 */
#include "view/privateRoom/dialogs/create/slotLotto/PRAddSlotLottoGame.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/SLOT_LOTTO_CREATE_QUERY_Response.h"
#include "events/responses/SLOT_LOTTO_CREATE_Response.h"
#include "models/SlotLotto_PayoutModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QVariantMap>

namespace felt {

namespace R = GameCreationRules;

namespace {
// The position is the tier picker's index. The texts serve as localisation keys, are compared with
// the tier in the server's payouts and are sent in the create request, so they cannot be changed
// here alone.
const QStringList TIERS = { QStringLiteral("TIER1"), QStringLiteral("TIER2"), QStringLiteral("TIER3") };
}

PRAddSlotLottoGame::PRAddSlotLottoGame(QObject* parent)
    : GameFormScreen(parent)
{
}

PRAddSlotLottoGame::~PRAddSlotLottoGame() { dispose(); }

QString PRAddSlotLottoGame::getTag(int roomTypeID, int roomID)
{
    // Room type and room are both part of the tag, so forms for different rooms stay distinct:
    // type 3 and room 41 give "PRAddSlotLottoGame 3 41".
    return QStringLiteral("PRAddSlotLottoGame %1 %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRAddSlotLottoGame::screenConfig(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName)
{
    return roomFormConfig<PRAddSlotLottoGame>(
        QStringLiteral("PRAddSlotLottoGameView"), getTag(roomTypeID, roomID), ipPort, roomTypeID, roomID, roomName);
}

QStringList PRAddSlotLottoGame::cardsNumLabels()
{
    // Index 0 is the three-card game and index 1 the five-card game, which rebuildPayouts and
    // input rely on.
    static const QStringList labels = { Loc(QStringLiteral("3CardGame")), Loc(QStringLiteral("5CardGame")) };
    return labels;
}

QStringList PRAddSlotLottoGame::tierLabels()
{
    static const QStringList labels = [] {
        QStringList l;
        for (const QString& t : TIERS)
            l << Loc(t);
        return l;
    }();
    return labels;
}

void PRAddSlotLottoGame::initialize()
{
    listenOnBuses();
    // The room is known once setup ran, which is before the screen first shows.
    m_roomListener = LobbyEventDispatcher::addRoomSpecificListener(this, m_roomTypeID, m_roomID);
    using LED = LobbyEventDispatcher;
    // The first function decides whether a reply belongs to this room; the second applies it.
    bindQueryReply<SLOT_LOTTO_CREATE_QUERY_Response>(
        LED::SLOT_LOTTO_CREATE_QUERY,
        [this](const SLOT_LOTTO_CREATE_QUERY_Response& r) {
            return r.roomID == m_roomID && r.roomTypeID == m_roomTypeID;
        },
        [this](const SLOT_LOTTO_CREATE_QUERY_Response& r) {
            m_goldPerDraw = r.goldPerDraw;
            // The old list is dropped before refilling, and null entries are left out because
            // rebuildPayouts dereferences each one unchecked.
            m_prizePayoutList.clear();
            for (const auto& p : r.list)
                if (p)
                    m_prizePayoutList.append(p);
            // Has to be set before rebuildPayouts below, which returns at once while it is false.
            m_queried = true;
            // The indexes are assigned directly because the setters skip an unchanged value and
            // would rebuild once per picker. The form starts on three cards and TIER3.
            m_cardsIndex = 0;
            m_tierIndex = 2;
            emit pickersChanged();
            rebuildPayouts();
        });
    // One answer for both ends: a refusal gives the form back silently.
    bindTyped<std::shared_ptr<SLOT_LOTTO_CREATE_Response>>(LED::SLOT_LOTTO_CREATE,
        [this](const std::shared_ptr<SLOT_LOTTO_CREATE_Response>& r) {
            // takeAnswer comes last, so it is not called for a null reply or one for another room
            // type.
            if (!r || r->roomTypeID != m_roomTypeID || !takeAnswer(r->roomID))
                return;
            if (r->isSuccess)
                created(QStringLiteral("SlotLottoGameWasAdded"));
            else
                refused();
        });
}

void PRAddSlotLottoGame::sendQuery(ServerConnection* c)
{
    MessageDispatcher::slot_lotto_create_query(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

void PRAddSlotLottoGame::dispose()
{
    // Both an explicit call and the destructor come through here; the check keeps the listener
    // from being removed twice.
    if (isDisposed())
        return;
    if (m_roomListener)
        LobbyEventDispatcher::removeRoomSpecificListener(m_roomListener);
    m_roomListener.reset();
    GameFormScreen::dispose();
}

QString PRAddSlotLottoGame::goldPerLineString() const
{
    return LocArg(QStringLiteral("GoldPerLineX"), { Utils::shownNumber(m_goldPerDraw) });
}

void PRAddSlotLottoGame::setCardsNumIndex(int i)
{
    // Choosing the current entry again or an index other than 0 and 1 changes nothing and raises
    // no signal.
    if (i < 0 || i > 1 || i == m_cardsIndex)
        return;
    m_cardsIndex = i;
    emit pickersChanged();
    rebuildPayouts();
}

void PRAddSlotLottoGame::setTierIndex(int i)
{
    if (i < 0 || i >= TIERS.size() || i == m_tierIndex)
        return;
    m_tierIndex = i;
    emit pickersChanged();
    rebuildPayouts();
}

// Filters the stored list without asking the server again. Card index 1 with tier index 0 leaves
// the five-card payouts of TIER1.
void PRAddSlotLottoGame::rebuildPayouts()
{
    if (!m_queried || m_cardsIndex < 0 || m_tierIndex < 0)
        return;
    const bool is5 = m_cardsIndex == 1;
    m_payoutListSelected.clear();
    for (const auto& p : m_prizePayoutList)
        if (p->is5CardGame == is5 && p->slotLottoPrizeTier == TIERS[m_tierIndex])
            m_payoutListSelected.append(p);
    emit payoutsChanged();
}

// The hand name is localised on each read, while the payout text is passed on as the server sent
// it.
QVariantList PRAddSlotLottoGame::payoutListSelected() const
{
    QVariantList out;
    for (const auto& p : m_payoutListSelected)
        out.append(QVariantMap { { QStringLiteral("handValueLocalized"), Loc(p->handValue) },
            { QStringLiteral("payoutString"), p->payoutString } });
    return out;
}

R::SlotLottoInput PRAddSlotLottoGame::input() const
{
    R::SlotLottoInput in;
    in.tableName = text(QStringLiteral("tableNameInput"));
    in.is5CardGame = m_cardsIndex == 1;
    in.minBet = text(QStringLiteral("minBetInput"));
    in.maxBet = text(QStringLiteral("maxBetInput"));
    // A tier index outside the list falls back to the last tier.
    in.slotLottoPrizeTier = TIERS.value(m_tierIndex, TIERS.last());
    in.prompts = prompts();
    return in;
}

void PRAddSlotLottoGame::add()
{
    // The message is built from the validated request, not from the fields, so what is sent is
    // what passed the check.
    submit<R::SlotLottoRequest>([this] { return R::validateSlotLotto(input()); },
        [this](ServerConnection* c, const R::SlotLottoRequest& q) {
            MessageDispatcher::slot_lotto_create(c->nio, c->playerID, m_roomTypeID, m_roomID, q.tableName,
                q.is5CardGame, q.minBet, q.maxBet, q.slotLottoPrizeTier);
        });
}

} // namespace felt
