/*
 * Fills the screen of an announced tournament from a single kind of reply. The traits go to the
 * frame at construction, bindScreenEvents routes the reply to its handler, and the handler turns
 * raw values into display text, hands the prize data to the frame, sets up both countdowns and
 * subscribes. A later reply takes the same path and overwrites the fields.
 */
#include "view/tournament/TournamentViewANNOUNCED.h"

#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_Lobby_ViewANNOUNCEDResponse.h"
#include "util/Utils.h"
#include "view/helpers/labels/DateTimeCounterWidget.h"

namespace felt {

namespace {
// A free function, since its result is an argument to the base constructor, before any member of
// the screen exists. Traits not set here keep their defaults: the screen subscribes after a reply,
// closes the subscription at disposal and has no tab bar.
TournamentLobbyFrame::Traits screenTraits()
{
    TournamentLobbyFrame::Traits t;
    t.className = TournamentViewANNOUNCED::CLASS_NAME;
    t.qmlName = TournamentViewANNOUNCED::QML_NAME;
    t.viewState = GameConstants::ANNOUNCED;
    t.ownsState = [](int s) { return s == GameConstants::ANNOUNCED; };
    t.closesOnDisconnect = true;
    return t;
}
} // namespace

TournamentViewANNOUNCED::TournamentViewANNOUNCED(QObject* parent)
    : TournamentLobbyFrame(screenTraits(), parent)
    , m_registrationOpens(new DateTimeCounterWidget(this))
    , m_tournamentStarts(new DateTimeCounterWidget(this))
{
}

TournamentViewANNOUNCED::~TournamentViewANNOUNCED() = default;

void TournamentViewANNOUNCED::bindScreenEvents()
{
    bindTyped<std::shared_ptr<T_Lobby_ViewANNOUNCEDResponse>>(LobbyEventDispatcher::T_LOBBY_VIEW_ANNOUNCED,
        [this](const std::shared_ptr<T_Lobby_ViewANNOUNCEDResponse>& r) {
            // The handler takes a reference, so a null record has to stop here.
            if (r)
                lobbyEvent_T_LOBBY_VIEW_ANNOUNCED(*r);
        });
}

void TournamentViewANNOUNCED::lobbyEvent_T_LOBBY_VIEW_ANNOUNCED(const T_Lobby_ViewANNOUNCEDResponse& r)
{
    // A reply that comes after disposal changes no field and makes no new subscription.
    if (isDisposed())
        return;
    showState(QStringLiteral("summaryGroup"));
    setTournamentName(r.tournamentName);
    m_description = r.tournamentDescription;
    m_registrationOpensString = Utils::getLocaleDateString(r.registationOpensDateTime);
    m_startString = Utils::getLocaleDateString(r.startDateTime);
    m_seatsString = Utils::getStringFromMS(r.seatsAvailableTimeBeforeTourneyStarts);
    m_minPlayers = r.minPlayers;
    m_maxPlayers = r.maxPlayers;
    m_maxPlayersPerTable = r.maxPlayersPerTable;
    m_startingChips = Utils::shownNumber(r.startingChips);
    // A null condition gives an empty text, which also clears the one left by an earlier reply.
    m_startsWhen = r.startCondition ? r.startCondition->getLobbyGridLabel() : QString();
    m_endsWhen = r.endCondition ? r.endCondition->getLobbyGridLabel() : QString();
    m_gameTypeString = GameConstants::getGameStructureString_usingGameTypeID(r.gameTypeID);
    m_tournamentTypeString = GameConstants::getTournamentTypeStringLowerCase(r.tournamentTypeID);
    m_bountyKnockoutString = r.bountyKnockoutTypeModel ? r.bountyKnockoutTypeModel->getLobbyGridLabel() : QString();
    m_isGPS = r.isGPS;

    m_buyInString = EntranceTypeModel::doEntranceTypesString(r.entranceTypesAllowed, r.gold);
    setEntrances(r.entranceTypesAllowed);
    m_infoLabel = createEntryInfoLabel(r.entranceTypesAllowed, r.isUnregistrationAllowed,
        r.unregistrationMinutesBeforeTourneyStarts, r.reentryTypeModel, r.numEntriesAllowed);
    // Assigning a MEMBER property's variable in C++ notifies nobody, so this one signal, sent
    // after the last field is written, refreshes them all together.
    emit fieldsChanged();

    // isWillPrizeScheduleChange is not filled in, so the block carries its default, false.
    PrizeBlock b;
    b.currentPrizeScheduleID = r.currentPrizeScheduleID;
    b.isPrizeScheduleSet = r.isPrizeScheduleSet;
    b.schedules = r.prizesSchedules;
    b.guaranteedPrizePool = r.guaranteedPrizePool;
    b.prizePool = r.prizePool;
    b.isAwardsPrizePool = r.isAwardsPrizePool;
    b.prizePoolCurrencyTypeID = r.prizePoolCurrencyTypeID;
    b.bounty = r.bountyKnockoutTypeModel;
    takePrizeBlock(b);

    m_registrationOpens->setup(r.registationOpensDateTime);
    m_tournamentStarts->setup(r.startDateTime);
    subscribe();
}

} // namespace felt
