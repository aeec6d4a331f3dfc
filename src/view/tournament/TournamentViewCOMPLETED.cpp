/*
 * Turns the reply about a finished tournament into the texts, numbers and row lists that the QML
 * page reads. The base class takes its settings from screenTraits(), and bindScreenEvents() routes
 * the reply to the handler, which overwrites the members, rebuilds the rows, then emits
 * fieldsChanged() and shows the summary. A disposed screen ignores the reply. The rows are maps,
 * so their key names are a contract with whatever reads the lists.
 */
#include "view/tournament/TournamentViewCOMPLETED.h"

#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_Lobby_ViewCOMPLETEDResponse.h"
#include "util/Utils.h"

#include <QVariantMap>

#include <algorithm>

namespace felt {

namespace {
TournamentLobbyFrame::Traits screenTraits()
{
    TournamentLobbyFrame::Traits t;
    t.className = TournamentViewCOMPLETED::CLASS_NAME;
    t.qmlName = TournamentViewCOMPLETED::QML_NAME;
    t.viewState = GameConstants::COMPLETED;
    // Both subscription flags are off: the screen binds no push, so it has nothing to open or to
    // close later.
    t.subscribes = false;
    t.closesSubscription = false;
    t.tabs = { QStringLiteral("Summary"), QStringLiteral("Payout"), QStringLiteral("Results"),
        QStringLiteral("Prizes"), TournamentLobbyFrame::MORE_INFO };
    return t;
}
} // namespace

TournamentViewCOMPLETED::TournamentViewCOMPLETED(QObject* parent)
    : TournamentLobbyFrame(screenTraits(), parent)
{
}

TournamentViewCOMPLETED::~TournamentViewCOMPLETED() = default;

void TournamentViewCOMPLETED::bindScreenEvents()
{
    bindTyped<std::shared_ptr<T_Lobby_ViewCOMPLETEDResponse>>(LobbyEventDispatcher::T_LOBBY_VIEW_COMPLETED,
        [this](const std::shared_ptr<T_Lobby_ViewCOMPLETEDResponse>& r) {
            if (r)
                lobbyEvent_T_LOBBY_VIEW_COMPLETED(*r);
        });
}

QList<std::shared_ptr<PlacementPaidModel>> TournamentViewCOMPLETED::sortedByPlacement(
    QList<std::shared_ptr<PlacementPaidModel>> list)
{
    // Nulls go first, as the comparison below reads placement through the pointer. The list is a
    // by-value copy, so the caller's own list keeps its order and its nulls.
    list.removeAll(nullptr);
    // Stable, so ties keep the order they came in: placements 3, 1a, 1b, 2 come out as 1a, 1b, 2,
    // 3.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->placement < b->placement; });
    return list;
}

QString TournamentViewCOMPLETED::prizePoolText() const
{
    return Utils::shownNumber(m_prizePool);
}

void TournamentViewCOMPLETED::lobbyEvent_T_LOBBY_VIEW_COMPLETED(const T_Lobby_ViewCOMPLETEDResponse& r)
{
    if (isDisposed())
        return;
    m_description = r.tournamentDescription;
    // Must be set before the schedule loop further down, which matches s->id against it.
    m_currentID = r.currentPrizeScheduleID;
    m_isSet = r.isPrizeScheduleSet;
    m_entrantsString = QString::number(r.entrants);
    m_gameTypeString = GameConstants::getGameStructureString_usingGameTypeID(r.gameTypeID);
    m_tournamentTypeString = GameConstants::getTournamentTypeStringLowerCase(r.tournamentTypeID);
    // Cleared first so that a repeated reply replaces the rows and does not add to them.
    m_playerRows.clear();
    for (const auto& p : r.players)
        if (p)
            m_playerRows.append(QVariantMap{ { QStringLiteral("rankLabel"), p->placementString() },
                { QStringLiteral("playerLabel"), p->nickname() },
                { QStringLiteral("isInTournamentStill"), p->isInTournamentStill } });
    m_bountyRows.clear();
    for (const auto& b : r.bountyResults)
        if (b)
            m_bountyRows.append(QVariantMap{ { QStringLiteral("playerLabel"), b->nickname },
                { QStringLiteral("amountLabel"), Utils::formatChipsFIXED(b->totalBountyAmount) },
                { QStringLiteral("wonItLabel"), b->wonBountyLabel } });

    m_prizePool = r.prizePool;
    m_guaranteedPrizePool = r.guaranteedPrizePool;
    m_gold = r.gold;

    m_placementRows.clear();
    for (const auto& p : sortedByPlacement(r.placementPaidList))
        m_placementRows.append(QVariantMap{ { QStringLiteral("rankLabel"), p->placementLabel },
            { QStringLiteral("playerLabel"), p->nickname }, { QStringLiteral("prizeLabel"), p->prizesString },
            { QStringLiteral("placement"), p->placement } });

    m_startedString = Utils::getLocaleDateString(r.timeTournamentStarted);
    m_endedString = Utils::getLocaleDateString(r.timeTournamentEnded);

    // The last schedule carrying the id in force wins; none keeps the earlier list.
    for (const auto& s : r.prizesSchedules)
        if (s && s->id == m_currentID)
            m_prizeRows = prizeRows(s->prizesForPlacementList);

    m_isRanked = r.isRanked;
    m_isGPS = r.isGPS;
    emit fieldsChanged();
    // Shown last, when the members hold the reply and the bindings have been told to read them
    // again.
    showState(QStringLiteral("summaryGroup"));
}

} // namespace felt
