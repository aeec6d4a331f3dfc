/*
 * Follows a single jackpot for one table. addUpdate() adopts the first one that fits the identity
 * stored by setup(), and from then on updates, amounts and removals count only when they carry its
 * id. Accepted changes go through show(), which sets model, label text and visibility together
 * before one signal. The subscription is sent by setup() and repeated on later game-server
 * connections.
 */
#include "view/bbj/BBJTable.h"

#include "bbj/BadbeatJackpot.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "util/Utils.h"
#include "view/bbj/BBJViewEvents.h"
#include "view/bbj/BBJInfo.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"

namespace felt {

BBJTable::BBJTable(QObject* parent)
    : QObject(parent)
{
    bindJackpotViewEvents(this);
    bindTyped<ServerConnection*>(ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER, [this](ServerConnection*) {
        // Before setup() m_sub holds only -1 ids, so a connection made that early sends nothing;
        // setup() itself sends to those already connected.
        if (m_isSetup)
            m_sub.sendToAll();
    });
    LobbyEventDispatcher::addListener(this);
    ConnectionEventDispatcher::addListener(this);
}

BBJTable::~BBJTable()
{
    LobbyEventDispatcher::removeListener(this);
    ConnectionEventDispatcher::removeListener(this);
}

void BBJTable::setup(int roomTypeID, int roomID, int gameTypeID, int gameTourneyID, int tableID)
{
    m_visible = false;
    emit shownChanged();
    m_sub = BBJSubscription { roomTypeID, roomID, gameTypeID, gameTourneyID, tableID };
    m_isSetup = true;
    emit setupChanged();
    m_sub.sendToAll();
}

QString BBJTable::bbjName() const { return m_bbjModel ? m_bbjModel->bbjName : QString(); }

int BBJTable::bbjID() const { return m_bbjModel ? m_bbjModel->id : -1; }

void BBJTable::show(const std::shared_ptr<BadbeatJackpot>& j)
{
    m_bbjModel = j;
    m_amountLabel = j ? Utils::formatChipsFIXED(j->currentBBJAmount, true) : QString();
    // A null jackpot hides the label, which removeReplace() uses when there is no replacement;
    // addUpdate() can then adopt another one.
    m_visible = bool(j);
    emit shownChanged();
}

void BBJTable::addUpdate(const std::shared_ptr<BadbeatJackpot>& j)
{
    if (!j || j->roomTypeID != m_sub.roomTypeID || j->roomID != m_sub.roomID)
        return;
    if (!m_bbjModel) {
        if (j->gameTypeIDs.contains(m_sub.gameTypeID))
            show(j);
    } else if (m_bbjModel->id == j->id) {
        // A newer record of the adopted jackpot replaces the object; its game types are not tested
        // again.
        show(j);
    }
}

void BBJTable::amountUpdate(qint32 bbjID, double amount)
{
    if (!m_bbjModel || m_bbjModel->id != bbjID)
        return;
    m_bbjModel->currentBBJAmount = amount;
    show(m_bbjModel);
}

void BBJTable::removeReplace(const std::shared_ptr<BadbeatJackpot>& removed,
    const std::shared_ptr<BadbeatJackpot>& replacement)
{
    if (!removed || !m_bbjModel || m_bbjModel->id != removed->id)
        return;
    show(replacement);
}

void BBJTable::labelTriggered()
{
    if (m_bbjModel)
        BBJInfo::open(m_bbjModel, ScreenConfigGroupNames::TABLE);
}

} // namespace felt
