#include "view/league/prizeSchedule/LeaguePrizeSchedule.h"

#include "Loc.h"
#include "util/Utils.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

LeaguePrizeSchedule::LeaguePrizeSchedule(QObject* parent)
    : LeagueScreen(parent)
{
}

QString LeaguePrizeSchedule::getTag(int roomID) { return QStringLiteral("LeaguePrizeSchedule ") + QString::number(roomID); }

ScreenConfigPtr LeaguePrizeSchedule::screenConfig(
    int roomID, const QList<std::shared_ptr<PrizeTypePerPoolModel>>& leaguePayoutList)
{
    QList<PrizeTypePerPoolModel> rows;
    for (const auto& p : leaguePayoutList)
        if (p)
            rows.append(*p);
    return screenConfig(roomID, rows);
}

ScreenConfigPtr LeaguePrizeSchedule::screenConfig(int roomID, const QList<PrizeTypePerPoolModel>& rows)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("LeaguePrizeScheduleView"), getTag(roomID),
        ScreenConfigGroupNames::LEAGUES, true, [=](QQuickItem* item) {
            if (auto* s = qobject_cast<LeaguePrizeSchedule*>(ScreenManager::logicOf(item)))
                s->setup(roomID, rows);
        });
}

QString LeaguePrizeSchedule::title() const { return Loc(QStringLiteral("LeaguePrizeSchedule")); }

void LeaguePrizeSchedule::setup(int roomID, const QList<PrizeTypePerPoolModel>& leaguePayoutList)
{
    setLeague(roomID);
    QList<ReportRow> rows;
    for (const PrizeTypePerPoolModel& p : leaguePayoutList)
        rows.append(ReportRow { { Utils::getPlacementString(p.placement), Utils::numberText(p.percentage) + QLatin1Char('%') }, {}, false });
    setRows(std::move(rows));
    emit setupChanged();
}

} // namespace felt
