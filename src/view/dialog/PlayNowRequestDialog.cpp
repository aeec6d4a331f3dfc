/*
 * Sends a play-now request under an ID made from the clock and closes when the reply with that ID
 * arrives. The constructor binds and registers the listener, so it is in place before setup sends
 * anything.
 */
#include "view/dialog/PlayNowRequestDialog.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PlayNowReplyResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/lobby/LobbyListRules.h"

#include <QDateTime>

namespace felt {

namespace {
// The function is empty until setClock fills it, and setup takes an empty one to mean the system
// clock.
PlayNowRequestDialog::Clock& clock()
{
    static PlayNowRequestDialog::Clock c;
    return c;
}
} // namespace

void PlayNowRequestDialog::setClock(Clock c) { clock() = std::move(c); }

PlayNowRequestDialog::PlayNowRequestDialog(QObject* parent)
    : PopupLogic(parent)
{
    bindTyped<std::shared_ptr<PlayNowReplyResponse>>(LobbyEventDispatcher::PLAY_NOW_REPLY,
        [this](const std::shared_ptr<PlayNowReplyResponse>& r) {
            // Replies to other requests are ignored: with m_requestID 7, a reply for 5 leaves this
            // pop-up open.
            if (!r || r->requestID != m_requestID)
                return;
            // Failure only adds the alert; both outcomes go on to removeView.
            if (!r->isSuccess)
                UIHelper::alert(Loc(QStringLiteral("NoTablesCouldBeFound")), Loc(QStringLiteral("PlayNow")));
            removeView();
        });
    LobbyEventDispatcher::addListener(this);
}

PlayNowRequestDialog::~PlayNowRequestDialog() { LobbyEventDispatcher::removeListener(this); }

QQuickItem* PlayNowRequestDialog::pop()
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("PlayNowRequestDialogView"));
    if (!item)
        return nullptr;
    pm->addPopUp(item, false, true);
    if (auto* logic = qobject_cast<PlayNowRequestDialog*>(item->property("logic").value<QObject*>()))
        logic->setup();
    return item;
}

void PlayNowRequestDialog::setup()
{
    const qint64 now = clock() ? clock()() : QDateTime::currentMSecsSinceEpoch();
    // The ID is stored before the message goes out, because the reply handler compares against it.
    m_requestID = LobbyListRules::playNowRequestID(now);
    emit requestIDChanged();
    if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
        MessageDispatcher::playNowRequest(c->nio, c->playerID, m_requestID);
}

} // namespace felt
