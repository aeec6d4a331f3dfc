#pragma once

// The prize schedule lives beside the placements it holds.
#include "models/PrizesForPlacementModel.h"
