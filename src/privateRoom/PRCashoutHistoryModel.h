#pragma once

#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// One cash-out request and its state. A denial outranks an approval, an approval a
// host edit; a request with none of the three dates is pending.
struct PRCashoutHistoryModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 4 * WireReader::INT + 7 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 playerID = 0;
    qint32 roomID = 0;
    double amount = 0;
    double requestDate = 0;
    double approvalDate = 0;
    double denyDate = 0;
    QString nickname;
    double hostEditDate = 0;
    double hostEditFromAmount = 0;
    double hostEditToAmount = 0;

    // True while the request is still open.
    bool actionsAllowed = false;
    QString requestDateString;
    QString approvalDateString;
    QString denyDateString;
    QString hostEditDateString;
    // Exactly one is true once read.
    bool isDenied = false;
    bool isApproved = false;
    bool isHostEdit = false;
    bool isPending = false;
    QString state;
    QString stateDate;

    static std::shared_ptr<PRCashoutHistoryModel> parse(WireReader& r);
};

} // namespace felt
