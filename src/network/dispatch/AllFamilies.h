#pragma once

// Every encoder family; one include each.
#include "network/dispatch/MessageDispatcher_Account.h"
#include "network/dispatch/MessageDispatcher_Admin.h"
#include "network/dispatch/MessageDispatcher_LobbyLists.h"
#include "network/dispatch/MessageDispatcher_Jackpot.h"
#include "network/dispatch/MessageDispatcher_League.h"
#include "network/dispatch/MessageDispatcher_PrivateRoom.h"
#include "network/dispatch/MessageDispatcher_RoomGames.h"
#include "network/dispatch/MessageDispatcher_RoomReports.h"
#include "network/dispatch/MessageDispatcher_SlotLotto.h"
#include "network/dispatch/MessageDispatcher_TableController.h"
#include "network/dispatch/MessageDispatcher_TicketsHistory.h"
#include "network/dispatch/MessageDispatcher_Tournament.h"
#include "network/dispatch/MessageDispatcher_TablePlay.h"
#include "network/dispatch/MessageDispatcher_TourneyTable.h"
#include "network/dispatch/MessageDispatcher_RingGame.h"
#include "network/dispatch/MessageDispatcher_FastPoker.h"
