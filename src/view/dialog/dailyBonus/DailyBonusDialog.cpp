/*
 * Turns a daily-bonus record into a list of maps that the view can show, with a height to match
 * the number of rewards.
 */
#include "view/dialog/dailyBonus/DailyBonusDialog.h"

#include "events/responses/DailyBonusResponse.h"
#include "models/DailyBonusModel.h"
#include "view/helpers/PopupManager.h"
#include "view/lobby/LobbyListRules.h"

#include <QVariantMap>

namespace felt {

QQuickItem* DailyBonusDialog::pop(const std::shared_ptr<DailyBonusResponse>& record)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("DailyBonusDialogView"));
    if (!item)
        return nullptr;
    pm->addPopUp(item, true, true);
    if (auto* logic = qobject_cast<DailyBonusDialog*>(item->property("logic").value<QObject*>()))
        logic->setup(record);
    return item;
}

void DailyBonusDialog::setup(const std::shared_ptr<DailyBonusResponse>& record)
{
    m_rewards.clear();
    int count = 0;
    // A null record or one without a model gives an empty list, and the signal is still sent so
    // old lines disappear.
    if (record && record->model) {
        for (const auto& r : LobbyListRules::dailyBonusRewards(*record->model)) {
            ++count;
            // The colour number is padded to six hex digits: 255 becomes "#0000ff", where an
            // unpadded "#ff" would not name that colour.
            m_rewards.append(QVariantMap { { QStringLiteral("currencyID"), r.currencyID },
                { QStringLiteral("amount"), r.amount }, { QStringLiteral("texture"), r.texture },
                { QStringLiteral("currencyString"), r.currencyString },
                { QStringLiteral("color"), QStringLiteral("#%1").arg(r.color, 6, 16, QLatin1Char('0')) } });
        }
    }
    // With no rewards the height stays as it was, 200 on a new dialog.
    if (count > 0)
        m_height = LobbyListRules::dailyBonusRewardHeight(count);
    emit rewardsChanged();
}

} // namespace felt
