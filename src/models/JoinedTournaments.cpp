/*
 * Keeps one process-wide list of joined tournaments, each known by its pair of ids. Adding checks
 * for the pair first, so removing has at most one entry to erase.
 */
#include "models/JoinedTournaments.h"

#include <algorithm>

namespace felt {

namespace {

QList<JoinedTourney>& entries()
{
    static QList<JoinedTourney> list;
    return list;
}

// Both ids must match: (1, 7) and (2, 7) are different tournaments.
auto findPair(qint32 gameTypeID, qint32 gameTourneyID)
{
    auto& list = entries();
    return std::find_if(list.begin(), list.end(), [&](const JoinedTourney& t) {
        return t.gameTypeID == gameTypeID && t.gameTourneyID == gameTourneyID;
    });
}

} // namespace

bool JoinedTournaments::isPlayerJoined(qint32 gameTypeID, qint32 gameTourneyID)
{
    return findPair(gameTypeID, gameTourneyID) != entries().end();
}

void JoinedTournaments::add(qint32 gameTypeID, qint32 gameTourneyID)
{
    if (!isPlayerJoined(gameTypeID, gameTourneyID))
        entries().append({gameTypeID, gameTourneyID});
}

void JoinedTournaments::remove(qint32 gameTypeID, qint32 gameTourneyID)
{
    const auto it = findPair(gameTypeID, gameTourneyID);
    // Erasing the end iterator is undefined, so an unknown pair is left alone.
    if (it != entries().end())
        entries().erase(it);
}

void JoinedTournaments::clear()
{
    entries().clear();
}

const QList<JoinedTourney>& JoinedTournaments::tourneys()
{
    return entries();
}

} // namespace felt
