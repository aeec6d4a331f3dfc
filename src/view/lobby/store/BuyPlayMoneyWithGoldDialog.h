#pragma once

#include "view/dialog/PopupLogic.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace felt {

struct BuyPlayMoneyForGoldQueryResponse;
struct BuyPlayMoneyForGoldBuyResponse;

// Chips bought with gold: the rate query, the two amount checks, the purchase
// and its verdict. `view` is "loading", "buy", "confirm" or "sending"; while
// a purchase is on its way OK does nothing, so a double tap spends once.
class BuyPlayMoneyWithGoldDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dialog MEMBER m_dialog NOTIFY changed)
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(double goldAvailable READ goldAvailable NOTIFY changed)
    Q_PROPERTY(double playMoney READ playMoney NOTIFY changed)
    Q_PROPERTY(double gold READ gold NOTIFY changed)
    Q_PROPERTY(double minAddAmount READ minAddAmount NOTIFY changed)
    Q_PROPERTY(double maxAddAmount READ maxAddAmount NOTIFY changed)
    Q_PROPERTY(double playMoneyBuyAmount READ playMoneyBuyAmount NOTIFY changed)
    Q_PROPERTY(double goldBuyAmount READ goldBuyAmount NOTIFY changed)
public:
    explicit BuyPlayMoneyWithGoldDialog(QObject* parent = nullptr);
    ~BuyPlayMoneyWithGoldDialog() override;

    QString view() const { return m_view; }
    double goldAvailable() const { return m_goldAvailable; }
    double playMoney() const { return m_playMoney; }
    double gold() const { return m_gold; }
    double minAddAmount() const { return m_minAddAmount; }
    double maxAddAmount() const { return m_maxAddAmount; }
    double playMoneyBuyAmount() const { return m_playMoneyBuyAmount; }
    double goldBuyAmount() const { return m_goldBuyAmount; }

    Q_INVOKABLE void load();
    // The amount checks; "" when they pass (the confirmation view shows),
    // else the error text for the input.
    Q_INVOKABLE QString confirm(const QString& text);
    Q_INVOKABLE void ok();
    Q_INVOKABLE void back();
    Q_INVOKABLE void cancel();
    void close() override;

    void queried(const BuyPlayMoneyForGoldQueryResponse& r);
    void bought(const BuyPlayMoneyForGoldBuyResponse& r);

signals:
    void changed();

protected:
    bool isWaiting() const override { return m_view == QLatin1String("loading") || m_view == QLatin1String("sending"); }

private:
    void setView(const QString& v);

    QPointer<QQuickItem> m_dialog;
    QString m_view = QStringLiteral("loading");
    double m_goldAvailable = 0;
    double m_playMoney = 0;
    double m_gold = 0;
    double m_minAddAmount = 0;
    double m_maxAddAmount = 0;
    double m_playMoneyBuyAmount = 0;
    double m_goldBuyAmount = 0;
    bool m_queried = false;
};

} // namespace felt
