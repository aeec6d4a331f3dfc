/*
 * Decodes one line of a draw and can write it as a short text of its number and its wins.
 */
#include "models/SlotLotto_LineModel.h"

#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

QString SlotLotto_LineModel::toString() const
{
    QString s = QLatin1Char('#') + QString::number(lineNumber) + QLatin1Char(' ');
    if (wonAmount_matchCards > 0)
        s += handValueID_matchCardsID + QLatin1Char(' ') + Utils::shownNumber(wonAmount_matchCards)
            + QLatin1Char(' ');
    if (wonAmount_handBonus > 0)
        s += handValueID_handBonusID + QLatin1Char(' ') + Utils::shownNumber(wonAmount_handBonus)
            + QLatin1Char(' ');
    return s;
}

std::shared_ptr<SlotLotto_LineModel> SlotLotto_LineModel::parse(WireReader& r)
{
    auto m = std::make_shared<SlotLotto_LineModel>();
    m->id = r.readInt();
    m->slotLottoHandID = r.readInt();
    m->wagerAmount = r.readUnsignedMoney();
    m->cards = r.readString(TextKind::Code);
    m->handValueID_matchCardsID = r.readString(TextKind::Line);
    m->handValueID_handBonusID = r.readString(TextKind::Line);
    m->wonAmount_matchCards = r.readUnsignedMoney();
    m->wonAmount_handBonus = r.readUnsignedMoney();
    m->handWon_matchCards = r.readString(TextKind::Line);
    m->handWon_handBonus = r.readString(TextKind::Line);
    // The line number is the last field on the wire, so it is known only after the rest is read.
    m->lineNumber = r.readInt();
    return m;
}

} // namespace felt
