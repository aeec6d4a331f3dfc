/*
 * Shows the player's past ruby cash-outs as a list screen. The screen starts in "loading";
 * sendRequest asks the server for the history, and the handler set in bindReplies fills the list
 * model from the reply. The model then gives the view each record's translated state, its colour,
 * the amount and the date.
 */
#include "view/lobby/store/RubyCashoutHistory.h"

#include "Loc.h"
#include "constants/BriselConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/RUBY_CASHOUT_HISTORY_Response.h"
#include "models/RubyCashoutHistoryModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"

#include <QColor>

namespace felt {

QVariant RubyCashoutHistoryList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const auto& r = m_rows[index.row()];
    // The record sets exactly one flag; denied wins, then approved.
    const QString key = r->isDenied ? QStringLiteral("DENIED") : r->isApproved ? QStringLiteral("APPROVED") : QStringLiteral("PENDING");
    switch (role) {
    case StateRole:
        return Loc(key);
    case StateColorRole: {
        // The same order of tests as for the key, so text and colour agree: with neither flag set,
        // the row reads PENDING in BLUE.
        const quint32 rgb = r->isDenied ? BriselConstants::RED : r->isApproved ? BriselConstants::GREEN : BriselConstants::BLUE;
        // fromRgb ignores the alpha bits, so the colour comes out opaque.
        return QColor::fromRgb(QRgb(rgb));
    }
    case AmountRole:
        return r->amount;
    case DateRole:
        return r->stateDate;
    default:
        return {};
    }
}

QHash<int, QByteArray> RubyCashoutHistoryList::roleNames() const
{
    return { { StateRole, "stateText" }, { StateColorRole, "stateColor" }, { AmountRole, "amount" }, { DateRole, "stateDate" } };
}

RubyCashoutHistory::RubyCashoutHistory(QObject* parent)
    : ListScreen(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

// dispose() runs here while m_list still exists; members are destroyed only after this body.
RubyCashoutHistory::~RubyCashoutHistory() { dispose(); }

ScreenConfigPtr RubyCashoutHistory::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("RubyCashoutHistoryView"), getTag(), getGroupName(), true,
        [](QQuickItem*) {});
}

void RubyCashoutHistory::bindReplies()
{
    bindReply<RUBY_CASHOUT_HISTORY_Response>(
        LobbyEventDispatcher::RUBY_CASHOUT_HISTORY, [this](const RUBY_CASHOUT_HISTORY_Response& r) {
            m_list.reset(r.list);
            // Counted after the reset, so the number is that of the new rows.
            listShown(m_list.count());
        });
}

void RubyCashoutHistory::sendRequest(ServerConnection* c) { MessageDispatcher::ruby_cashout_history(c->nio, c->playerID); }

} // namespace felt
