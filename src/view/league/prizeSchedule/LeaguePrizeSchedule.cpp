/*
 * Turns a league's placements and percentages into text rows at setup, without a request. The
 * shared-pointer overload of screenConfig copies its models and passes them to the other, so both
 * take the same path.
 */
#include "view/league/prizeSchedule/LeaguePrizeSchedule.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "util/Utils.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

LeaguePrizeSchedule::LeaguePrizeSchedule(QObject* parent)
    : PanelListScreen(parent)
{
}

// The rows are no part of the tag: two schedules of the same league share it.
QString LeaguePrizeSchedule::getTag(int roomID) { return QStringLiteral("LeaguePrizeSchedule ") + QString::number(roomID); }

ScreenConfigPtr LeaguePrizeSchedule::screenConfig(
    int roomID, const QList<std::shared_ptr<PrizeTypePerPoolModel>>& leaguePayoutList)
{
    QList<PrizeTypePerPoolModel> rows;
    // Null entries are dropped. The copies are by value, so a later change to the league's models
    // doesn't reach the screen.
    for (const auto& p : leaguePayoutList)
        if (p)
            rows.append(*p);
    return screenConfig(roomID, rows);
}

ScreenConfigPtr LeaguePrizeSchedule::screenConfig(int roomID, const QList<PrizeTypePerPoolModel>& rows)
{
    return makeConfig<LeaguePrizeSchedule>(
        QStringLiteral("LeaguePrizeScheduleView"), getTag(roomID), ScreenConfigGroupNames::LEAGUES, roomID, rows);
}

QString LeaguePrizeSchedule::title() const { return Loc(QStringLiteral("LeaguePrizeSchedule")); }

void LeaguePrizeSchedule::setup(int roomID, const QList<PrizeTypePerPoolModel>& leaguePayoutList)
{
    QList<QStringList> rows;
    // Rows keep the order of the list; nothing is sorted by placement.
    for (const PrizeTypePerPoolModel& p : leaguePayoutList)
        rows.append({ Utils::getPlacementString(p.placement), Utils::shownNumber(p.percentage) + QLatin1Char('%') });
    setTextRows(rows);
    setRoom(GameConstants::ROOM_TYPE____LEAGUE, roomID);
}

} // namespace felt
