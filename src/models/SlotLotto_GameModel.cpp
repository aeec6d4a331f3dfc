/*
 * Decodes a lottery game and makes its display texts on demand. parse stores just the raw fields;
 * the three texts are built together and kept until updateText drops them. After a change to the
 * bets, the currency or the card flag, updateText is needed for texts already made to show it.
 */
#include "models/SlotLotto_GameModel.h"

#include "constants/GameConstants.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

const SlotLotto_GameModel::Texts& SlotLotto_GameModel::texts() const
{
    return m_texts.get([this] {
        Texts t;
        // Equal limits give one amount, others a range: 5 and 5 give the label of 5, while 5 and
        // 10 give both labels with a dash between.
        t.stakesText = minBet == maxBet
            ? Utils::parseChipsLabel(minBet)
            : Utils::parseChipsLabel(minBet) + QStringLiteral(" - ") + Utils::parseChipsLabel(maxBet);
        t.currnecyString = GameConstants::getCurrencyIDString(currencyID);
        // Fixed texts: not translated.
        t.cardsNumString = is5CardGame ? QStringLiteral("5-Card Game") : QStringLiteral("3-Card Game");
        return t;
    });
}

std::shared_ptr<SlotLotto_GameModel> SlotLotto_GameModel::parse(WireReader& r)
{
    auto m = std::make_shared<SlotLotto_GameModel>();
    m->tableID = r.readInt();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->tableName = r.readString(TextKind::Title);
    m->dateCreated = r.readDouble();
    m->isVersusHost = r.readBool();
    m->hostPlayerID = r.readInt();
    m->currencyID = r.readInt();
    m->is5CardGame = r.readBool();
    m->minBet = r.readUnsignedMoney();
    m->maxBet = r.readUnsignedMoney();
    m->slotLottoPrizeTier = r.readString(TextKind::Title);
    return m;
}

} // namespace felt
