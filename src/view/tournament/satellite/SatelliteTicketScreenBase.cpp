/*
 * Carries the common behaviour of ticket screens: a loading state, then a tab bar over three
 * groups, two of them tournament lists. Creation triggers the derived class's load, and that class
 * later hands in the ids, lists and state through the protected setters. Each setter stores its
 * values first and then emits, because the rows and tabs are built anew on every read. A tapped
 * row is looked up in the stored list and turned into the lobby event that fits the tournament's
 * state.
 */
#include "view/tournament/satellite/SatelliteTicketScreenBase.h"

#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "models/SatelliteTicketModel.h"
#include "models/T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyListRules.h"

#include <QPointer>
#include <QVariantMap>

namespace felt {

namespace {
// Tab keys in order, and the group each shows.
const char* const TAB_KEYS[] = { "Summary", "UsesTicket", "AwardsTicket" };
// Matched to TAB_KEYS by position, and tabBar_changeHandler has the count 3 written in: a new tab
// needs an entry in both arrays and a new limit there.
const char* const TAB_GROUPS[] = { "summaryGroup", "useTicketGroup", "awardsTicketGroup" };

// A plain decimal: no grouping, no fixed decimals (12.5, 3, 0.25).
QString plainNumber(double v)
{
    // Rounded to two decimals, then trimmed: 12.5 gives "12.50" and then "12.5", while 3 gives
    // "3.00", then "3." and then "3". The check for a point keeps the zeros of a text without one
    // from being cut.
    QString s = QString::number(v, 'f', 2);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A tiny negative such as -0.001 rounds to "-0.00" and is trimmed to "-0", which is shown as
    // "0".
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}
} // namespace

SatelliteTicketScreenBase::SatelliteTicketScreenBase(QObject* parent)
    : ScreenLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

SatelliteTicketScreenBase::~SatelliteTicketScreenBase() = default;

QVariantMap SatelliteTicketScreenBase::rowTexts(const T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel* r)
{
    // No record still yields every key, so a delegate reading a row finds empty texts and not
    // undefined values.
    if (!r)
        return { { "id", QString() }, { "type", QString() }, { "game", QString() }, { "state", QString() },
            { "entries", QString() }, { "starts", QString() }, { "name", QString() } };
    // A sit-and-go structure starts by its number of players, so that count goes into the text;
    // other structures show their start time.
    const QString starts = GameConstants::isSitnGoStructure(r->gameTypeID)
        ? LocArg(QStringLiteral("StartConditionTypeModel_Type_SIT_N_GO"),
              { QString::number(r->t_startconditiontype_sitngo____players) })
        : Utils::getLocaleDateString(r->t_startconditiontype_mtt____startTime);
    return { { "id", QString::number(r->tournamentID) },
        { "type", GameConstants::getTournamentTypeStringLowerCase(r->tournamentTypeID) },
        { "game", GameConstants::getGameStructureSmallerString(r->gameTypeID) },
        { "state", GameConstants::getTournamentStateString(r->gameTypeID, -1, -1, r->tournamentState) },
        { "entries", QString::number(r->entries) }, { "starts", starts }, { "name", r->tournamentName } };
}

// An amount of 12.5 is passed as "12.5", a space and the currency text, as one argument of the
// translation. Only the kind is looked at, so a caller with a used ticket must decide that first.
QString SatelliteTicketScreenBase::exchangeText(const SatelliteTicketModel& kind)
{
    if (!kind.isExchangeable)
        return Loc(QStringLiteral("TicketNotExchange"));
    return LocArg(QStringLiteral("TicketExchange"),
        { plainNumber(kind.exchangeAmount) + QLatin1Char(' ') + kind.exchangeCurrencyString });
}

void SatelliteTicketScreenBase::viewTournament(qint32 roomTypeID, qint32 roomID,
    const T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel& row)
{
    // Checked before the state, so without a connection even a canceled tournament gives the
    // not-found alert.
    if (!NetworkHelper::connection()) {
        UIHelper::alert(Loc(QStringLiteral("t_lobby_viewLobby_tourneyNotFound")), Loc(QStringLiteral("ViewTournament")));
        return;
    }
    auto record = std::make_shared<T_ViewTournamentViewResponse>(roomTypeID, roomID, row.tournamentID,
        row.gameTypeID, row.tournamentTypeID, row.tournamentState, row.IP_PORT, row.tournamentName, true);
    using namespace LobbyListRules;
    // Each state leads to at most one screen event, all carrying the same record. A canceled
    // tournament only raises an alert, and None does nothing.
    switch (tournamentViewFor(row.tournamentState)) {
    case TournamentView::Announced: LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_ANNOUNCED_VIEW(record); break;
    case TournamentView::Registering: LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_REGISTERING_VIEW(record); break;
    case TournamentView::Running: LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_RUNNING_VIEW(record); break;
    case TournamentView::Completed: LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_COMPLETED_VIEW(record); break;
    case TournamentView::Canceled:
        UIHelper::alert(Loc(QStringLiteral("TournamentCanceled")), Loc(QStringLiteral("Cancel")));
        break;
    case TournamentView::None: break;
    }
}

// Loading starts here and not in the constructor, where the derived class's load could not yet be
// reached. Until m_created is set, tab changes are ignored.
void SatelliteTicketScreenBase::creationComplete()
{
    ScreenLogic::creationComplete();
    m_created = true;
    load();
}

// Entering "loading" takes the tab bar down, and the first other state puts it back on tab 0. That
// first state should therefore be "summaryGroup", the group of tab 0, or the marked tab and the
// shown group would differ. While the bar is up, another state leaves the selected tab alone. The
// flags change before the signals, so bindings read the new values.
void SatelliteTicketScreenBase::showState(const QString& state)
{
    if (state == QStringLiteral("loading")) {
        if (m_footerInstalled) {
            m_footerInstalled = false;
            emit tabsChanged();
        }
    } else if (!m_footerInstalled) {
        m_footerInstalled = true;
        m_selectedTab = 0;
        emit tabsChanged();
        emit selectedTabChanged();
    }
    setCurrentStateVesk(state);
}

void SatelliteTicketScreenBase::tabBar_changeHandler(int index)
{
    // Without an installed tab bar a change is dropped, so a late tap can't replace the loading
    // state with a group.
    if (!m_created || isDisposed() || !m_footerInstalled || index < 0 || index >= 3)
        return;
    m_selectedTab = index;
    emit selectedTabChanged();
    setCurrentStateVesk(QString::fromLatin1(TAB_GROUPS[index]));
}

QVariantList SatelliteTicketScreenBase::tabs() const
{
    QVariantList out;
    for (const char* k : TAB_KEYS)
        out.append(QVariantMap{ { "label", QString::fromLatin1(k) }, { "tag", Loc(QString::fromLatin1(k)) } });
    return out;
}

void SatelliteTicketScreenBase::rowTriggered(int list, int row)
{
    // Any list number other than 0 means the award list.
    const Tourneys& l = list == 0 ? m_use : m_award;
    // The row comes from the view and may be stale after the lists were replaced, so it is checked
    // against the present list.
    if (row < 0 || row >= l.size() || !l[row])
        return;
    viewTournament(m_roomTypeID, m_roomID, *l[row]);
}

// The arguments must not be m_use or m_award themselves, since both are cleared before the copying
// starts. With entries A, null, B the stored list is A, B, so a tap on row 1 opens B.
void SatelliteTicketScreenBase::setLists(const Tourneys& use, const Tourneys& award)
{
    // Rows and list indexes stay aligned: an empty entry is dropped from the data too.
    m_use.clear();
    m_award.clear();
    for (const auto& r : use)
        if (r)
            m_use.append(r);
    for (const auto& r : award)
        if (r)
            m_award.append(r);
    emit listsChanged();
}

void SatelliteTicketScreenBase::setIds(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_satelliteTicketID = satelliteTicketID;
    // Emitted after all three ids are stored, so no binding sees a new room together with an old
    // ticket.
    emit setupChanged();
    emit titleChanged();
}

QVariantList SatelliteTicketScreenBase::rowsOf(const Tourneys& list)
{
    QVariantList out;
    for (const auto& r : list)
        if (r)
            out.append(rowTexts(r.get()));
    return out;
}

// Tabs and rows look up their translations when read, so emitting their signals is enough to have
// them rebuilt in the new language; nothing is stored again.
void SatelliteTicketScreenBase::languageChanged()
{
    ScreenLogic::languageChanged();
    emit titleChanged();
    emit tabsChanged();
    emit listsChanged();
}

void SatelliteTicketScreenBase::close()
{
    // The tag is worked out from the present ids, so they must still be the ones the screen was
    // opened with.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag(), groupName(), true);
}

void SatelliteTicketScreenBase::backPressed()
{
    // The close is handed over as an action for the receiver of the event to run. The guarded
    // pointer makes it do nothing if the screen is gone by then.
    QPointer<SatelliteTicketScreenBase> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->close();
    }));
}

void SatelliteTicketScreenBase::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
