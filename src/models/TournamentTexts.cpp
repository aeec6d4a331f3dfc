/*
 * Builds the pieces of text that tournament labels and refusal messages share. Most functions only
 * format their arguments, but entranceFailureMessage also consumes part of a message, so it must
 * be called exactly where the refused option begins.
 */
#include "models/TournamentTexts.h"

#include "Loc.h"
#include "models/EntranceTypeModel.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

#include <cmath>

namespace felt::tourneytext {

QString num(double value)
{
    return Utils::shownNumber(value);
}

QString num(qint32 value)
{
    return QString::number(value);
}

QString durationArg(double ms)
{
    return Utils::durationInSentence(ms);
}

QString goldSuffix(double gold)
{
    // Written as a negation so that a value that is not a number also gives the empty text.
    if (!(gold > 0))
        return {};
    return QStringLiteral(" +") + num(gold) + QLatin1Char(' ') + Loc(QStringLiteral("Gold"));
}

QString satelliteTicketsLabel(qint32 satelliteTicketID, qint32 numberAwarded)
{
    // Only exactly 1 takes the single form; 0 goes to the other one. There the count comes before
    // the ticket id.
    if (numberAwarded == 1)
        return LocArg(QStringLiteral("Type_SATELLITE_TICKET"), {num(satelliteTicketID)});
    return LocArg(QStringLiteral("Type_SATELLITE_TICKET_Multiple"), {num(numberAwarded), num(satelliteTicketID)});
}

double sumMoney(std::initializer_list<double> amounts)
{
    double hundredths = 0;
    // Each amount is rounded before adding: 0.1 and 0.2 become 10 and 20, giving 0.3, while two
    // amounts of 0.004 add up to 0.
    for (double a : amounts)
        hundredths += std::round(a * 100);
    return hundredths / 100;
}

QString entranceFailureMessage(WireReader& r, bool isReentry)
{
    // Both ids are read here because the option parsers take them as arguments.
    const qint32 typeID = r.readInt();
    const qint32 rowID = r.readInt();
    switch (typeID) {
    case EntranceTypeModel::Type_BUYIN_FEE: {
        const auto o = EntranceTypeModel__BuyinFee::parse(typeID, rowID, r);
        const bool withPot = isReentry ? o->leaguePot != 0 : o->leaguePot > 0;
        if (withPot)
            return LocArg(QStringLiteral("FailType_ENTRANCE_TYPE_FAIL____Type_BUYIN_FEE_LEAGUE_POT"),
                          {num(o->buyIn), num(o->leaguePot), num(o->fee)});
        return LocArg(QStringLiteral("FailType_ENTRANCE_TYPE_FAIL____Type_BUYIN_FEE"), {num(o->buyIn), num(o->fee)});
    }
    case EntranceTypeModel::Type_SATELLITE:
        // The result is dropped: the call is there to read the ticket body, and the sentence names
        // no ticket.
        EntranceTypeModel__SatelliteTicket::parse(typeID, rowID, r);
        return Loc(QStringLiteral("FailType_ENTRANCE_TYPE_FAIL____Type_SATELLITE"));
    default:
        // Freerolls carry no text; the refusal ends the message, so an unknown kind
        // reads nothing more either.
        return {};
    }
}

} // namespace felt::tourneytext
