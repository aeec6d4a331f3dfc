/*
 * Decodes one store product in wire order and derives its gold text.
 */
#include "models/IOSProductModel.h"

#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<IOSProductModel> IOSProductModel::parse(WireReader& r)
{
    auto m = std::make_shared<IOSProductModel>();
    m->id = r.readInt();
    m->productID = r.readString(TextKind::Code);
    m->amount = r.readUnsignedMoneyAsSent();
    m->costUSD = r.readUnsignedMoneyAsSent();
    m->productName = r.readString(TextKind::Title);
    m->productDesc = r.readString(TextKind::Message);
    // Made once from the amount just read; a later change of amount leaves it as it was.
    m->goldAmountString = Utils::addCommaInNumber(m->amount);
    return m;
}

} // namespace felt
