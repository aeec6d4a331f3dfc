/*
 * Shows the full settings of one tournament by turning a single info reply into display strings
 * for QML. The traits configure the shared frame, whose load sends the info request and whose
 * initialize calls bindScreenEvents. The matching reply then leaves the loading state, fills the
 * fields, signals them once, passes the prize data to the frame and finally subscribes.
 */
#include "view/tournament/TournamentInfo.h"

#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_Lobby_ViewInfoResponse.h"
#include "util/Utils.h"

#include <QVariantMap>

namespace felt {

namespace {
TournamentLobbyFrame::Traits screenTraits()
{
    TournamentLobbyFrame::Traits t;
    t.className = TournamentInfo::CLASS_NAME;
    t.qmlName = TournamentInfo::QML_NAME;
    // Makes load send the info request and stop there, so neither the lobby view request nor
    // afterViewRequest follows.
    t.asksInfo = true;
    // The lobby below holds its own subscription to the same tournament.
    t.closesSubscription = false;
    // Besides binding the two prize pushes, this makes a tap on the satellite tickets use the
    // schedule picked on screen.
    t.hearsPrizePushes = true;
    t.titleKey = QStringLiteral("TournamentInfoX");
    // These keys are translated for display but also looked up as they stand to find the view
    // state, for instance "Blinds" leads to blindsGroup. A new tab needs its entry in that lookup
    // as well.
    t.tabs = { QStringLiteral("Summary"), QStringLiteral("Info"), QStringLiteral("Blinds"), QStringLiteral("Prizes") };
    return t;
}
} // namespace

TournamentInfo::TournamentInfo(QObject* parent)
    : TournamentLobbyFrame(screenTraits(), parent)
{
}

TournamentInfo::~TournamentInfo() = default;

ScreenConfigPtr TournamentInfo::screenConfig(int roomTypeID, int roomID, int tournamentID, int gameTypeID,
    int tournamentTypeID, int tournamentState, const QString& IP_Port, const QString& tournamentName)
{
    // No hand-over reaches this screen: its spinner goes when its creation completes.
    return makeConfig<TournamentInfo>(roomTypeID, roomID, tournamentID, gameTypeID, tournamentTypeID, tournamentState,
        IP_Port, tournamentName, true);
}

void TournamentInfo::bindScreenEvents()
{
    bindTyped<std::shared_ptr<T_Lobby_ViewInfoResponse>>(LobbyEventDispatcher::T_LOBBY_VIEW_INFO,
        [this](const std::shared_ptr<T_Lobby_ViewInfoResponse>& r) {
            // Replies arrive over a shared bus, so one for another tournament is ignored, as is
            // one without a model, which the handler dereferences unchecked.
            if (r && r->model && r->gameTourneyID == tournamentID() && !isDisposed())
                lobbyEventT_LOBBY_VIEW_INFO(*r);
        });
}

void TournamentInfo::lobbyEventT_LOBBY_VIEW_INFO(const T_Lobby_ViewInfoResponse& r)
{
    const LobbyTournamentInfoModel& m = *r.model;
    // Leaving the loading state also installs the tab bar with the first tab selected.
    showState(QStringLiteral("summaryGroup"));
    m_description = m.tournamentDescription;
    m_minPlayers = m.minPlayers;
    m_maxPlayers = m.maxPlayers;
    m_maxPlayersPerTable = m.maxPlayersPerTable;
    m_startingChips = Utils::shownNumber(m.startingChips);
    // A setting the tournament lacks arrives as a null model and becomes an empty string, as with
    // the other labels below.
    m_startsWhen = m.startCondition ? m.startCondition->getLobbyGridLabel() : QString();
    m_endsWhen = m.endCondition ? m.endCondition->getLobbyGridLabel() : QString();
    m_gameTypeString = GameConstants::getGameStructureString_usingGameTypeID(m.gameTypeID);
    m_bountyKnockoutString = m.bountyKnockoutTypeModel ? m.bountyKnockoutTypeModel->getLobbyGridLabel() : QString();
    m_breaksString = m.breaksTypeModel ? m.breaksTypeModel->getLobbyGridLabel() : QString();
    m_timebankString = m.timebankModel ? m.timebankModel->getLobbyGridLabel() : QString();
    m_allInProtection = m.isAllInDisconnectionProtection;
    m_isRanked = m.isRanked;
    m_isGPS = m.isGPS;
    // The rows are rebuilt from nothing, so a second reply does not append to the first.
    m_blindRows.clear();
    for (const auto& b : m.blindSchedules)
        if (b)
            m_blindRows.append(QVariantMap{ { QStringLiteral("levelLabel"), QString::number(b->level) },
                { QStringLiteral("blindsLabel"), b->blindsLabel }, { QStringLiteral("anteLabel"), Utils::shownNumber(b->ante) },
                { QStringLiteral("minuteLabel"), QString::number(b->minutes) } });

    m_infoLabel = createEntryInfoLabel(m.entranceTypesAllowed, m.isUnregistrationAllowed,
        m.unregistrationMinutesBeforeTourneyStarts, m.reentryTypeModel, m.numEntriesAllowed);
    m_unregistrationString = unregistrationText(m.isUnregistrationAllowed, m.unregistrationMinutesBeforeTourneyStarts);
    m_buyInString = EntranceTypeModel::doEntranceTypesString(m.entranceTypesAllowed, m.gold);
    setEntrances(m.entranceTypesAllowed);
    // Taken from the id the screen was set up with, not from the reply.
    m_tournamentTypeString = GameConstants::getTournamentTypeStringLowerCase(tournamentTypeID());
    // Sent once after the fields are complete, so bindings do not see a mix of old and new values.
    emit fieldsChanged();

    // The prize values go through the frame, which picks the schedule in force and sends its own
    // signal.
    PrizeBlock b;
    b.currentPrizeScheduleID = m.currentPrizeScheduleID;
    b.isPrizeScheduleSet = m.isPrizeScheduleSet;
    b.isWillPrizeScheduleChange = m.isWillPrizeScheduleChange;
    b.schedules = m.prizesSchedules;
    b.guaranteedPrizePool = m.guaranteedPrizePool;
    b.prizePool = m.prizePool;
    b.isAwardsPrizePool = m.isAwardsPrizePool;
    b.prizePoolCurrencyTypeID = m.prizePoolCurrencyTypeID;
    b.bounty = m.bountyKnockoutTypeModel;
    takePrizeBlock(b);
    // Comes last so that the schedules are already stored when a push names one by its id.
    subscribe();
}

} // namespace felt
