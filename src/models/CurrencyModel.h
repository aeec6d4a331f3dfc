#pragma once

#include <QString>

namespace felt {

// One balance line; filled by the decoder, which then calls doText().
struct CurrencyModel {
    qint32 currencyID = 0;
    double available = 0; // free balance
    double table = 0; // on tables
    QString currencyName;

    void doText();
};

} // namespace felt
