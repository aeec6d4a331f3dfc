#pragma once

#include "models/SatelliteTicketModel.h"
#include "models/SatelliteTicketPlayerModel.h"
#include "wire/WireReader.h"

#include <QString>

#include <memory>
#include <optional>

namespace felt {

// A player's ticket together with its kind (none when the kind is unknown).
struct SatelliteTicketPlayerWithParentTicketModel : SatelliteTicketPlayerModel {
    std::shared_ptr<SatelliteTicketModel> satelliteTicketModel;

    SatelliteTicketPlayerWithParentTicketModel() = default;
    SatelliteTicketPlayerWithParentTicketModel(const SatelliteTicketPlayerModel& ticket,
                                               std::shared_ptr<SatelliteTicketModel> kind);

    static constexpr qsizetype MIN_BYTES = SatelliteTicketPlayerModel::MIN_BYTES + SatelliteTicketModel::MIN_BYTES;
    // This record and its kind, each with its control block, and the five texts
    // they format (four dates and a currency).
    static constexpr qsizetype MEMORY_BYTES = qsizetype(sizeof(SatelliteTicketPlayerModel)
        + sizeof(std::shared_ptr<SatelliteTicketModel>) + sizeof(SatelliteTicketModel))
        + 2 * WireReader::SHARED_OVERHEAD + 5 * WireReader::textMemory(16);
    // A player's ticket, then its kind.
    static std::shared_ptr<SatelliteTicketPlayerWithParentTicketModel> parse(WireReader& r);

    // Taken from the kind: false, none, none and 0 without one.
    bool isExchangeable() const { return satelliteTicketModel && satelliteTicketModel->isExchangeable; }
    std::optional<QString> name() const
    {
        return satelliteTicketModel ? std::optional<QString>(satelliteTicketModel->name) : std::nullopt;
    }
    std::optional<QString> dateExpiresString() const
    {
        return satelliteTicketModel ? std::optional<QString>(satelliteTicketModel->dateExpiresString) : std::nullopt;
    }
    double dateExpires() const { return satelliteTicketModel ? satelliteTicketModel->dateExpires : 0; }
};

} // namespace felt
