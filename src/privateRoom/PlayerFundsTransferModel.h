#pragma once

#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// One line of a member's cashier history. Chips leaving the member (cash-outs
// approved, chips removed) read as negative amounts.
struct PlayerFundsTransferModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 8 * WireReader::INT + 2 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 playerID = 0;
    qint32 roomID = 0;
    double amount = 0;
    double dateAdded = 0;
    qint32 type = 0;
    // -1 when the transfer did not go through a sub-host.
    qint32 subHostPlayerID = -1;
    QString subHostNickname;
    qint32 subHostTranferPlayerID = -1;
    QString subHostTransferNickname;

    QString dateAddeddString;
    QString transferTypeString;

    static std::shared_ptr<PlayerFundsTransferModel> parse(WireReader& r);
};

} // namespace felt
