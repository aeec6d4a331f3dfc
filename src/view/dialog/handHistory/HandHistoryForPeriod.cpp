/*
 * Requests the player's hands in one room between two dates, lists them and shows the text of a
 * picked one. setup() has to supply the room ids first, because the request sends them and the
 * reply is matched against them. The view button checks connection and dates, enters "loading" and
 * sends; the reply arrives through the lobby event bound in initialize(), refills m_hands and
 * returns to "state1". Picking a row enters "state2", and backToList() leaves it without clearing
 * the selection.
 */
#include "view/dialog/handHistory/HandHistoryForPeriod.h"

#include "Loc.h"
#include "constants/CardConstants.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/HAND_HISTORY_FOR_PERIOD_Response.h"
#include "models/HandHistoryModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/dialog/handHistory/HandHistoryRules.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

QVariant HandHistoryList::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, so this lookup relies on at() giving null for a row outside the
    // list. The record is tested before use.
    const auto h = at(index.row());
    if (!index.isValid() || !h)
        return {};
    switch (role) {
    case HandHistoryIDRole:
        return QString::number(h->handHistoryID);
    case DateStartedStringRole:
        return h->dateStartedString;
    case PlayerCardsStringRole:
        return h->playerCardsString;
    case CardsRole: {
        QStringList cards { h->playerCard1, h->playerCard2 };
        // The first two cards are taken as they are, the other two are optional. The fourth is
        // looked at only when the third exists, so the list has two, three or four entries.
        if (h->playerCard3) {
            cards << *h->playerCard3;
            if (h->playerCard4)
                cards << *h->playerCard4;
        }
        // Card indexes for the card glyphs; a text that is no card gives -1 and shows nothing.
        QVariantList indexes;
        for (const QString& card : cards)
            indexes.append(CardConstants::getIndex(card));
        return indexes;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> HandHistoryList::roleNames() const
{
    // These names are what QML delegates bind to. A new role needs an entry here as well as a case
    // in data().
    return { { HandHistoryIDRole, "handHistoryID" }, { DateStartedStringRole, "dateStartedString" },
        { PlayerCardsStringRole, "playerCardsString" }, { CardsRole, "cards" } };
}

HandHistoryForPeriod::HandHistoryForPeriod(QObject* parent)
    : ScreenLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("state1"));
}

// Disposes while m_hands and the other members still exist; the base destructor runs after they
// are gone.
HandHistoryForPeriod::~HandHistoryForPeriod() { dispose(); }

QString HandHistoryForPeriod::getTag(int roomTypeID, int roomID) { return HandHistoryRules::periodTag(roomTypeID, roomID); }

QString HandHistoryForPeriod::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr HandHistoryForPeriod::screenConfig(int roomTypeID, int roomID, const QString& roomName)
{
    // The callback captures the ids and the name by value, so it can run after this function has
    // returned. The tag and group here come from the same functions that tag() and groupName()
    // use, so they match the logic object once setup() has stored the same ids.
    return std::make_shared<ScreenConfig>(QStringLiteral("HandHistoryForPeriodView"), getTag(roomTypeID, roomID),
        getGroupName(roomTypeID), true, [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<HandHistoryForPeriod*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, roomName);
        });
}

void HandHistoryForPeriod::setup(int roomTypeID, int roomID, const QString& roomName)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    emit setupChanged();
}

void HandHistoryForPeriod::initialize()
{
    listenOnBuses();
    // The handler itself filters by room, so this binding needs no room ids and can be made
    // whatever setup() has stored so far.
    bindTyped<std::shared_ptr<HAND_HISTORY_FOR_PERIOD_Response>>(LobbyEventDispatcher::HAND_HISTORY_FOR_PERIOD,
        [this](const std::shared_ptr<HAND_HISTORY_FOR_PERIOD_Response>& r) { lobbyEvent_HAND_HISTORY_FOR_PERIOD(r); });
}

void HandHistoryForPeriod::setStartDate(const QDateTime& date)
{
    m_start = date;
    emit datesChanged();
}

void HandHistoryForPeriod::setEndDate(const QDateTime& date)
{
    m_end = date;
    emit datesChanged();
}

void HandHistoryForPeriod::viewHandsButton_triggeredHandler()
{
    // Without a logged-in connection the press has no effect: the state and the callout stay as
    // they are.
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    // A period that gives no range stops here, before the state changes, so the screen does not
    // enter "loading" with no request under way.
    const auto range = HandHistoryRules::periodRange(m_start, m_end);
    if (!range)
        return;
    // Clears the "no hands" callout of an earlier search before the new one starts.
    closeCallout();
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::handHistoryForPeriod(c->nio, c->playerID, range->first, range->second, m_roomTypeID, m_roomID);
}

void HandHistoryForPeriod::lobbyEvent_HAND_HISTORY_FOR_PERIOD(const std::shared_ptr<HAND_HISTORY_FOR_PERIOD_Response>& reply)
{
    // Replies for another room type or room are ignored, as is one that arrives after the screen
    // was disposed.
    if (!reply || isDisposed() || reply->roomTypeID != m_roomTypeID || reply->roomID != m_roomID)
        return;
    m_hands.reset(reply->handHistoryArray);
    // The old row number and text belong to the replaced list, so both are cleared before
    // selectionChanged makes the view read them again.
    m_selected = -1;
    m_handHistoryText.clear();
    m_loadedString = HandHistoryRules::loadedString(m_hands.count());
    // Changes with each accepted reply, even when the count does not: two replies of five hands
    // give the same loaded text but different revisions.
    ++m_listRevision;
    emit selectionChanged();
    emit loadedChanged();
    m_callout = m_hands.count() == 0;
    emit calloutChanged();
    setCurrentStateVesk(QStringLiteral("state1"));
}

void HandHistoryForPeriod::handsList_triggeredHandler(int row)
{
    // A row without a record leaves the selection, the text and the state untouched.
    const auto hand = m_hands.at(row);
    if (!hand)
        return;
    m_selected = row;
    m_handHistoryText = hand->handHistoryText;
    emit selectionChanged();
    setCurrentStateVesk(QStringLiteral("state2"));
}

QString HandHistoryForPeriod::selectedHandCaption() const
{
    // With nothing selected the row is -1, no hand is found and the caption is empty.
    const auto hand = m_hands.at(m_selected);
    if (!hand)
        return {};
    return LocArg(QStringLiteral("HandNumberX"), { QString::number(hand->handHistoryID) }) + QStringLiteral("  \u00B7  ")
        + hand->dateStartedString;
}

void HandHistoryForPeriod::backToList() { setCurrentStateVesk(QStringLiteral("state1")); }

void HandHistoryForPeriod::closeCallout()
{
    if (!m_callout)
        return;
    m_callout = false;
    emit calloutChanged();
}

void HandHistoryForPeriod::close()
{
    // The manager is given the tag and group, not a pointer, so both must still be those the
    // screen was opened with.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag(), groupName(), true);
}

void HandHistoryForPeriod::backPressed()
{
    // The action may outlive this object. QPointer turns null when the object is destroyed, so a
    // late call does nothing; a captured "this" would dangle.
    QPointer<HandHistoryForPeriod> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->close();
    }));
}

void HandHistoryForPeriod::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
