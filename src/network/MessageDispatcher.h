#pragma once

// The encoder: one static send operation per client message, called as
// MessageDispatcher::name(nio, playerID, ...). Each operation is one line over
// send()/the all-int helpers of MessageDispatcherBase, which build the whole
// frame with buildFrame and write it in one call; money goes in as Money{x}.
//
// Operations are grouped by message family, one header per family under
// network/dispatch/: a struct MessageDispatcher_<Family> deriving from
// MessageDispatcherBase with inline static operations (a .cpp beside it when an
// operation needs more than a line). To add a family, write its header, include
// it in network/dispatch/AllFamilies.h and add FELT_DISPATCH_FAMILY(<Family>) to
// network/dispatch/DispatcherFamilies.def; nothing else changes.

#include "network/dispatch/MessageDispatcherBase.h"
#include "network/dispatch/MessageDispatcher_Session.h"
#include "network/dispatch/AllFamilies.h"

namespace felt {

struct MessageDispatcher
    : MessageDispatcher_Session
#define FELT_DISPATCH_FAMILY(name) , MessageDispatcher_##name
#include "network/dispatch/DispatcherFamilies.def"
#undef FELT_DISPATCH_FAMILY
{
};

} // namespace felt
