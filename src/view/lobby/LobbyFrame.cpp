/*
 * Runs the game lists of one room's lobby: tabs, pickers, captions and taps. openLobby registers
 * for the room, creates the lobby and hands each of its lists to a filter. List events then queue
 * a refresh that rebuilds the captions and emits listsChanged. A tap goes the other way, from a
 * visible row through the filter to the lobby's record, and ends in an event, a dialog or an
 * alert. dispose takes back the registration and the bindings.
 */
#include "view/lobby/LobbyFrame.h"

#include "Loc.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "view/dialog/LobbyPopups.h"
#include "view/helpers/UIHelper.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_LongPressDialog.h"

#include <QTimer>
#include <QVariantMap>

#include <iterator>

namespace felt {

using namespace LobbyListRules;
using LED = LobbyEventDispatcher;

namespace {

// The list-update events of a room and the list each one changes: each refreshes
// the captions and counts (the filtered views follow their lists by themselves).
struct ListEvent {
    QString event;
    // Read only to leave out the Fast events when the frame has no fast list.
    ListKind kind;
};
const QList<ListEvent>& listEvents()
{
    // Built on the first call, so it doesn't depend on the order in which static objects of
    // different source files are initialised.
    static const QList<ListEvent> events = {
        { LED::UPDATE_LOBBY_RING_GAME_TABLES_LIST, ListKind::Ring },
        { LED::UPDATE_LOBBY_RING_GAME_TABLE_ADDITION, ListKind::Ring },
        { LED::UPDATE_LOBBY_RING_GAME_TABLE_UPDATE, ListKind::Ring },
        { LED::UPDATE_LOBBY_RING_GAME_TABLE_REMOVAL, ListKind::Ring },
        { LED::UPDATE_LOBBY_FAST_POKER_RING_GAMES_LIST, ListKind::Fast },
        { LED::UPDATE_LOBBY_FAST_POKER_RING_GAMES_ADDITION, ListKind::Fast },
        { LED::UPDATE_LOBBY_FAST_POKER_RING_GAMES_UPDATE, ListKind::Fast },
        { LED::UPDATE_LOBBY_FAST_POKER_RING_GAME_REMOVAL, ListKind::Fast },
        { LED::UPDATE_LOBBY_SIT_N_GO_LIST, ListKind::SitnGo },
        { LED::UPDATE_LOBBY_SIT_N_GO_LIST_ADDITION, ListKind::SitnGo },
        { LED::UPDATE_LOBBY_SIT_N_GO_LIST_UPDATE, ListKind::SitnGo },
        { LED::UPDATE_LOBBY_SIT_N_GO_REMOVAL, ListKind::SitnGo },
        { LED::UPDATE_LOBBY_TOURNAMENT_LIST, ListKind::Tournament },
        { LED::UPDATE_LOBBY_TOURNAMENT_LIST_ADDITION, ListKind::Tournament },
        { LED::UPDATE_LOBBY_TOURNAMENT_LIST_UPDATE, ListKind::Tournament },
        { LED::UPDATE_LOBBY_TOURNAMENT_REMOVAL, ListKind::Tournament },
        { LED::UPDATE_LOBBY_SLOT_LOTTO_LIST, ListKind::SlotLotto },
        { LED::UPDATE_LOBBY_SLOT_LOTTO_ADDITION, ListKind::SlotLotto },
        { LED::UPDATE_LOBBY_SLOT_LOTTO_REMOVAL, ListKind::SlotLotto },
    };
    return events;
}

// Key of a tab's untranslated name, the one that is compared and saved. The translated text is
// stored under "tag".
const QString LABEL = QStringLiteral("label");
} // namespace

LobbyFrame::LobbyFrame(bool withFast, QObject* parent)
    : RoomScreen(parent)
    , m_withFast(withFast)
{
    // A filter's count can change without a refresh here, so each filter's signal is passed on as
    // listsChanged.
    for (LobbyGameFilter* f : { &m_ring, &m_fast, &m_sng, &m_mtt, &m_slot })
        connect(f, &LobbyGameFilter::countChanged, this, &LobbyFrame::listsChanged);
}

// Named with its class because a virtual call in a destructor goes no further down: a subclass's
// own dispose doesn't run from here.
LobbyFrame::~LobbyFrame() { LobbyFrame::dispose(); }

void LobbyFrame::openLobby(int roomTypeID, int roomID)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    // The listener and bindings come before the lobby, so updates during its creation aren't
    // missed. Their refresh is only queued, so it runs after this method has set the filters.
    m_roomListener = LED::addRoomSpecificListener(this, roomTypeID, roomID);
    bindListEvents();
    m_lobby = LobbyFactory::createNewLobby(roomTypeID, roomID);
    // The filters get the addresses of lists inside m_lobby. Another lobby object would need these
    // calls again, or the filters would still point at the old lists.
    m_ring.setList(&m_lobby->ring);
    if (m_withFast)
        m_fast.setList(&m_lobby->fast);
    m_sng.setList(&m_lobby->sng);
    m_mtt.setList(&m_lobby->mtt);
    m_slot.setList(&m_lobby->slotLotto);
    // Applies the stored picker choices to the filters. The loop relies on the picker values
    // running without a gap from RingPicker to MttStatePicker.
    for (int p = RingPicker; p <= MttStatePicker; ++p)
        setPickerIndex(p, m_pickers[p]);
    refreshLists();
    m_bbj.setup(roomTypeID, roomID);
}

void LobbyFrame::bindListEvents()
{
    for (const ListEvent& e : listEvents())
        if (m_withFast || e.kind != ListKind::Fast)
            bind(e.event, [this](const EventPayload&) { queueRefresh(); });
}

void LobbyFrame::unbindListEvents()
{
    // Goes through the whole table, including Fast events that were not bound in a frame without a
    // fast list.
    for (const ListEvent& e : listEvents())
        unbind(e.event);
}

void LobbyFrame::creationComplete()
{
    RoomScreen::creationComplete();
    // Until now tabBar_changeHandler ignores the tab bar, so index changes while the view is built
    // can't replace the saved tab.
    m_created = true;
}

void LobbyFrame::dispose()
{
    // Both the owner and the destructor may get here; the second call must do nothing.
    if (isDisposed())
        return;
    LED::removeRoomSpecificListener(m_roomListener);
    m_roomListener.reset();
    unbindListEvents();
    RoomScreen::dispose();
}

// ---- tabs ----

void LobbyFrame::setTabs(const QStringList& tags)
{
    m_tabs.clear();
    m_selectedTab = 0;
    for (const QString& tag : tags)
        // The key decides; its translation is shown.
        m_tabs.append(QVariantMap { { LABEL, tag }, { QStringLiteral("tag"), Loc(tag) } });
    // The tab is found again by name, because its position may differ in the new list. One saved
    // at index 2 and now at 0 is selected at 0, and one that is gone leaves the first tab
    // selected. Only the selection changes here, not the state.
    if (const int saved = indexOfTab(m_savedLabel); !m_savedLabel.isEmpty() && saved >= 0)
        m_selectedTab = saved;
    emit tabsChanged();
    emit selectedTabChanged();
}

void LobbyFrame::clearTabs()
{
    // The saved name is kept, so a later setTabs can select the same tab again.
    m_tabs.clear();
    emit tabsChanged();
    emit selectedTabChanged();
}

int LobbyFrame::indexOfTab(const QString& tag) const
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].toMap().value(LABEL).toString() == tag)
            return i;
    return -1;
}

void LobbyFrame::showTab(const QString& tag)
{
    const QString group = groupOfTag(tag);
    // A tag that belongs to no group changes neither the tab nor the state.
    if (group.isEmpty())
        return;
    // A tag with a group but no tab still switches the state; the selected index then stays as it
    // was.
    if (const int index = indexOfTab(tag); index >= 0)
        m_selectedTab = index;
    setCurrentStateVesk(group);
    emit selectedTabChanged();
}

void LobbyFrame::tabBar_changeHandler(int index)
{
    if (!m_created || index < 0 || index >= m_tabs.size())
        return;
    const QString tag = m_tabs[index].toMap().value(LABEL).toString();
    // Saved only here, on a change from the tab bar. A direct showTab doesn't alter which tab is
    // remembered.
    m_savedLabel = tag;
    showTab(tag);
    tabChosen(tag);
}

// ---- lists ----

QStringList LobbyFrame::ringGamePickerList() const { return gameTypeLabels(ListKind::Ring); }
QStringList LobbyFrame::sngsGameTypePickerList() const { return gameTypeLabels(ListKind::SitnGo); }
QStringList LobbyFrame::mttsGameTypePickerList() const { return gameTypeLabels(ListKind::Tournament); }
QStringList LobbyFrame::tournamentStatePickerList() const { return tournamentStateLabels(); }
QVariantList LobbyFrame::pickerIndexes() const { return indexList(m_pickers, int(std::size(m_pickers))); }

void LobbyFrame::setPickerIndex(int picker, int index)
{
    // Keeps the array access below in range, and ignores the fast picker in a frame without a fast
    // list.
    if (picker < RingPicker || picker > MttStatePicker || (picker == FastPicker && !m_withFast))
        return;
    // Kept as well as applied, so openLobby can set the filters again from it.
    m_pickers[picker] = index;
    switch (picker) {
    case RingPicker: m_ring.setGameTypeID(gameTypeAt(ListKind::Ring, index)); break;
    case FastPicker: m_fast.setGameTypeID(gameTypeAt(ListKind::Fast, index)); break;
    case SngGameTypePicker: m_sng.setGameTypeID(gameTypeAt(ListKind::SitnGo, index)); break;
    case SngStatePicker: m_sng.setStates(statesAt(index)); break;
    case MttGameTypePicker: m_mtt.setGameTypeID(gameTypeAt(ListKind::Tournament, index)); break;
    case MttStatePicker: m_mtt.setStates(statesAt(index)); break;
    }
    refreshLists();
}

void LobbyFrame::queueRefresh()
{
    // Joins a burst of events into one refresh: if 40 rows change before control returns to the
    // event loop, the first queues the timer and the other 39 return here.
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so an event raised during it can queue another.
        m_refreshQueued = false;
        // Passing this to the timer covers a destroyed frame; this check covers one that is
        // disposed but still exists.
        if (!isDisposed())
            refreshLists();
    });
}

void LobbyFrame::refreshLists()
{
    m_captions[int(ListKind::Ring)] = caption(ListKind::Ring, m_ring.gameTypeID());
    m_captions[int(ListKind::Fast)] = caption(ListKind::Fast, m_fast.gameTypeID());
    m_captions[int(ListKind::SitnGo)] = caption(ListKind::SitnGo, m_sng.gameTypeID());
    m_captions[int(ListKind::Tournament)] = caption(ListKind::Tournament, m_mtt.gameTypeID());
    // Slot lotto has no game type picker, so there is no filter value to pass.
    m_captions[int(ListKind::SlotLotto)] = caption(ListKind::SlotLotto, -1);
    emit listsChanged();
}

// ---- rows ----

void LobbyFrame::ringGameTapped(int row)
{
    // The row counts within the filtered view, so rowOf has to find the record in the full list.
    // Nothing happens before openLobby or when no record is found.
    if (m_lobby)
        if (const auto r = m_ring.rowOf(m_lobby->ring, row))
            LED::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(r);
}

void LobbyFrame::ringGameLongPressed(int row)
{
    if (m_lobby)
        if (const auto r = m_ring.rowOf(m_lobby->ring, row))
            LobbyPopups::openRingGameLongPressDialog(
                m_roomTypeID, m_roomID, r->gameTypeID, r->tableID, r->tableName(), rowsForHost());
}

void LobbyFrame::viewTournament(const LobbyTourneyGridRowModel& row)
{
    // Carries the row's data to whichever view the state selects; the Canceled and None cases
    // don't use it.
    auto record = std::make_shared<T_ViewTournamentViewResponse>(row.roomTypeID, row.roomID, row.tournamentID,
        row.gameTypeID, row.tournamentTypeID, row.tournamentState, row.IP_Port, row.tournamentName, true);
    switch (tournamentViewFor(row.tournamentState)) {
    case TournamentView::Announced: LED::dispatch_VIEW_TOURNAMENT_ANNOUNCED_VIEW(record); break;
    case TournamentView::Registering: LED::dispatch_VIEW_TOURNAMENT_REGISTERING_VIEW(record); break;
    case TournamentView::Running: LED::dispatch_VIEW_TOURNAMENT_RUNNING_VIEW(record); break;
    case TournamentView::Completed: LED::dispatch_VIEW_TOURNAMENT_COMPLETED_VIEW(record); break;
    // A canceled tournament opens no view, only an alert.
    case TournamentView::Canceled:
        UIHelper::alert(Loc(QStringLiteral("TournamentCanceled")), Loc(QStringLiteral("Cancel")));
        break;
    case TournamentView::None: break;
    }
}

void LobbyFrame::sngTapped(int row)
{
    if (m_lobby)
        if (const auto r = m_sng.rowOf(m_lobby->sng, row))
            viewTournament(*r);
}

void LobbyFrame::sngLongPressed(int row)
{
    if (m_lobby)
        if (const auto r = m_sng.rowOf(m_lobby->sng, row))
            LobbyPopups::openSNGLongPressDialog(*r, rowsForHost());
}

void LobbyFrame::mttTapped(int row)
{
    if (m_lobby)
        if (const auto r = m_mtt.rowOf(m_lobby->mtt, row))
            viewTournament(*r);
}

void LobbyFrame::mttLongPressed(int row)
{
    if (m_lobby)
        if (const auto r = m_mtt.rowOf(m_lobby->mtt, row))
            LobbyPopups::openMTTLongPressDialog(*r, rowsForHost());
}

void LobbyFrame::slotLottoTapped(int row)
{
    if (m_lobby)
        if (const auto r = m_slot.rowOf(m_lobby->slotLotto, row))
            LED::dispatch_LOBBY_VIEW_SLOT_LOTTO_GAME(r);
}

void LobbyFrame::slotLottoLongPressed(int row)
{
    // Takes the host's id from the record, where the other long-press dialogs get rowsForHost().
    if (m_lobby)
        if (const auto r = m_slot.rowOf(m_lobby->slotLotto, row))
            SlotLotto_LongPressDialog::open(m_roomTypeID, m_roomID, r->tableID, r->tableName, r->hostPlayerID);
}

} // namespace felt
