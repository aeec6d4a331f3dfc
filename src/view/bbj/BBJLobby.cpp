/*
 * Keeps a list of one room's jackpots and presents one at a time. Broadcasts bound in the
 * constructor reach addUpdate(), amountUpdate() and removeReplace(), which change m_list and pass
 * the entry to present through show(), where the name and amount texts are set. Entries are
 * matched by id, because a broadcast can bring a new object for a known jackpot, while the
 * chevrons find their position by pointer. The shown model therefore has to be the very object
 * held in the list.
 */
#include "view/bbj/BBJLobby.h"

#include "bbj/BadbeatJackpot.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "util/Utils.h"
#include "view/bbj/BBJViewEvents.h"
#include "view/bbj/BBJInfo.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

BBJLobby::BBJLobby(QObject* parent)
    : QObject(parent)
{
    bindJackpotViewEvents(this);
    // Servers that connect later get the subscription too; the others once more.
    bindTyped<ServerConnection*>(ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER,
        [this](ServerConnection*) { m_sub.sendToAll(); });
    LobbyEventDispatcher::addListener(this);
    ConnectionEventDispatcher::addListener(this);
}

BBJLobby::~BBJLobby()
{
    LobbyEventDispatcher::removeListener(this);
    ConnectionEventDispatcher::removeListener(this);
}

void BBJLobby::setup(int roomTypeID, int roomID)
{
    m_sub = BBJSubscription { roomTypeID, roomID, -1, -1, -1 };
    emit setupChanged();
    m_sub.sendToAll();
}

bool BBJLobby::isMyRoom(const BadbeatJackpot& j) const
{
    return j.roomTypeID == m_sub.roomTypeID && j.roomID == m_sub.roomID;
}

void BBJLobby::show(const std::shared_ptr<BadbeatJackpot>& j)
{
    m_bbjModel = j;
    m_bbjName = j ? j->bbjName : QString();
    m_amountLabel = j ? Utils::formatChipsFIXED(j->currentBBJAmount, true) : QString();
    emit shownChanged();
}

void BBJLobby::setVisible(bool v)
{
    if (v == m_visible)
        return;
    m_visible = v;
    emit visibleChanged();
}

void BBJLobby::listUpdated()
{
    // Cycling needs at least two entries. Call this after the size of m_list changes, since
    // listChanged also announces count.
    m_isButtonsVisible = m_list.size() > 1;
    emit listChanged();
}

int BBJLobby::shownIndex() const
{
    // indexOf compares shared_ptr addresses, not ids; -1 comes back when nothing is shown or the
    // object is not in the list.
    return m_bbjModel ? int(m_list.indexOf(m_bbjModel)) : -1;
}

void BBJLobby::addUpdate(const std::shared_ptr<BadbeatJackpot>& j)
{
    if (!j || !isMyRoom(*j))
        return;
    bool found = false;
    bool shownReplaced = false;
    for (auto& entry : m_list) {
        if (entry->id != j->id)
            continue;
        found = true;
        // The shown jackpot has to move to the new object as well, or shownIndex() would no longer
        // find it in m_list.
        if (entry == m_bbjModel || (m_bbjModel && m_bbjModel->id == j->id))
            shownReplaced = true;
        entry = j;
    }
    if (shownReplaced)
        show(j);
    if (!found)
        m_list.append(j);
    // A sole entry is shown at once, which is how the first jackpot gets onto the banner without a
    // chevron tap.
    if (m_list.size() == 1)
        show(j);
    setVisible(true);
    listUpdated();
}

void BBJLobby::amountUpdate(qint32 bbjID, double amount)
{
    bool any = false;
    for (auto& entry : m_list) {
        if (entry->id == bbjID) {
            entry->currentBBJAmount = amount;
            any = true;
        }
    }
    if (!any || !m_bbjModel)
        return;
    for (const auto& entry : std::as_const(m_list)) {
        if (entry->id == m_bbjModel->id) {
            show(entry);
            return;
        }
    }
}

void BBJLobby::removeReplace(const std::shared_ptr<BadbeatJackpot>& removed,
    const std::shared_ptr<BadbeatJackpot>& replacement)
{
    if (removed)
        m_list.removeIf([&](const auto& entry) { return entry->id == removed->id; });
    if (replacement) {
        if (isMyRoom(*replacement)) {
            m_list.append(replacement);
            show(replacement);
        }
    } else if (!m_list.isEmpty()) {
        show(m_list.first());
    } else {
        setVisible(false);
    }
    listUpdated();
}

void BBJLobby::lessButton()
{
    if (m_list.isEmpty())
        return;
    // With three entries, index 0 goes to -1 and wraps to 2; an unknown position, -1, becomes -2
    // and also lands on the last.
    int i = shownIndex() - 1;
    if (i < 0)
        i = int(m_list.size()) - 1;
    show(m_list[i]);
}

void BBJLobby::moreButton()
{
    if (m_list.isEmpty())
        return;
    // With three entries, index 2 goes to 3 and wraps to 0; an unknown position starts at the
    // first.
    int i = shownIndex() + 1;
    if (i >= m_list.size())
        i = 0;
    show(m_list[i]);
}

void BBJLobby::labelTriggered()
{
    if (!m_bbjModel)
        return;
    BBJInfo::open(m_bbjModel, ScreenConfigGroupNames::getRoomTypeID(m_sub.roomTypeID));
}

} // namespace felt
