/*
 * Gives every pop-up a separate listener for refused replies, so one waiting for a dropped message
 * closes instead of loading on.
 */
#include "view/dialog/PopupLogic.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/RefusedReplyResponse.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

PopupLogic::PopupLogic(QObject* parent)
    : QObject(parent)
    , m_refusals(std::make_unique<EventListener>())
{
    m_refusals->bindTyped<std::shared_ptr<RefusedReplyResponse>>(LobbyEventDispatcher::REPLY_REFUSED,
        [this](const std::shared_ptr<RefusedReplyResponse>& r) {
            if (r)
                replyRefused(*r);
        });
    LobbyEventDispatcher::addListener(m_refusals.get());
}

PopupLogic::~PopupLogic() = default;

void PopupLogic::close() { removeView(); }

void PopupLogic::removeView()
{
    if (QQuickItem* v = view())
        PopupManager::instance()->removePopUp(v, true);
}

void PopupLogic::replyRefused(const RefusedReplyResponse& r)
{
    // hasHandler looks at this pop-up's own bindings, not those of m_refusals, so a refusal of an
    // event it never bound leaves it open.
    if (!isWaiting() || r.answers.isEmpty() || !hasHandler(r.answers))
        return;
    NetworkHelper::showRefusedReply();
    close();
}

} // namespace felt
