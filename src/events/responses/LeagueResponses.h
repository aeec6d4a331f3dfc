#pragma once

// League carriers (filled by the decoder: id fields, then a list read item by item)
// and the two self-reading league payout replies.

#include "wire/WireReader.h"
#include "privateRoom/LeagueModels.h"
#include "privateRoom/PrivateRoomModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

struct LEAGUES_GENERAL_LEADERBOARD_response {
    qint32 roomID = 0;
    QList<std::shared_ptr<LeagueLeaderboard_GeneralModel>> list;
};

struct LEAGUES_RINGGAME_LEADERBOARD_response {
    qint32 roomID = 0;
    QList<std::shared_ptr<LeagueLeaderboard_RingGameModel>> list;
};

struct LEAGUES_MANUALLY_ADDED_POINTS_response {
    qint32 roomID = 0;
    QList<std::shared_ptr<LeagueManuallyAddedPointsModel>> list;
};

// One points scheme, with no count before it.
struct LEAGUES_TOURNEY_POINTS_response {
    qint32 roomID = 0;
    qint32 tournamentID = 0;
    std::shared_ptr<LeaguePointsModel> model;
};

// One room record per earlier season of the league.
struct LEAGUES_GET_LEAGUES_FOR_SEASON_response {
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomModel>> list;
};

// Raised for room type 3 and this roomID only.
struct LeagueResultsResponse {
    qint32 roomID = 0;
    QList<std::shared_ptr<LeaguePayoutModel>> list;
};

// The league pot's payout list as the comma-separated percentages the pot editor edits.
struct PrivateRoom_leaguePayout_query_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QString payoutString;

    static std::shared_ptr<PrivateRoom_leaguePayout_query_Response> parse(WireReader& r)
    {
        auto m = std::make_shared<PrivateRoom_leaguePayout_query_Response>();
        m->roomTypeID = r.readInt();
        m->roomID = r.readInt();
        m->payoutString = r.readString(TextKind::Line);
        return m;
    }
};

struct PrivateRoom_leaguePayout_update_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;

    static std::shared_ptr<PrivateRoom_leaguePayout_update_Response> parse(WireReader& r)
    {
        auto m = std::make_shared<PrivateRoom_leaguePayout_update_Response>();
        m->roomTypeID = r.readInt();
        m->roomID = r.readInt();
        return m;
    }
};

} // namespace felt
