/*
 * Connects the jackpot broadcasts to a view by binding one lambda per event type. The views also
 * add themselves to the dispatcher and remove themselves in their destructors, which matters
 * because the lambdas hold the view as a raw pointer.
 */
#pragma once

#include "events/LobbyEventDispatcher.h"
#include "events/responses/BBJ_VIEW_AddUpdate_Response.h"
#include "events/responses/BBJ_VIEW_AmountUpdate_Response.h"
#include "events/responses/BBJ_VIEW_RemoveReplace_Response.h"

#include <memory>

namespace felt {

// The three jackpot broadcasts every jackpot view hears, handed to the view's
// addUpdate, amountUpdate and removeReplace; a null record is dropped.
template <class View>
void bindJackpotViewEvents(View* view)
{
    // Only the response is tested; r->bbjModel may itself be null, which the view's addUpdate()
    // has to handle.
    view->template bindTyped<std::shared_ptr<BBJ_VIEW_AddUpdate_Response>>(LobbyEventDispatcher::BBJ_VIEW_AddUpdate,
        [view](const std::shared_ptr<BBJ_VIEW_AddUpdate_Response>& r) {
            if (r)
                view->addUpdate(r->bbjModel);
        });
    view->template bindTyped<std::shared_ptr<BBJ_VIEW_AmountUpdate_Response>>(
        LobbyEventDispatcher::BBJ_VIEW_AmountUpdate, [view](const std::shared_ptr<BBJ_VIEW_AmountUpdate_Response>& r) {
            if (r)
                view->amountUpdate(r->bbjID, r->amount);
        });
    view->template bindTyped<std::shared_ptr<BBJ_VIEW_RemoveReplace_Response>>(
        LobbyEventDispatcher::BBJ_VIEW_RemoveReplace,
        [view](const std::shared_ptr<BBJ_VIEW_RemoveReplace_Response>& r) {
            // Either jackpot may be null, so removeReplace() has to check both.
            if (r)
                view->removeReplace(r->removeBBJ, r->newBBJ);
        });
}

} // namespace felt
