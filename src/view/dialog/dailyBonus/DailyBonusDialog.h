#pragma once

#include "view/dialog/PopupLogic.h"

#include <QVariantList>

namespace felt {

struct DailyBonusResponse;

// What the daily bonus paid: one line per currency paid, in that currency's colour.
class DailyBonusDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rewardsListCollection READ rewards NOTIFY rewardsChanged)
    Q_PROPERTY(int rewardLayoutGroupHeight READ rewardHeight NOTIFY rewardsChanged)
public:
    explicit DailyBonusDialog(QObject* parent = nullptr)
        : PopupLogic(parent)
    {
    }
    // Added as a modal pop-up, then set up with the record.
    static QQuickItem* pop(const std::shared_ptr<DailyBonusResponse>& record);
    void setup(const std::shared_ptr<DailyBonusResponse>& record);
    QVariantList rewards() const { return m_rewards; }
    int rewardHeight() const { return m_height; }

signals:
    void rewardsChanged();

private:
    QVariantList m_rewards;
    int m_height = 200;
};

} // namespace felt
