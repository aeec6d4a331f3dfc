/*
 * Runs the lobby of a tournament that still takes entries. The full reply fills the summary
 * fields, the player list and the prize block and then subscribes; enrolment pushes adjust the
 * counts and edit the list in place. Rows are identified by player and entry together, since one
 * player may hold several entries. The register and unregister controls follow a separate path:
 * setup, logout and the registration events lead to setRegisterUnregisterSitnGoState(), which
 * turns one decision into three flags. Clicks send a request or open a dialog and leave the flags
 * alone.
 */
#include "view/tournament/TournamentViewREGISTERING.h"

#include "constants/GameConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/LoggedOutResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledMoreThanOneResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledResponse.h"
#include "events/responses/PushT_Lobby_PlayersResponse.h"
#include "events/responses/PushT_TournamentStateChangeResponse.h"
#include "events/responses/T_Lobby_ViewREGISTERINGResponse.h"
#include "events/responses/T_ReconnectTourneyResponse.h"
#include "events/responses/T_RegisterUnregisterResponse.h"
#include "view/lobby/LobbyListRules.h"
#include "view/lobby/RegistrationControlEvents.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/PrizeScheduleModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/dialog/tournament/SelectRegisterUnregisterDialog.h"

#include <QVariantMap>

#include <algorithm>

namespace felt {

namespace {
TournamentLobbyFrame::Traits screenTraits()
{
    TournamentLobbyFrame::Traits t;
    t.className = TournamentViewREGISTERING::CLASS_NAME;
    t.qmlName = TournamentViewREGISTERING::QML_NAME;
    t.viewState = GameConstants::REGISTERING;
    // Accepts exactly one state, where the running screen's test accepts a group of them.
    t.ownsState = [](int s) { return s == GameConstants::REGISTERING; };
    t.reloadsOnWakeUp = true;
    t.hearsPrizePushes = true;
    t.tabs = { QStringLiteral("Summary"), QStringLiteral("Info"), QStringLiteral("Players"),
        QStringLiteral("Prizes"), TournamentLobbyFrame::MORE_INFO };
    return t;
}
} // namespace

TournamentViewREGISTERING::TournamentViewREGISTERING(QObject* parent)
    : TournamentLobbyFrame(screenTraits(), parent)
{
}

TournamentViewREGISTERING::~TournamentViewREGISTERING() = default;

QString TournamentViewREGISTERING::entrantsText(int entrants, int entries)
{
    // Both numbers are shown only when they differ: 40 entrants with 52 entries use the longer
    // text, 40 with 40 the shorter one.
    if (entries != entrants)
        return LocCount(QStringLiteral("EntrantsWithEntriesString"), { QString::number(entrants), QString::number(entries) }, { 1 });
    return LocCount(QStringLiteral("EntrantsString"), { QString::number(entrants) }, { 1 });
}

// Decides the controls from the screen's own ids without needing the reply; until this runs, the
// defaults show Register alone.
void TournamentViewREGISTERING::afterSetup() { setRegisterUnregisterSitnGoState(gameTypeID(), tournamentID()); }

void TournamentViewREGISTERING::bindScreenEvents()
{
    bindTyped<std::shared_ptr<T_Lobby_ViewREGISTERINGResponse>>(LobbyEventDispatcher::T_LOBBY_VIEW_REGISTERING,
        [this](const std::shared_ptr<T_Lobby_ViewREGISTERINGResponse>& r) {
            if (r)
                lobbyEvent_T_LOBBY_VIEW_REGISTERING(*r);
        });
    // The ids come with the event here, while logout and setup use the screen's own.
    bindRegistrationControlEvents(*this, [this](int g, int t) { setRegisterUnregisterSitnGoState(g, t); });
    // The response is not read, so it needs no null test. Logging out can change which control
    // fits, so the decision is taken afresh.
    bindTyped<std::shared_ptr<LoggedOutResponse>>(ConnectionEventDispatcher::LOGGED_OUT,
        [this](const std::shared_ptr<LoggedOutResponse>&) { setRegisterUnregisterSitnGoState(gameTypeID(), tournamentID()); });
    bindTyped<std::shared_ptr<PushT_Lobby_PlayersResponse>>(LobbyEventDispatcher::PUSHT_PLAYERS,
        [this](const std::shared_ptr<PushT_Lobby_PlayersResponse>& p) {
            if (!p)
                return;
            // Replaces the whole list as sent, without filtering out null rows; the lookups below
            // therefore test each row before reading it.
            m_players = p->players;
            emit playersChanged();
        });
    bindTyped<std::shared_ptr<PushT_EnrolledUnenrolledResponse>>(LobbyEventDispatcher::PUSHT_ENROLLED_UNENROLLED,
        [this](const std::shared_ptr<PushT_EnrolledUnenrolledResponse>& p) {
            if (!p)
                return;
            // The totals are taken from the push and not counted from the list, so they stay
            // current even while m_players has no value.
            m_entrants = p->players;
            m_entries = p->entries;
            if (m_players) {
                if (p->isEnrolled) {
                    // An entry already listed is replaced where it stands, not listed twice.
                    auto row = std::make_shared<BuddyPlayerPlacementModel>(int(m_players->size()), p->entryID,
                        p->playerID, p->nickname, p->avatar, 0, 0, true);
                    // Player and entry must both match. If player 7 holds entries 1 and 2, a push
                    // for entry 2 leaves the row of entry 1 untouched.
                    const auto at = std::find_if(m_players->begin(), m_players->end(), [&](const auto& r) {
                        return r && r->playerID == p->playerID && r->entryID == p->entryID;
                    });
                    if (at != m_players->end()) {
                        // The row was built with the list size, which fits an appended row: with 3
                        // rows it gets 3, the next index. A replacement takes over the old row's
                        // number instead.
                        row->rowNum = (*at)->rowNum;
                        *at = row;
                    } else {
                        m_players->append(row);
                    }
                } else {
                    // Drops each matching row, and does nothing if the entry is not listed.
                    m_players->removeIf([&](const auto& row) {
                        return row && row->playerID == p->playerID && row->entryID == p->entryID;
                    });
                }
            }
            emit playersChanged();
        });
    bindTyped<std::shared_ptr<PushT_EnrolledUnenrolledMoreThanOneResponse>>(
        LobbyEventDispatcher::PUSHT_ENROLLED_UNENROLLEDMORETHANONE,
        [this](const std::shared_ptr<PushT_EnrolledUnenrolledMoreThanOneResponse>& p) {
            if (!p)
                return;
            m_entrants = p->players;
            m_entries = p->entries;
            // Handled in array order, so if one push enrols and then withdraws the same entry,
            // that entry ends up off the list. playersChanged() is sent once, after the whole
            // batch.
            for (const auto& e : p->playersArray) {
                if (!e)
                    continue;
                if (e->isEnrolled) {
                    // Without a list there is nothing to edit, and the totals above have already
                    // been taken.
                    if (!m_players)
                        continue;
                    // The pushed object itself goes into the list here and keeps its own rowNum,
                    // unlike in the single push, which builds a new row.
                    const auto at = std::find_if(m_players->begin(), m_players->end(), [&](const auto& r) {
                        return r && r->playerID == e->playerID && r->entryID == e->entryID;
                    });
                    if (at != m_players->end())
                        *at = e;
                    else
                        m_players->append(e);
                    continue;
                }
                if (!m_players)
                    continue;
                for (qsizetype i = 0; i < m_players->size(); ++i) {
                    const auto& row = m_players->at(i);
                    if (row && row->playerID == e->playerID && row->entryID == e->entryID) {
                        m_players->removeAt(i);
                        // Leaving at once matters: row refers to a list slot that the removal has
                        // just changed, and going on with i would skip the row that moved up.
                        break;
                    }
                }
            }
            emit playersChanged();
        });
}

void TournamentViewREGISTERING::lobbyEvent_T_LOBBY_VIEW_REGISTERING(const T_Lobby_ViewREGISTERINGResponse& r)
{
    if (isDisposed())
        return;
    showState(QStringLiteral("summaryGroup"));
    m_description = r.tournamentDescription;
    m_placementsPaid = r.placementsPaid;
    m_minPlayers = r.minPlayers;
    m_maxPlayers = r.maxPlayers;
    m_maxPlayersPerTable = r.maxPlayersPerTable;
    m_startingChips = Utils::shownNumber(r.startingChips);
    // The start and end conditions and the bounty type may be null, which gives an empty text.
    m_startsWhen = r.startCondition ? r.startCondition->getLobbyGridLabel() : QString();
    m_endsWhen = r.endCondition ? r.endCondition->getLobbyGridLabel() : QString();
    m_entrants = r.entrants;
    m_entries = r.entries;
    m_gameTypeString = GameConstants::getGameStructureString_usingGameTypeID(r.gameTypeID);
    // Taken from the frame's tournamentTypeID(), unlike the game type above, which comes from the
    // reply.
    m_tournamentTypeString = GameConstants::getTournamentTypeStringLowerCase(tournamentTypeID());
    // Nulls are filtered out here. The assignment below gives m_players a value even when the list
    // is empty, and from then on enrolment pushes can add rows.
    QList<std::shared_ptr<BuddyPlayerPlacementModel>> players;
    for (const auto& p : r.players)
        if (p)
            players.append(p);
    m_players = players;
    m_bountyKnockoutString = r.bountyKnockoutTypeModel ? r.bountyKnockoutTypeModel->getLobbyGridLabel() : QString();
    m_infoLabel = createEntryInfoLabel(r.entranceTypesAllowed, r.isUnregistrationAllowed,
        r.unregistrationMinutesBeforeTourneyStarts, r.reentryTypeModel, r.numEntriesAllowed);
    m_unregistrationString = unregistrationText(r.isUnregistrationAllowed, r.unregistrationMinutesBeforeTourneyStarts);
    m_buyInString = EntranceTypeModel::doEntranceTypesString(r.entranceTypesAllowed, r.gold);
    setEntrances(r.entranceTypesAllowed);
    m_isRanked = r.isRanked;
    m_isGPS = r.isGPS;
    // Two signals, as the counts and the player rows notify through playersChanged() and the
    // summary properties through fieldsChanged().
    emit fieldsChanged();
    emit playersChanged();

    // Gathers the reply's prize data into the one structure that takePrizeBlock() accepts, as the
    // running screen does too.
    PrizeBlock b;
    b.currentPrizeScheduleID = r.currentPrizeScheduleID;
    b.isPrizeScheduleSet = r.isPrizeScheduleSet;
    b.isWillPrizeScheduleChange = r.isWillPrizeScheduleChange;
    b.schedules = r.prizesSchedules;
    b.guaranteedPrizePool = r.guaranteedPrizePool;
    b.prizePool = r.prizePool;
    b.isAwardsPrizePool = r.isAwardsPrizePool;
    b.prizePoolCurrencyTypeID = r.prizePoolCurrencyTypeID;
    b.bounty = r.bountyKnockoutTypeModel;
    takePrizeBlock(b);
    // Comes last, after the reply has been stored, so that pushes have a full state to work on.
    subscribe();
}

void TournamentViewREGISTERING::setControls(bool reg, bool unreg, bool both)
{
    // An unchanged decision emits nothing, so repeated events cost the page no refresh.
    if (reg == m_register && unreg == m_unregister && both == m_registerUnregister)
        return;
    m_register = reg;
    m_unregister = unreg;
    m_registerUnregister = both;
    emit controlsChanged();
}

void TournamentViewREGISTERING::setRegisterUnregisterSitnGoState(int gameTypeID, int tournamentID)
{
    using C = LobbyListRules::RegistrationControl;
    const C c = LobbyListRules::registrationControlFor(roomTypeID(), roomID(), gameTypeID, tournamentID, false);
    // One value is compared three times, so at most one flag is true; with a value other than
    // these three, all the controls are hidden.
    setControls(c == C::Register, c == C::Unregister, c == C::RegisterOrUnregister);
}

void TournamentViewREGISTERING::registerButton_clickHandler()
{
    // With a null connection the click sends nothing. The button stays as it is until an event
    // leads to a new decision.
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::t_register_query(c->nio, c->playerID, tournamentID());
}

void TournamentViewREGISTERING::unregisterButton_clickHandler()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::t_unregister_query(c->nio, c->playerID, tournamentID());
}

void TournamentViewREGISTERING::registerUnregisterButton_clickHandler()
{
    SelectRegisterUnregisterDialog::pop(gameTypeID(), tournamentID(), ipPort());
}

QVariantList TournamentViewREGISTERING::playerRows() const
{
    // Built anew at each read, without the null rows; while there is no list the result is empty.
    QVariantList rows;
    if (m_players)
        for (const auto& p : *m_players)
            if (p)
                rows.append(QVariantMap{ { QStringLiteral("nickname"), p->nickname() } });
    return rows;
}

} // namespace felt
