#pragma once

// The encoder: one static send operation per client message, called as
// MessageDispatcher::name(nio, playerID, ...). Each operation is one line over
// send()/the all-int helpers of MessageDispatcherBase, which build the whole
// frame with buildFrame and write it in one call; money goes in as Money{x}.
//
// Operations are grouped by message family, one header per family under
// network/dispatch/: a struct MessageDispatcher_<Family> deriving from
// MessageDispatcherBase with inline static operations (a .cpp beside it when an
// operation needs more than a line). To add a family, write its header and add
// one include and one base below; nothing else changes.

#include "network/dispatch/MessageDispatcherBase.h"
#include "network/dispatch/MessageDispatcher_Account.h"
#include "network/dispatch/MessageDispatcher_Admin.h"
#include "network/dispatch/MessageDispatcher_LobbyLists.h"
#include "network/dispatch/MessageDispatcher_Session.h"
#include "network/dispatch/MessageDispatcher_Shell.h"
#include "network/dispatch/MessageDispatcher_TableController.h"
#include "network/dispatch/MessageDispatcher_TicketsHistory.h"
#include "network/dispatch/MessageDispatcher_Tournament.h"

namespace felt {

struct MessageDispatcher
    : MessageDispatcher_Session
    , MessageDispatcher_Admin
    , MessageDispatcher_Shell
    , MessageDispatcher_TableController
    , MessageDispatcher_Account
    , MessageDispatcher_LobbyLists
    , MessageDispatcher_Tournament
    , MessageDispatcher_TicketsHistory {
};

} // namespace felt
