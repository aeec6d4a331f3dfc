/*
 * Shows the history of one hand and steps to the previous or next one. The screen config passes
 * the identifiers to setup, initialize binds the reply handler, and creationComplete listens for
 * the table's events and asks for the first hand. Each request puts the screen in "loading" and
 * each accepted reply in "state1", the only state in which the two step buttons act.
 */
#include "view/dialog/handHistory/HandHistory.h"

#include "events/EventBundles.h"
#include "events/responses/HandHistoryResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

HandHistory::HandHistory(QObject* parent)
    : ScreenLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

// A virtual call in a destructor runs this class's own version, so the table listener is removed
// even if nobody disposed the screen earlier.
HandHistory::~HandHistory() { dispose(); }

QString HandHistory::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr HandHistory::screenConfig(int roomTypeID, int roomID, int gameTypeID, int gameTourneyID,
    int tableID, double handNumber, const QString& closeGroupName)
{
    // The lambda copies its values because it runs after this function has returned.
    return std::make_shared<ScreenConfig>(QStringLiteral("HandHistoryView"), getTag(handNumber),
        getGroupName(roomTypeID), true,
        [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<HandHistory*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, handNumber, closeGroupName);
        });
}

void HandHistory::setup(int roomTypeID, int roomID, int gameTypeID, int gameTourneyID, int tableID,
    double handNumber, const QString& closeGroupName)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_gameTypeID = gameTypeID;
    m_gameTourneyID = gameTourneyID;
    m_tableID = tableID;
    m_hand.handNumber = handNumber;
    // Replies replace m_hand, so the first number is kept apart for the tag: opened on hand 100
    // and stepped to 101, the screen still closes under the tag of 100.
    m_handNumberForTag = handNumber;
    m_closeGroupName = closeGroupName;
    emit handChanged();
}

void HandHistory::initialize()
{
    bindTyped<std::shared_ptr<HandHistoryResponse>>(LobbyEventDispatcher::HAND_HISTORY,
        [this](const std::shared_ptr<HandHistoryResponse>& r) { lobbyEvent_HAND_HISTORY(r); });
}

void HandHistory::creationComplete()
{
    ScreenLogic::creationComplete();
    if (isDisposed() || m_gameSpecificListener)
        return;
    // Registered before the request, so that the reply finds a listener. The check above keeps a
    // repeated call from adding a second one.
    m_gameSpecificListener = LobbyEventDispatcher::addGameSpecificListener(this, m_gameTypeID, m_gameTourneyID, m_tableID);
    packetToGetHandHistory(m_hand.handNumber);
}

void HandHistory::dispose()
{
    if (m_gameSpecificListener) {
        LobbyEventDispatcher::removeGameSpecificListener(m_gameSpecificListener);
        m_gameSpecificListener.reset();
    }
    ScreenLogic::dispose();
}

void HandHistory::packetToGetHandHistory(double handNumber)
{
    // Leaving "state1" also blocks both step buttons, so a second tap sends nothing until a reply
    // arrives.
    setCurrentStateVesk(QStringLiteral("loading"));
    // Any server can answer for any table; without a connection the screen waits.
    ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection();
    if (!c)
        c = ServerConnectionManager::getAnyConnection();
    if (c)
        MessageDispatcher::handHistory(c->nio, c->playerID, m_gameTypeID, m_gameTourneyID, m_tableID, handNumber);
}

void HandHistory::lobbyEvent_HAND_HISTORY(const std::shared_ptr<HandHistoryResponse>& reply)
{
    // A reply can arrive after the screen was disposed; it must not change the state then.
    if (!reply || isDisposed())
        return;
    setCurrentStateVesk(QStringLiteral("state1"));
    // The current hand goes in with the reply, and the result supplies the numbers and button
    // visibility for the next step.
    m_hand = HandHistoryRules::applyReply(m_hand, *reply);
    emit handChanged();
}

void HandHistory::previousButton_triggered()
{
    if (m_hand.previousButtonVisibility && currentStateVesk() == QStringLiteral("state1"))
        packetToGetHandHistory(m_hand.handNumberPrevious);
}

void HandHistory::nextButton_triggered()
{
    if (m_hand.nextButtonVisibility && currentStateVesk() == QStringLiteral("state1"))
        packetToGetHandHistory(m_hand.handNumberNext);
}

void HandHistory::close()
{
    // The tag of the first hand, whichever hand is on display.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(getTag(m_handNumberForTag), m_closeGroupName, true);
}

void HandHistory::backPressed()
{
    // The action may run after this screen is destroyed; the QPointer is null by then and the
    // action does nothing.
    QPointer<HandHistory> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->close();
    }));
}

void HandHistory::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
