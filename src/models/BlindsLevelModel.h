#pragma once

#include <QString>

namespace felt {

// One level of a tournament's blind schedule: tournament chips and seconds, as read.
struct BlindsLevelModel {
    qint32 level = 0;
    double smallBlind = 0;
    double bigBlind = 0;
    double ante = 0;
    double seconds = 0;
    // "10/20"
    QString blindsLabel;
    // Whole minutes of the level, the fraction dropped.
    qint32 minutes = 0;

    BlindsLevelModel() = default;
    BlindsLevelModel(qint32 level, double smallBlind, double bigBlind, double ante, double seconds);
};

} // namespace felt
