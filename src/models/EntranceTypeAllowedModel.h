#pragma once

#include "models/EntranceTypeModel.h"

#include <memory>

namespace felt {

// One entrance option as offered to this player in the register, unregister and re-entry dialogs.
struct EntranceTypeAllowedModel {
    bool isOptionAllowedForPlayer = false;
    std::shared_ptr<EntranceTypeModel> entranceTypeModel;
    bool isRegister = false;
    // Filled by the register dialog: the player's entries bought with this option.
    qint32 totalHeHas = 0;

    EntranceTypeAllowedModel() = default;
    EntranceTypeAllowedModel(bool isOptionAllowedForPlayer, std::shared_ptr<EntranceTypeModel> entranceTypeModel,
                             bool isRegister, qint32 totalHeHas = 0)
        : isOptionAllowedForPlayer(isOptionAllowedForPlayer)
        , entranceTypeModel(std::move(entranceTypeModel))
        , isRegister(isRegister)
        , totalHeHas(totalHeHas)
    {
    }
};

} // namespace felt
