#include "view/lobby/LobbyScreen.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_LongPressDialog.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "constants/GameConstants.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "controllers/LobbyTournamentFactory.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/EventBundles.h"
#include "events/responses/LoggedInResponse.h"
#include "events/responses/LoggedOutResponse.h"
#include "events/responses/MiniStatsResponse.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "models/LocalPlayer.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "view/dialog/LobbyPopups.h"
#include "view/dialog/tournament/TournamentIconTypeDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/helpers/tween/TweenChainHelper.h"
#include "view/lobby/store/InsufficientGoldDialog.h"
#include "view/lobby/store/RubyScreen.h"

#include <QVariantMap>

#include <iterator>

namespace felt {

using namespace LobbyListRules;

namespace {
const QString MAIN = QStringLiteral("Main");
const QString TABLES = QStringLiteral("Tables");

// The list-update events of the room, each refreshing the captions and counts (the
// filtered views follow their lists by themselves).
const QStringList& listEvents()
{
    static const QStringList events = {
        LobbyEventDispatcher::UPDATE_LOBBY_RING_GAME_TABLES_LIST,
        LobbyEventDispatcher::UPDATE_LOBBY_RING_GAME_TABLE_ADDITION,
        LobbyEventDispatcher::UPDATE_LOBBY_RING_GAME_TABLE_UPDATE,
        LobbyEventDispatcher::UPDATE_LOBBY_RING_GAME_TABLE_REMOVAL,
        LobbyEventDispatcher::UPDATE_LOBBY_FAST_POKER_RING_GAMES_LIST,
        LobbyEventDispatcher::UPDATE_LOBBY_FAST_POKER_RING_GAMES_ADDITION,
        LobbyEventDispatcher::UPDATE_LOBBY_FAST_POKER_RING_GAMES_UPDATE,
        LobbyEventDispatcher::UPDATE_LOBBY_FAST_POKER_RING_GAME_REMOVAL,
        LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_LIST,
        LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_LIST_ADDITION,
        LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_LIST_UPDATE,
        LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_REMOVAL,
        LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_LIST,
        LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_LIST_ADDITION,
        LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_LIST_UPDATE,
        LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_REMOVAL,
        LobbyEventDispatcher::UPDATE_LOBBY_SLOT_LOTTO_LIST,
        LobbyEventDispatcher::UPDATE_LOBBY_SLOT_LOTTO_ADDITION,
        LobbyEventDispatcher::UPDATE_LOBBY_SLOT_LOTTO_REMOVAL,
    };
    return events;
}
} // namespace

LobbyScreen::LobbyScreen(QObject* parent)
    : ScreenLogic(parent)
{
    // Construction: the tab bar without Main, on its first tab.
    rebuildTabs(false);
    for (LobbyGameFilter* f : { &m_ring, &m_fast, &m_sng, &m_mtt, &m_slot })
        connect(f, &LobbyGameFilter::countChanged, this, &LobbyScreen::listsChanged);
}

LobbyScreen::~LobbyScreen() { dispose(); }

ScreenConfigPtr LobbyScreen::screenConfig(bool isQueryMiniStats)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("LobbyScreenView"), getTag(), getGroupName(), false,
        [isQueryMiniStats](QQuickItem* screen) {
            if (auto* logic = qobject_cast<LobbyScreen*>(ScreenManager::logicOf(screen)))
                logic->setIsQueryMiniStats(isQueryMiniStats);
        });
}

const QStringList& LobbyScreen::currentStatesVesk()
{
    static const QStringList groups = { QStringLiteral("mainGroup"), QStringLiteral("ringGamesGroup"),
        QStringLiteral("fastPokerGamesGroup"), QStringLiteral("sngsGroup"), QStringLiteral("mttsGroup"),
        QStringLiteral("moreMiscGroup"), QStringLiteral("slotLottoGamesGroup") };
    return groups;
}

QStringList LobbyScreen::tabTags(bool withMain)
{
    QStringList tags;
    if (withMain)
        tags << MAIN;
    tags << TABLES << QStringLiteral("Fast") << QStringLiteral("SNGs") << QStringLiteral("MTTs");
    if (PHPConstants::SLOT_LOTTO_VISIBLE)
        tags << QStringLiteral("Lottery");
    tags << QStringLiteral("More...");
    return tags;
}

QString LobbyScreen::groupOfTab(const QString& tag)
{
    static const QHash<QString, QString> groups = {
        { MAIN, QStringLiteral("mainGroup") },
        { TABLES, QStringLiteral("ringGamesGroup") },
        { QStringLiteral("Fast"), QStringLiteral("fastPokerGamesGroup") },
        { QStringLiteral("SNGs"), QStringLiteral("sngsGroup") },
        { QStringLiteral("MTTs"), QStringLiteral("mttsGroup") },
        { QStringLiteral("Lottery"), QStringLiteral("slotLottoGamesGroup") },
        { QStringLiteral("More..."), QStringLiteral("moreMiscGroup") },
    };
    return groups.value(tag);
}

void LobbyScreen::rebuildTabs(bool withMain)
{
    m_withMain = withMain;
    m_tabs.clear();
    const QStringList tags = tabTags(withMain);
    m_selectedTab = 0;
    for (int i = 0; i < tags.size(); ++i) {
        // The key decides; its translation is shown.
        m_tabs.append(QVariantMap { { QStringLiteral("label"), tags[i] }, { QStringLiteral("tag"), Loc(tags[i]) } });
        if (!m_savedLabel.isEmpty() && tags[i] == m_savedLabel && m_selectedTab == 0)
            m_selectedTab = i;
    }
    emit tabsChanged();
    emit selectedTabChanged();
}

void LobbyScreen::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<MiniStatsResponse>>(LobbyEventDispatcher::MINI_STATS,
        [this](const std::shared_ptr<MiniStatsResponse>& r) {
            if (!r)
                return;
            m_nickname = r->nickname;
            m_gold = r->gold;
            m_chips = r->chips;
            m_emeralds = r->emeralds;
            m_rubies = r->rubies;
            m_avatar = r->avatar;
            m_isMiniStatsLoaded = true;
            emit miniStatsChanged();
            rebuildTabs(true);
        });
    bindTyped<MiniStatsPollRequest>(LobbyEventDispatcher::MINI_STATS_POLL_REQUEST, [this](const MiniStatsPollRequest& p) {
        if (p.repeat <= 0)
            return;
        QPointer<LobbyScreen> self(this);
        TweenChainHelper chain;
        for (int i = 0; i < p.repeat; ++i)
            chain.addFunction([self] {
                if (self && !self->isDisposed())
                    self->queryMiniStats();
            }, p.delay);
        chain.play();
    });
    bindTyped<std::shared_ptr<LoggedInResponse>>(ConnectionEventDispatcher::LOGGED_IN,
        [this](const std::shared_ptr<LoggedInResponse>&) { queryMiniStats(); });
    bindTyped<std::shared_ptr<LoggedOutResponse>>(ConnectionEventDispatcher::LOGGED_OUT,
        [this](const std::shared_ptr<LoggedOutResponse>&) {
            m_isMiniStatsLoaded = false;
            emit miniStatsChanged();
            showTab(TABLES);
            rebuildTabs(false);
        });
    bindTyped<double>(LobbyEventDispatcher::SET_TIME, [this](double ms) { m_serverTime.setup(ms); });

    m_roomSpecificListener = LobbyEventDispatcher::addRoomSpecificListener(this, roomTypeID, roomID);
    bindListEvents();

    m_lobby = LobbyFactory::createNewLobby(roomTypeID, roomID);
    m_ring.setList(&m_lobby->ring);
    m_fast.setList(&m_lobby->fast);
    m_sng.setList(&m_lobby->sng);
    m_mtt.setList(&m_lobby->mtt);
    m_slot.setList(&m_lobby->slotLotto);
    for (int p = RingPicker; p <= MttStatePicker; ++p)
        setPickerIndex(p, m_pickers[p]);
    refreshLists();
    m_bbjWidget.setup(roomTypeID, roomID);
}

void LobbyScreen::bindListEvents()
{
    for (const QString& e : listEvents())
        bind(e, [this](const EventPayload&) { refreshLists(); });
}

void LobbyScreen::creationComplete()
{
    ScreenLogic::creationComplete();
    m_created = true;
    if (LocalPlayer::isLoggedIn && (m_isMiniStatsLoaded || m_isQueryMiniStats))
        showTab(MAIN);
    else
        showTab(TABLES);
    queryMiniStats();
    queryTime();
}

void LobbyScreen::dispose()
{
    if (isDisposed())
        return;
    LobbyEventDispatcher::removeRoomSpecificListener(m_roomSpecificListener);
    m_roomSpecificListener.reset();
    for (const QString& e : listEvents())
        unbind(e);
    for (const QString& e : { LobbyEventDispatcher::MINI_STATS, LobbyEventDispatcher::MINI_STATS_POLL_REQUEST,
             LobbyEventDispatcher::SET_TIME, ConnectionEventDispatcher::LOGGED_IN, ConnectionEventDispatcher::LOGGED_OUT })
        unbind(e);
    ScreenLogic::dispose();
}

void LobbyScreen::showTab(const QString& tag)
{
    const QString group = groupOfTab(tag);
    if (group.isEmpty())
        return;
    setCurrentStateVesk(group);
    m_savedLabel = tag;
    emit selectedTabChanged();
}

void LobbyScreen::tabBar_changeHandler(int index)
{
    if (!m_created || index < 0 || index >= m_tabs.size())
        return;
    const QString tag = m_tabs[index].toMap().value(QStringLiteral("label")).toString();
    m_selectedTab = index;
    setCurrentStateVesk(groupOfTab(tag));
    if (tag == MAIN)
        queryMiniStats();
    m_savedLabel = tag;
    emit selectedTabChanged();
}

QStringList LobbyScreen::pickerLabels(ListKind kind) { return gameTypeLabels(kind); }

QStringList LobbyScreen::tournamentStatePickerList() const { return tournamentStateLabels(); }

QVariantList LobbyScreen::pickerIndexes() const { return indexList(m_pickers, int(std::size(m_pickers))); }

void LobbyScreen::setPickerIndex(int picker, int index)
{
    if (picker < RingPicker || picker > MttStatePicker)
        return;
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

void LobbyScreen::refreshLists()
{
    m_captions[0] = caption(ListKind::Ring, m_ring.gameTypeID());
    m_captions[1] = caption(ListKind::Fast, m_fast.gameTypeID());
    m_captions[2] = caption(ListKind::SitnGo, m_sng.gameTypeID());
    m_captions[3] = caption(ListKind::Tournament, m_mtt.gameTypeID());
    m_captions[4] = caption(ListKind::SlotLotto, -1);
    emit listsChanged();
}

// ---- Rows ----

void LobbyScreen::ringGameTapped(int row)
{
    if (!m_lobby)
        return;
    if (const auto r = m_ring.rowOf(m_lobby->ring, row))
        LobbyEventDispatcher::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(r);
}

void LobbyScreen::ringGameLongPressed(int row)
{
    if (!m_lobby)
        return;
    if (const auto r = m_ring.rowOf(m_lobby->ring, row))
        LobbyPopups::openRingGameLongPressDialog(roomTypeID, roomID, r->gameTypeID, r->tableID, r->tableName, false);
}

void LobbyScreen::fastPokerGameTapped(int row)
{
    if (!m_lobby)
        return;
    const auto r = m_fast.rowOf(m_lobby->fast, row);
    if (!r)
        return;
    if (!LocalPlayer::isLoggedIn) {
        ConnectionEventDispatcher::dispatch_LOGIN_REQUIRED();
        return;
    }
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    LobbyPopups::fastPoker_joinGamePopulateDialogRequest(c, r->gameTypeID, r->gameID);
}

void LobbyScreen::viewTournament(const LobbyTourneyGridRowModel& row)
{
    auto record = std::make_shared<T_ViewTournamentViewResponse>(row.roomTypeID, row.roomID, row.tournamentID,
        row.gameTypeID, row.tournamentTypeID, row.tournamentState, row.IP_Port, row.tournamentName, true);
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

void LobbyScreen::sngTapped(int row)
{
    if (!m_lobby)
        return;
    if (const auto r = m_sng.rowOf(m_lobby->sng, row))
        viewTournament(*r);
}

void LobbyScreen::sngLongPressed(int row)
{
    if (!m_lobby)
        return;
    if (const auto r = m_sng.rowOf(m_lobby->sng, row))
        LobbyPopups::openSNGLongPressDialog(*r, false);
}

void LobbyScreen::mttTapped(int row)
{
    if (!m_lobby)
        return;
    if (const auto r = m_mtt.rowOf(m_lobby->mtt, row))
        viewTournament(*r);
}

void LobbyScreen::mttLongPressed(int row)
{
    if (!m_lobby)
        return;
    if (const auto r = m_mtt.rowOf(m_lobby->mtt, row))
        LobbyPopups::openMTTLongPressDialog(*r, false);
}

void LobbyScreen::slotLottoTapped(int row)
{
    if (!m_lobby)
        return;
    if (const auto r = m_slot.rowOf(m_lobby->slotLotto, row))
        LobbyEventDispatcher::dispatch_LOBBY_VIEW_SLOT_LOTTO_GAME(r);
}

void LobbyScreen::slotLottoLongPressed(int row)
{
    if (!m_lobby)
        return;
    if (const auto r = m_slot.rowOf(m_lobby->slotLotto, row))
        SlotLotto_LongPressDialog::open(roomTypeID, roomID, r->tableID, r->tableName, r->hostPlayerID);
}

// ---- Queries ----

void LobbyScreen::queryMiniStats()
{
    if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
        MessageDispatcher::miniStats(c->nio, c->playerID);
}

void LobbyScreen::queryTime()
{
    if (ServerConnection* c = ServerConnectionManager::getAnyConnection())
        MessageDispatcher::time(c->nio, c->playerID);
}

// ---- Header and buttons ----

void LobbyScreen::close()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(getTag(), getGroupName(), true);
}

void LobbyScreen::backPressed()
{
    QPointer<LobbyScreen> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->close();
    }));
}

void LobbyScreen::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }


void LobbyScreen::getMoreGold() { openGoldStore(); }

void LobbyScreen::getMoreRubies()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(RubyScreen::screenConfig());
}

void LobbyScreen::getMoreChips()
{
    PopupManager::instance()->pop(QStringLiteral("BuyPlayMoneyWithGoldDialogView"), {}, true, true);
}

void LobbyScreen::openHandHistory()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyPopups::handHistoryForPeriodConfig(roomTypeID, roomID, Loc(QStringLiteral("PublicLobby"))));
}

void LobbyScreen::openLeaderboard(bool currentMonth)
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyPopups::leaderboardConfig(currentMonth));
}

void LobbyScreen::openTourneyTypes()
{
    TournamentIconTypeDialog::pop(LobbyTournamentFactory::tournamentIconKeys());
}

void LobbyScreen::openSatelliteTickets() { LobbyEventDispatcher::dispatch_VIEW_MY_SATELLITE_TICKETS_VIEW(); }

} // namespace felt
