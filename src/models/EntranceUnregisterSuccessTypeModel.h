#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// An unregistration that succeeded: the option refunded, and the sentence shown to the player.
struct EntranceUnregisterSuccessTypeModel {
    static constexpr qint32 Type_BUYIN_FEE = 0;
    static constexpr qint32 Type_SATELLITE = 1;
    static constexpr qint32 Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS = 3;
    static constexpr qint32 Type_FREEROLL = 4;

    QString successMessage;
    qint32 entranceTypeID = 0;
    qint32 entranceTypeRowID = 0;

    // thirdCount is the entries the player still holds; gold is the header's gold handed back.
    static std::shared_ptr<EntranceUnregisterSuccessTypeModel> parse(WireReader& r, qint32 firstCount,
                                                                     qint32 secondCount, qint32 thirdCount,
                                                                     bool isMultiEntry, double gold);
};

} // namespace felt
