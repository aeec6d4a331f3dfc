#pragma once

#include <QList>
#include <QString>

namespace felt {

// One place of the payout creator's proposal.
struct PayoutCreatorModel {
    qint32 placement = 0;
    double percentage = 0; // rounded to the creator's decimals
    double points = 0; // the place's weight in the last recalculation
};

// The payout creator's arithmetic: shares falling off geometrically from first
// place to last, rounded to `fixed` decimals, first place taking the remainder.
namespace PayoutCreatorMath {

constexpr int MIN_PLACES = 2;
constexpr int MAX_PLACES = 100;

// The slider's maximum for N places.
double sliderMax(int places);
// N rows, place 1 first, with points 0.
QList<PayoutCreatorModel> makeRows(int places);
// Weights and shares for the slider value (a percentage) at `fixed` decimals.
void recalculate(QList<PayoutCreatorModel>& rows, double slider, int fixed);
// The count typed on the first step, cut to a whole number; -1 when outside 2 to 100.
int readPlaces(const QString& text);

struct Submission {
    // Empty when the rows may be handed back; else the key of the refusal.
    QString errorKey;
    QList<PayoutCreatorModel> rows; // percentage above 0, place 1 first
};
// Hands back only a list that keeps first place and adds up to 100.
Submission submit(const QList<PayoutCreatorModel>& rows);

} // namespace PayoutCreatorMath
} // namespace felt
