/*
 * Holds one player's part of a lottery report: the totals, the draws and accessors that give an
 * empty text or 0 when there is no player.
 */
#pragma once

#include "models/SlotLotto_HandWithLinesModel.h"
#include "models/SlotLotto_PlayerModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One player of a lottery game report.
struct SlotLotto_ReportPlayerModel {
    std::shared_ptr<SlotLotto_PlayerModel> playerModel;
    // Read from the wire, not counted from the list; handsPlayed gives the list's own size.
    qint32 draws = 0;
    qint32 lines = 0; // lines played
    double wagered = 0;
    QList<std::shared_ptr<SlotLotto_HandWithLinesModel>> hands;

    QString nickname() const { return playerModel ? playerModel->nickname : QString(); }
    double amount() const { return playerModel ? playerModel->amount : 0; }
    qint32 playerID() const { return playerModel ? playerModel->playerID : 0; }
    qsizetype handsPlayed() const { return hands.size(); }

    // 16 for the player, 16 for the totals and 4 for an empty list, 36 in all.
    static constexpr qsizetype MIN_BYTES = SlotLotto_PlayerModel::MIN_BYTES + 4 + 4 + 8 + 4;
    static std::shared_ptr<SlotLotto_ReportPlayerModel> parse(WireReader& r);
};

} // namespace felt
