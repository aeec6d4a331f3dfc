#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One ruby cash-out request and where it stands.
struct RubyCashoutHistoryModel {
    qint32 id = 0;
    qint32 playerID = 0;
    double amount = 0;
    double requestDate = 0;
    double approvalDate = 0; // 0 when not approved
    double denyDate = 0; // 0 when not denied
    QString nickname;
    QString contactInfo;

    bool actionsAllowed = false;
    QString requestDateString;
    QString approvalDateString;
    QString denyDateString;
    bool isDenied = false;
    bool isApproved = false;
    bool isPending = false;
    QString state;
    QString stateDate;

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 4 + 4 + 4 * 8 + 4 + 4;

    static std::shared_ptr<RubyCashoutHistoryModel> parse(WireReader& r);
};

} // namespace felt
