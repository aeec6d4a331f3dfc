/*
 * Holds the reply to one draw, with an outcome for the draw as a whole and a list of results that
 * carry their own.
 */
#pragma once

#include "models/SlotLotto_GameModel.h"
#include "models/SlotLotto_LineWagerResultModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;

// The result of one lottery draw.
struct SlotLotto_ReplyModel {
    // Codes for the whole draw. The line results number theirs differently: 1 is a missing game
    // here but a host short of gold there.
    static constexpr qint32 ResponseType__SUCCESS = 0;
    static constexpr qint32 ResponseType__ERROR_NO_GAME_FOUND = 1;
    static constexpr qint32 ResponseType__ERROR_GAME_NOT_LIVE = 2;
    static constexpr qint32 ResponseType__WAGER_AMOUNT_INVALID = 3;

    qint32 responseTypeID = 0;
    qint32 slotLottoHandID = 0;
    std::shared_ptr<SlotLotto_GameModel> gameModel; // none when the flag is not 1
    QList<std::shared_ptr<SlotLotto_LineWagerResultModel>> lineWagersList;
    QString matchCards;

    // The shortest record has no game: two numbers, the flag, an empty list and an empty text, 20
    // bytes.
    static constexpr qsizetype MIN_BYTES = 4 + 4 + 4 + 4 + 4;
    static std::shared_ptr<SlotLotto_ReplyModel> parse(WireReader& r);
};

} // namespace felt
