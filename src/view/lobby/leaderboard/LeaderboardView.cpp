/*
 * Shows one month's chips ranking as a list model for QML and asks the server for its rows.
 * screenConfig() carries the chosen month into setup(), which stores it, and sendRequest() later
 * reads it to pick the request. Replies for both months end in showRows(), which replaces the rows
 * and moves the screen to its content state.
 */
#include "view/lobby/leaderboard/LeaderboardView.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/LEADERBOARD_CURRENT_MONTH_response.h"
#include "events/responses/LEADERBOARD_LAST_MONTH_response.h"
#include "models/LeaderboardPlayerModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/avatar/AvatarPolicy.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

QVariant LeaderboardList::data(const QModelIndex& index, int role) const
{
    // Rows come from the record list, and an invalid index or an empty record gives an empty
    // QVariant before any field is read.
    const auto r = at(index.row());
    if (!index.isValid() || !r)
        return {};
    switch (role) {
    case RankRole:
        return QString::number(r->rank);
    case NicknameRole:
        return r->nickname;
    case AvatarRole:
        // Only an address that may be loaded; anything else is no picture.
        return AvatarPolicy::isLoadable(r->avatar) ? r->avatar : QString();
    case ChipsRole:
        return r->chipsString;
    default:
        return {};
    }
}

QHash<int, QByteArray> LeaderboardList::roleNames() const
{
    return { { RankRole, "rank" }, { NicknameRole, "nickname" }, { AvatarRole, "avatar" }, { ChipsRole, "chips" } };
}

LeaderboardView::LeaderboardView(QObject* parent)
    : ListScreen(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

// Runs dispose() while m_list and the other members of this class still exist.
LeaderboardView::~LeaderboardView() { dispose(); }

ScreenConfigPtr LeaderboardView::screenConfig(bool isCurrentMonth)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("LeaderboardScreenView"), getTag(), getGroupName(), false,
        [isCurrentMonth](QQuickItem* screen) {
            // The month is captured by value because the screen is built later than this call. A
            // screen whose logic is of another type is left alone.
            if (auto* logic = qobject_cast<LeaderboardView*>(ScreenManager::logicOf(screen)))
                logic->setup(isCurrentMonth);
        });
}

void LeaderboardView::setup(bool isCurrentMonth)
{
    // Only stores the month and sends nothing, so it has to run before sendRequest() for the
    // choice to count.
    m_isCurrentMonth = isCurrentMonth;
    emit setupChanged();
}

void LeaderboardView::bindReplies()
{
    // Either month's reply fills the board.
    listen<LEADERBOARD_CURRENT_MONTH_response>(LobbyEventDispatcher::LEADERBOARD_CURRENT_MONTH,
        [this](const LEADERBOARD_CURRENT_MONTH_response& r) { showRows(r.list); });
    listen<LEADERBOARD_LAST_MONTH_response>(LobbyEventDispatcher::LEADERBOARD_LAST_MONTH,
        [this](const LEADERBOARD_LAST_MONTH_response& r) { showRows(r.list); });
}

ServerConnection* LeaderboardView::requestConnection() const { return NetworkHelper::connection(); }

void LeaderboardView::sendRequest(ServerConnection* c)
{
    if (m_isCurrentMonth)
        MessageDispatcher::leaderboard_currentMonth(c->nio, c->playerID);
    else
        MessageDispatcher::leaderboard_lastMonth(c->nio, c->playerID);
}

void LeaderboardView::showRows(const QList<std::shared_ptr<LeaderboardPlayerModel>>& rows)
{
    // A reply can still be delivered after the screen was disposed, and then the list must stay
    // untouched.
    if (isDisposed())
        return;
    m_list.reset(rows);
    // The count is read after the reset, so it is that of the new rows, 0 for an empty reply.
    listShown(m_list.count());
    showContent();
}

} // namespace felt
