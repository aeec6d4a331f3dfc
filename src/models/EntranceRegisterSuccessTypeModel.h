#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// A registration that succeeded: the option used, and the sentence shown to the player.
struct EntranceRegisterSuccessTypeModel {
    QString successMessage;
    qint32 entranceTypeID = 0;
    qint32 entranceTypeRowID = 0;

    // The header values come from the caller; reads the option from the rest. Register texts
    // carry no amount, so gold is not used. An unknown option type reads nothing more
    // (the body ends the message) and leaves the text unset.
    static std::shared_ptr<EntranceRegisterSuccessTypeModel> parseSuccessMessage(WireReader& r, qint32 firstCount,
                                                                                 qint32 secondCount,
                                                                                 qint32 thirdCount,
                                                                                 bool isMultiEntry, double gold);
};

} // namespace felt
