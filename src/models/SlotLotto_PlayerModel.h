#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// A player of a reported lottery game.
struct SlotLotto_PlayerModel {
    qint32 playerID = 0;
    QString nickname;
    double amount = 0; // the player's amount in the game

    static constexpr qsizetype MIN_BYTES = 4 + 4 + 8;
    static std::shared_ptr<SlotLotto_PlayerModel> parse(WireReader& r);
};

} // namespace felt
