/*
 * Shows the player's received invitations, opens one in detail, and joins or deletes it after a
 * yes/no question. load asks the server for the list, and the replies arrive as lobby events bound
 * in initialize, which fill m_invites and m_inviteCode. A tapped row becomes m_selected, which the
 * detail getters and both buttons read. Accepting only marks the screen for closing; the close
 * itself waits for the room view event.
 */
#include "view/privateRoom/dialogs/PRViewInvites.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/RoomRules.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QVariantMap>

namespace felt {

namespace {
std::function<void(const QString&)>& clipboardWriter()
{
    // One writer serves all instances. It starts empty, which makes the copy button use the
    // application's clipboard, and setting an empty function brings that back.
    static std::function<void(const QString&)> writer;
    return writer;
}
} // namespace

void PRViewInvites::setClipboardWriter(std::function<void(const QString&)> writer)
{
    clipboardWriter() = std::move(writer);
}

PRViewInvites::PRViewInvites(QObject* parent)
    : RoomScreen(parent)
{
}

// The call in this destructor runs this class's dispose; if it was disposed before, the isDisposed
// check makes it do nothing.
PRViewInvites::~PRViewInvites() { dispose(); }

ScreenConfigPtr PRViewInvites::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("PRViewInvitesView"), getTag(), getGroupName(), true);
}

QStringList PRViewInvites::closeGroups() const
{
    return { ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES, ScreenConfigGroupNames::PRIVATE_ROOMS,
        ScreenConfigGroupNames::LEAGUES };
}

void PRViewInvites::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PrivateRooms_getInvites_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_GET_INVITES_BOTH,
        [this](const std::shared_ptr<PrivateRooms_getInvites_Response>& r) {
            if (!r)
                return;
            m_inviteCode = r->inviteCode;
            m_invites.clear();
            // An invitation is kept only with both its models present. The getters, the delete and
            // accept replies and the button handlers rely on this and read the models without
            // checking.
            for (const auto& i : r->invites)
                if (i && i->inviteModel && i->privateRoomModel)
                    m_invites.append(i);
            emit listChanged();
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
    bindTyped<std::shared_ptr<PrivateRooms_invite_delete_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_INVITE_DELETE,
        [this](const std::shared_ptr<PrivateRooms_invite_delete_Response>& r) {
            if (!r || !r->invite || !r->invite->inviteModel)
                return;
            // The id is copied out because the removal compares it with every row. An id that is
            // not in the list removes nothing, and no change is signalled.
            const qint32 id = r->invite->inviteModel->id;
            if (m_invites.removeIf([id](const auto& i) { return i->inviteModel->id == id; }) > 0)
                emit listChanged();
        });
    bindTyped<std::shared_ptr<PrivateRooms_invite_accept_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_INVITE_ACCEPT,
        [this](const std::shared_ptr<PrivateRooms_invite_accept_Response>& r) {
            if (!r || !r->invite || !r->invite->inviteModel)
                return;
            const qint32 id = r->invite->inviteModel->id;
            // Only an accepted invitation that is in this list arms the hand-over, so an accept
            // for an unknown id does not close the screen.
            for (const auto& i : std::as_const(m_invites))
                if (i->inviteModel->id == id) {
                    // The room's waiting screen opens on the entering event that follows;
                    // this screen closes only once it stands in front.
                    m_handOver = true;
                    return;
                }
        });
    bindTyped<std::shared_ptr<PrivateRoomModel>>(LobbyEventDispatcher::VIEW_PRIVATE_ROOM_VIEW,
        [this](const std::shared_ptr<PrivateRoomModel>&) {
            if (!m_handOver)
                return;
            // The flag is cleared before the check, so one accept is used up by one event. If this
            // screen is still the current one then, it stays open.
            m_handOver = false;
            ScreenManager* sm = ScreenManager::instance();
            if (sm && sm->currentScreen() != view())
                closeQuietly();
        });
    // The reload is deferred through later instead of running inside the wake-up event.
    bindSimple(LobbyEventDispatcher::WAKE_UP_FROM_BACKGROUND, [this] { later(1, [this] { load(); }); });
}

void PRViewInvites::creationComplete()
{
    RoomScreen::creationComplete();
    load();
}

void PRViewInvites::dispose()
{
    if (isDisposed())
        return;
    // These are the five events that initialize binds. Their handlers capture this, so an event
    // bound there belongs in this list too.
    for (const NameLiteral e : { LobbyEventDispatcher::PRIVATE_ROOM_GET_INVITES_BOTH,
             LobbyEventDispatcher::PRIVATE_ROOM_INVITE_DELETE, LobbyEventDispatcher::PRIVATE_ROOM_INVITE_ACCEPT,
             LobbyEventDispatcher::WAKE_UP_FROM_BACKGROUND, LobbyEventDispatcher::VIEW_PRIVATE_ROOM_VIEW })
        unbind(e);
    RoomScreen::dispose();
}

void PRViewInvites::load()
{
    // Loading also replaces an open detail view, and the reply leads to the list, not back to the
    // detail.
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::privateRooms_getInvites_both(c->nio, c->playerID);
}

QVariantList PRViewInvites::invites() const
{
    QVariantList out;
    for (const auto& i : m_invites)
        out.append(QVariantMap{ { QStringLiteral("dateSentString"), i->inviteModel->dateSentString },
            { QStringLiteral("roomName"), i->privateRoomModel->roomName },
            { QStringLiteral("senderNickname"), i->inviteModel->senderNickname },
            { QStringLiteral("typeName"), GameConstants::getRoomTypeIDString(i->privateRoomModel->roomTypeID) } });
    return out;
}

void PRViewInvites::rowTapped(int row)
{
    // Rows count from 0, so with three invitations row 3 is ignored, as is -1.
    if (row < 0 || row >= m_invites.size())
        return;
    m_selected = m_invites[row];
    // The signal comes before the state change, so the detail view has the new invitation's values
    // when it appears.
    emit selectedChanged();
    setCurrentStateVesk(QStringLiteral("inviteDetail"));
}

QString PRViewInvites::selectedSender() const { return m_selected ? m_selected->inviteModel->senderNickname : QString(); }
QString PRViewInvites::selectedDate() const { return m_selected ? m_selected->inviteModel->dateSentString : QString(); }
QString PRViewInvites::selectedType() const
{
    return m_selected ? GameConstants::getRoomTypeIDString(m_selected->privateRoomModel->roomTypeID) : QString();
}
QString PRViewInvites::selectedRoom() const { return m_selected ? m_selected->privateRoomModel->roomName : QString(); }
QString PRViewInvites::selectedPrice() const
{
    // joinQuestion uses this same text, so the price on the detail view and the one in the
    // question agree.
    return m_selected ? Utils::formatChipsFIXED(RoomRules::joinPrice(*m_selected->privateRoomModel), true) : QString();
}

QString PRViewInvites::joinQuestion() const
{
    // Without a selection the question is empty. Otherwise the room's league flag picks the
    // wording, and the price fills its one gap.
    if (!m_selected)
        return {};
    return LocArg(m_selected->privateRoomModel->isLeague ? QStringLiteral("JoinLeagueforXGold")
                                                         : QStringLiteral("JoinPrivateRoomforXGold"),
        { selectedPrice() });
}

void PRViewInvites::showInviteCode() { setCurrentStateVesk(QStringLiteral("inviteCode")); }
void PRViewInvites::backToList() { setCurrentStateVesk(QStringLiteral("loaded")); }

void PRViewInvites::copyButton_triggeredHandler()
{
    if (clipboardWriter()) {
        clipboardWriter()(m_inviteCode);
        return;
    }
    if (QClipboard* cb = QGuiApplication::clipboard())
        cb->setText(m_inviteCode);
}

void PRViewInvites::joinRoomButton_triggeredHandler()
{
    if (!m_selected)
        return;
    // The id is copied now, so the answer applies to the invitation the question was about, even
    // if the list or the selection has changed meanwhile.
    const qint32 id = m_selected->inviteModel->id;
    QPointer<PRViewInvites> self(this);
    UIHelper::alert_YesNo(joinQuestion(), Loc(QStringLiteral("Join")), [self, id](bool yes) {
        // The answer can come after the screen is gone. The QPointer turns null once the object is
        // destroyed, and isDisposed covers the time between disposal and destruction.
        if (!yes || !self || self->isDisposed())
            return;
        ServerConnection* c = NetworkHelper::connection();
        if (!c)
            return;
        // The view goes back to the list only once a connection is found; without one the detail
        // stays open.
        self->setCurrentStateVesk(QStringLiteral("loaded"));
        MessageDispatcher::privateRooms_invite_accept(c->nio, c->playerID, id);
    });
}

void PRViewInvites::deleteInviteButton_triggeredHandler()
{
    if (!m_selected)
        return;
    const qint32 id = m_selected->inviteModel->id;
    QPointer<PRViewInvites> self(this);
    UIHelper::alert_YesNo(Loc(QStringLiteral("DeleteThisInvite?")), Loc(QStringLiteral("Delete")), [self, id](bool yes) {
        if (!yes || !self || self->isDisposed())
            return;
        ServerConnection* c = NetworkHelper::connection();
        if (!c)
            return;
        self->setCurrentStateVesk(QStringLiteral("loaded"));
        // The row is not removed here. It goes when the delete reply bound in initialize names the
        // same id.
        MessageDispatcher::privateRooms_invite_delete(c->nio, c->playerID, id);
    });
}

} // namespace felt
