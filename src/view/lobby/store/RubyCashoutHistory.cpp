#include "view/lobby/store/RubyCashoutHistory.h"

#include "Loc.h"
#include "constants/BriselConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/RUBY_CASHOUT_HISTORY_Response.h"
#include "models/RubyCashoutHistoryModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QColor>
#include <QPointer>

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
        const quint32 rgb = r->isDenied ? BriselConstants::RED : r->isApproved ? BriselConstants::GREEN : BriselConstants::BLUE;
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
    : ScreenLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

RubyCashoutHistory::~RubyCashoutHistory() { dispose(); }

ScreenConfigPtr RubyCashoutHistory::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("RubyCashoutHistoryView"), getTag(), getGroupName(), true,
        [](QQuickItem*) {});
}

void RubyCashoutHistory::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<RUBY_CASHOUT_HISTORY_Response>>(LobbyEventDispatcher::RUBY_CASHOUT_HISTORY,
        [this](const std::shared_ptr<RUBY_CASHOUT_HISTORY_Response>& r) {
            if (!r)
                return;
            m_list.reset(r->list);
            setNoRecords(m_list.count() == 0);
            setCurrentStateVesk(QStringLiteral("state1"));
        });
}

void RubyCashoutHistory::setNoRecords(bool v)
{
    if (m_isNoRecords == v)
        return;
    m_isNoRecords = v;
    emit isNoRecordsChanged();
}

void RubyCashoutHistory::creationComplete()
{
    ScreenLogic::creationComplete();
    load();
}

void RubyCashoutHistory::load()
{
    if (isDisposed())
        return;
    setCurrentStateVesk(QStringLiteral("loading"));
    setNoRecords(false);
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::ruby_cashout_history(c->nio, c->playerID);
}

void RubyCashoutHistory::close()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(getTag(), getGroupName(), true);
}

void RubyCashoutHistory::backPressed()
{
    QPointer<RubyCashoutHistory> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->close();
    }));
}

void RubyCashoutHistory::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
