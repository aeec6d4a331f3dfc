/*
 * Runs the dialog that invites players into one room, by a typed code or from a paged list of
 * earlier invitees. Both ways meet in askToInvite(), which sends the invitation only after a Yes.
 * Requests go out through MessageDispatcher, and the answers come back as lobby events that are
 * matched on the room id. setup() has to supply the room before anything is requested, because
 * requests and reply checks read the stored ids.
 */
#include "view/privateRoom/dialogs/invite/PRInvite.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QPointer>
#include <QVariantMap>

namespace felt {

PRInvite::PRInvite(QObject* parent)
    : RoomScreen(parent)
{
}

// dispose() returns at once when it has already run, so closing the screen first and destroying it
// later is fine.
PRInvite::~PRInvite() { dispose(); }

// The room type is not part of the tag: the same room id under two types gives the same tag.
QString PRInvite::getTag(int roomID) { return QStringLiteral("PRInviteDialog: roomID: %1").arg(roomID); }

QString PRInvite::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr PRInvite::screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    // The callback runs once a screen item exists, so it captures copies of the arguments. If the
    // item's logic is not a PRInvite, setup is skipped.
    return std::make_shared<ScreenConfig>(QStringLiteral("PRInviteView"), getTag(roomID), getGroupName(roomTypeID),
        true, [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<PRInvite*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, roomName, ipPort);
        });
}

void PRInvite::setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    m_ipPort = ipPort;
    // Emitted after the fields are set, since title and roomID are read again on this signal.
    emit setupChanged();
}

QString PRInvite::title() const { return LocArg(QStringLiteral("InvitePlayersX"), { m_roomName }); }

// On the bus from initialisation to disposal, so a screen shown again still hears its replies.
void PRInvite::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PrivateRooms_getPreviouslyInvitedPlayers_Response>>(
        LobbyEventDispatcher::PRIVATE_ROOM_PREVIOUSLY_INVITED_PLAYERS,
        [this](const std::shared_ptr<PrivateRooms_getPreviouslyInvitedPlayers_Response>& r) {
            // Another room's invitees are not offered here.
            if (!r || r->roomID != m_roomID)
                return;
            // Each reply replaces the page. Null rows are dropped here, which lets invites() and
            // previouslyInvitedTapped() use the entries without a check.
            m_invites.clear();
            for (const auto& row : r->invites)
                if (row)
                    m_invites.append(row);
            m_page.totalPageable = r->totalCount;
            m_pageShown = true;
            emit pageChanged();
            // Shows the view that load() was asked for: the code entry after opening, the invitee
            // list after paging.
            setCurrentStateVesk(m_loadedCurrentState);
        });
    bindTyped<std::shared_ptr<PrivateRooms_inviteCodeQuery_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_INVITE_CODE_QUERY,
        [this](const std::shared_ptr<PrivateRooms_inviteCodeQuery_Response>& r) {
            if (!r || r->roomID != m_roomID)
                return;
            // Without a player model the question is still asked, with an empty name.
            askToInvite(r->playerInfoModel ? r->playerInfoModel->nickname : QString(), r->inviteCode);
        });
    bindTyped<std::shared_ptr<PrivateRooms_inviteSentReply_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_INVITE_SENT_REPLY,
        [this](const std::shared_ptr<PrivateRooms_inviteSentReply_Response>& r) {
            if (!r || r->roomID != m_roomID)
                return;
            UIHelper::alert(LocArg(QStringLiteral("InviteSentToX"),
                                { r->playerInfoModel ? r->playerInfoModel->nickname : QString() }),
                Loc(QStringLiteral("Sent")));
            setInviteCodeText(QString());
        });
}

void PRInvite::creationComplete()
{
    RoomScreen::creationComplete();
    // The first page of invitees is requested on opening although the code entry is what appears,
    // so the list is filled by the time the host switches to it.
    load(QStringLiteral("loaded"));
}

void PRInvite::dispose()
{
    if (isDisposed())
        return;
    // The handlers capture this, so they must come off the bus before the object goes. Keep this
    // list in step with the binds in initialize().
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_PREVIOUSLY_INVITED_PLAYERS);
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_INVITE_CODE_QUERY);
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_INVITE_SENT_REPLY);
    RoomScreen::dispose();
}

void PRInvite::load(const QString& target)
{
    m_loadedCurrentState = target;
    // Hides both paging buttons until the reply brings a total, so no further page step is offered
    // while one is loading.
    m_pageShown = false;
    emit pageChanged();
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::privateRooms_getPreviouslyInvitedPlayers(c->nio, c->playerID, m_roomTypeID, m_roomID,
            m_page.pageStart, RoomRules::InvitePage::PAGE_AMOUNT);
}

void PRInvite::setInviteCodeText(const QString& t)
{
    if (t == m_code)
        return;
    m_code = t;
    emit inviteCodeTextChanged();
    // Emptying the field raises the required error and any other text clears the error. An
    // unchanged text returned earlier, so an error set by the invite button stays until the text
    // really changes.
    const QString error = t.isEmpty() ? LocArg(QStringLiteral("FieldIsRequired"), { Loc(QStringLiteral("InviteCode")) })
                                      : QString();
    if (error != m_codeError) {
        m_codeError = error;
        emit codeErrorChanged(error);
    }
}

bool PRInvite::inviteButton_triggeredHandler(const QString& prompt)
{
    // A field that still holds its prompt counts as empty: with the prompt "Code", the text "Code"
    // is refused. An empty prompt is not compared.
    if (m_code.isEmpty() || (!prompt.isEmpty() && m_code == prompt)) {
        m_codeError = Loc(QStringLiteral("PleaseFillOutAllFields"));
        emit codeErrorChanged(m_codeError);
        return false;
    }
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::privateRooms_inviteCodeQuery(c->nio, c->playerID, m_roomTypeID, m_roomID, m_code);
    // True means that the field held a code, not that the lookup was sent, which also takes a
    // connection.
    return true;
}

// The code goes with its own question: a later lookup can't change what this Yes sends.
void PRInvite::askToInvite(const QString& nickname, const QString& code)
{
    // The question can outlive the screen. QPointer turns null when the screen is deleted, and
    // isDisposed() covers a screen that is closed but still exists.
    QPointer<PRInvite> self(this);
    UIHelper::alert_YesNoCustomButtons(LocArg(QStringLiteral("InviteXToJoin?"), { nickname }),
        Loc(QStringLiteral("Confirm")),
        [self, code](bool yes) {
            if (!yes || !self || self->isDisposed())
                return;
            if (ServerConnection* c = NetworkHelper::connection())
                MessageDispatcher::privateRooms_invite(c->nio, c->playerID, self->m_roomTypeID, self->m_roomID, code);
        },
        Loc(QStringLiteral("Yes")), Loc(QStringLiteral("No")));
}

void PRInvite::showPreviouslyInvited() { setCurrentStateVesk(QStringLiteral("loaded_previouslyInvitedPlayers")); }
void PRInvite::showInviteByCode() { setCurrentStateVesk(QStringLiteral("loaded")); }

void PRInvite::pageLess()
{
    // The page moves first because load() sends the new page start.
    m_page.previous();
    load(QStringLiteral("loaded_previouslyInvitedPlayers"));
}

void PRInvite::pageMore()
{
    m_page.next();
    load(QStringLiteral("loaded_previouslyInvitedPlayers"));
}

void PRInvite::previouslyInvitedTapped(int row)
{
    // The index comes from the view, and a reply may have replaced the list with a shorter one
    // since.
    if (row < 0 || row >= m_invites.size())
        return;
    // The row already carries its code, so the lookup is skipped and the confirmation comes
    // straight away.
    askToInvite(m_invites[row]->nickname, m_invites[row]->inviteCode);
}

void PRInvite::enterPlayerInviteCodeCallback()
{
    UIHelper::alert(Loc(QStringLiteral("InviteCodeDescription")), Loc(QStringLiteral("InviteCode")), false, true);
}

QVariantList PRInvite::invites() const
{
    QVariantList out;
    for (const auto& r : m_invites)
        out.append(QVariantMap{ { QStringLiteral("nickname"), r->nickname }, { QStringLiteral("roomName"), r->roomName },
            { QStringLiteral("dateSentString"), r->dateSentString } });
    return out;
}

QString PRInvite::viewing() const
{
    // An empty result means there is no range to show; otherwise the three entries fill the text
    // in order.
    const QList<int> v = m_page.viewing();
    if (v.isEmpty())
        return Loc(QStringLiteral("ViewingOofO"));
    return LocArg(QStringLiteral("ViewingXToXOfX"),
        { QString::number(v[0]), QString::number(v[1]), QString::number(v[2]) });
}

} // namespace felt
