#pragma once

#include <QString>

namespace felt {

// One of the player's entries in the tournament table information dialog.
struct TourneyInfoDialogEntryModel {
    qint32 entryID = 0;
    qint32 tableID = 0;
    // Chips; 0 shows as finished.
    double chipsNumber = 0;
    qint32 relativePlacement = 0;
    qint32 totalEntries = 0;
    QString rankingString;
    QString chipsString;

    TourneyInfoDialogEntryModel() = default;
    TourneyInfoDialogEntryModel(qint32 entryID, qint32 tableID, double chipsNumber, qint32 relativePlacement,
                                qint32 totalEntries);
};

} // namespace felt
