/*
 * Stores the currency's name; call again after currencyID changes.
 */
#include "models/CurrencyModel.h"

#include "constants/GameConstants.h"

namespace felt {

void CurrencyModel::doText()
{
    currencyName = GameConstants::getCurrencyIDString(currencyID);
}

} // namespace felt
