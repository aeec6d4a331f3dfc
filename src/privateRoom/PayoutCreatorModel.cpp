/*
 * Turns a number of places and a slider value into percentage shares, and checks them before they
 * are handed on. Callers make the rows first, let recalculate fill them in place for a slider
 * value, and pass them to submit, which copies the rows worth keeping.
 */
#include "privateRoom/PayoutCreatorModel.h"

#include "privateRoom/TourneyRules.h"
#include "util/Utils.h"

namespace felt::PayoutCreatorMath {

namespace {
double roundTo(double value, int decimals)
{
    return Utils::fixedText(value, decimals).toDouble();
}
} // namespace

double sliderMax(int places)
{
    if (places <= 5)
        return 200;
    if (places <= 10)
        return 100;
    if (places <= 20)
        return 40;
    if (places <= 30)
        return 20;
    if (places <= 50)
        return 15;
    return 10;
}

QList<PayoutCreatorModel> makeRows(int places)
{
    QList<PayoutCreatorModel> rows;
    for (int i = 1; i <= places; ++i)
        rows.append({ qint32(i), 0, 0 });
    return rows;
}

void recalculate(QList<PayoutCreatorModel>& rows, double slider, int fixed)
{
    // Without a row, rows[0] below would be out of range.
    if (rows.isEmpty())
        return;
    const double r = slider / 100;
    double w = 1, total = 0;
    // Runs from last place up, so the weight grows by the factor 1 + r at each step: at slider
    // 100, two places get weights 2 and 4, thus 33.33 and 66.67 at two decimals.
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        w = w + w * r;
        rows[i].points = w;
        total += w;
    }
    double sum = 0;
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        rows[i].percentage = roundTo(rows[i].points / total * 100, fixed);
        sum += rows[i].percentage;
    }
    // Three equal places give 33.33 each, 99.99 in all, so first place becomes 33.34. A gap that
    // is mere floating-point noise vanishes in the rounding.
    if (sum != 100)
        rows[0].percentage = roundTo(rows[0].percentage + (100 - sum), fixed);
}

int readPlaces(const QString& text)
{
    int n = 0;
    if (!TourneyRules::readWhole(text, n) || n < MIN_PLACES || n > MAX_PLACES)
        return -1;
    return n;
}

Submission submit(const QList<PayoutCreatorModel>& rows)
{
    Submission s;
    double sum = 0;
    for (const PayoutCreatorModel& row : rows) {
        // Places at 0 are left out, while the others keep their placement numbers.
        if (row.percentage > 0) {
            s.rows.append(row);
            sum += row.percentage;
        }
    }
    // Rounding can push first place to 0 or below; handing back the rest would
    // renumber every place and miss 100.
    if (rows.isEmpty() || rows.first().percentage <= 0 || Utils::fixedText(sum, 2).toDouble() != 100) {
        s.errorKey = QStringLiteral("PayoutCreatorNot100");
        s.rows.clear();
    }
    return s;
}

} // namespace felt::PayoutCreatorMath
