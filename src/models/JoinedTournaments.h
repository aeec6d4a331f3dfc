#pragma once

#include <QList>

namespace felt {

struct JoinedTourney {
    qint32 gameTypeID = 0;
    qint32 gameTourneyID = 0;
};

// The tournaments the player joined during this login; only a logout clears them.
class JoinedTournaments {
public:
    JoinedTournaments() = delete;

    static bool isPlayerJoined(qint32 gameTypeID, qint32 gameTourneyID);
    static void add(qint32 gameTypeID, qint32 gameTourneyID);
    static void remove(qint32 gameTypeID, qint32 gameTourneyID);
    static void clear();
    static const QList<JoinedTourney>& tourneys();
};

} // namespace felt
