#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace felt {
class WireReader;
}

namespace felt::tourneytext {

// Plain number text for a LocArg argument ("2.5", "10").
QString num(double value);
QString num(qint32 value);

// " +2.5 Gold" after a lobby label when gold is above 0, else the empty text.
QString goldSuffix(double gold);

// A prize of satellite tickets: one ticket, or several of one kind.
QString satelliteTicketsLabel(qint32 satelliteTicketID, qint32 numberAwarded);

// The labels of a list joined by ", "; empty places and empty labels are skipped,
// so a hole in a list never shows as ", ,".
template <class T>
QString joinLabels(const QList<std::shared_ptr<T>>& items)
{
    QStringList parts;
    for (const auto& item : items) {
        if (!item)
            continue;
        const QString label = item->getLobbyGridLabel();
        if (!label.isEmpty())
            parts.append(label);
    }
    return parts.join(QStringLiteral(", "));
}

// A sum of money amounts, added in whole hundredths so the text never shows float noise (0.1 + 0.2).
double sumMoney(std::initializer_list<double> amounts);

// The refused-entrance reason shared by registration and re-entry: reads the option's ids and
// body and gives its sentence. Buy-in and satellite options have one; types 3 and 4 read nothing
// and have none; any other type is a decode error. A registration uses the league-pot sentence
// only for a pot above 0, a re-entry for any pot other than 0.
QString entranceFailureMessage(WireReader& r, bool isReentry);

// A duration as a sentence argument: the duration text without its leading blank.
QString durationArg(double ms);

// Whole units (minutes, seconds) as milliseconds, in floating point so a large count can't overflow.
inline double msOf(qint32 count, double unitMS) { return double(count) * unitMS; }

} // namespace felt::tourneytext
