#pragma once

#include "wire/CompactText.h"

#include <QString>

#include <optional>

namespace felt {

// One entry of a player in a tournament, as the tournament lobby lists show it.
struct BuddyPlayerPlacementModel {
    static constexpr quint32 COLOR_STILL_IN = 0x35D800;
    static constexpr quint32 COLOR_OUT = 0xEEEEEE;

    qint32 rowNum = 0;
    qint32 entryID = 0;
    qint32 playerID = 0;
    // Kept in the entry: a running lobby's reply makes thousands (see CompactText).
    CompactText nicknameText;
    QString nickname() const { return nicknameText.toString(); }
    std::optional<QString> avatar;
    // 0 while not yet decided.
    qint32 placement = 0;
    double chips = 0;
    bool isInTournamentStill = true;

    BuddyPlayerPlacementModel() = default;
    BuddyPlayerPlacementModel(qint32 rowNum, qint32 entryID, qint32 playerID, CompactText nickname,
                              std::optional<QString> avatar, qint32 placement, double chips,
                              bool isInTournamentStill);
    BuddyPlayerPlacementModel(qint32 rowNum, qint32 entryID, qint32 playerID, const QString& nickname,
                              std::optional<QString> avatar, qint32 placement, double chips,
                              bool isInTournamentStill)
        : BuddyPlayerPlacementModel(rowNum, entryID, playerID, CompactText(nickname), std::move(avatar), placement,
                                    chips, isInTournamentStill)
    {
    }
    virtual ~BuddyPlayerPlacementModel() = default;

    // Display texts, worked out from the fields as they are when asked: a reply
    // of thousands of entries formats only the rows that are shown, and a live
    // update needs nothing more than setting the fields.
    QString placementString() const;
    QString chipsLabel() const;
    quint32 nicknameColor() const { return isInTournamentStill ? COLOR_STILL_IN : COLOR_OUT; }
    bool isBold() const { return isInTournamentStill; }
    QString fontWeight() const { return isBold() ? QStringLiteral("bold") : QStringLiteral("normal"); }
};

// An entry added to (isEnrolled) or withdrawn from a tournament: a row still in, with no chips.
struct EnrolledUnenrolledPlayer : BuddyPlayerPlacementModel {
    bool isEnrolled = false;

    EnrolledUnenrolledPlayer() = default;
    EnrolledUnenrolledPlayer(qint32 rowNum, qint32 entryID, qint32 playerID, CompactText nickname,
                             std::optional<QString> avatar, bool isEnrolled)
        : BuddyPlayerPlacementModel(rowNum, entryID, playerID, std::move(nickname), std::move(avatar), 0, 0, true)
        , isEnrolled(isEnrolled)
    {
    }
};

} // namespace felt
