/*
 * Decodes one payout row and adds the two texts made from it, the hand's name and the multiple.
 */
#include "models/SlotLotto_PayoutModel.h"

#include "Loc.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<SlotLotto_PayoutModel> SlotLotto_PayoutModel::parse(WireReader& r)
{
    auto m = std::make_shared<SlotLotto_PayoutModel>();
    m->id = r.readInt();
    m->is5CardGame = r.readBool();
    m->slotLottoPrizeTier = r.readString(TextKind::Title);
    m->handValue = r.readString(TextKind::Line);
    // Read as sent because it is a multiple of the wager, not an amount of money to scale.
    m->payout = r.readUnsignedMoneyAsSent();
    m->handValueLocalized = Loc(m->handValue);
    m->payoutString = Utils::addCommaInNumber(m->payout) + QLatin1Char('x');
    return m;
}

} // namespace felt
