#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One way of paying for one entry into a tournament. Always one of the three kinds below.
struct EntranceTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_BUYIN_FEE = 0;
    static constexpr qint32 Type_SATELLITE = 1;
    static constexpr qint32 Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS = 3;
    static constexpr qint32 Type_FREEROLL = 4;

    // The least bytes one option takes on the wire (type 3: its two ids).
    static constexpr qsizetype MIN_WIRE_BYTES = 8;

    qint32 entranceTypeID = 0;
    qint32 entranceTypeRowID = 0;
    double gold = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QString lobbyGridLabel;

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // One option of the right kind; none for type 3, which carries no body.
    // Any other type id is a decode error: its body's length is unknown.
    static std::shared_ptr<EntranceTypeModel> parse(WireReader& r);

    // The buy-in text of a tournament: the option labels joined by ", ", then the tournament's gold.
    static QString doEntranceTypesString(const QList<std::shared_ptr<EntranceTypeModel>>& options, double gold);

protected:
    EntranceTypeModel(qint32 typeID, qint32 rowID, qint32 roomTypeID, qint32 roomID, double gold);
    // Appends the gold part to the kind's label.
    void finishLabel(const QString& kindLabel);
};

struct EntranceTypeModel__BuyinFee : EntranceTypeModel {
    qint32 currencyTypeID = 0;
    double buyIn = 0;
    double fee = 0;
    double leaguePot = 0;

    EntranceTypeModel__BuyinFee(qint32 typeID, qint32 rowID, qint32 roomTypeID, qint32 roomID, double gold,
                                qint32 currencyTypeID, double buyIn, double fee, double leaguePot);

    static std::shared_ptr<EntranceTypeModel__BuyinFee> parse(qint32 typeID, qint32 rowID, WireReader& r);
};

struct EntranceTypeModel__SatelliteTicket : EntranceTypeModel {
    qint32 satelliteTicketID = 0;

    EntranceTypeModel__SatelliteTicket(qint32 typeID, qint32 rowID, qint32 roomTypeID, qint32 roomID, double gold,
                                       qint32 satelliteTicketID);

    static std::shared_ptr<EntranceTypeModel__SatelliteTicket> parse(qint32 typeID, qint32 rowID, WireReader& r);
};

struct EntranceTypeModel__Freeroll : EntranceTypeModel {
    EntranceTypeModel__Freeroll(qint32 typeID, qint32 rowID, qint32 roomTypeID, qint32 roomID, double gold);

    static std::shared_ptr<EntranceTypeModel__Freeroll> parse(qint32 typeID, qint32 rowID, WireReader& r);
};

} // namespace felt
