#pragma once

// The enrolment row is the player row with one flag more.
#include "models/BuddyPlayerPlacementModel.h"
