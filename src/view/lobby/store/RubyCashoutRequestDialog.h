#pragma once

#include "view/dialog/PopupLogic.h"

#include <QtQml/qqmlregistration.h>

namespace felt {

struct RubiesCashoutQueryResponse;
struct RubiesCashoutResponse;

// A ruby cash-out request: the balance query, the form's checks, the request
// and the server's verdict. `currentStateVesk` is "loading" (also before the
// balance is known), "loaded" or "response". A request is sent from
// "loaded" only, and the state leaves it at once, so a double tap sends once.
class RubyCashoutRequestDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double availableRubies READ availableRubies NOTIFY changed)
    Q_PROPERTY(double tableRubies READ tableRubies NOTIFY changed)
    Q_PROPERTY(double minCashoutConstraint READ minCashoutConstraint NOTIFY changed)
    Q_PROPERTY(QString responseMessage READ responseMessage NOTIFY changed)
    Q_PROPERTY(bool isBackButtonVisible READ isBackButtonVisible NOTIFY changed)
    Q_PROPERTY(QString errorString READ errorString NOTIFY changed)
public:
    explicit RubyCashoutRequestDialog(QObject* parent = nullptr);
    ~RubyCashoutRequestDialog() override;

    double availableRubies() const { return m_availableRubies; }
    double tableRubies() const { return m_tableRubies; }
    double minCashoutConstraint() const { return m_minCashoutConstraint; }
    QString responseMessage() const { return m_responseMessage; }
    bool isBackButtonVisible() const { return m_isBackButtonVisible; }
    QString errorString() const { return m_errorString; }

    Q_INVOKABLE void load();
    // The cash-out step: "" when it passed (sent, or stopped behind the
    // guard's dialog), else the field that failed, "amount" or "email",
    // with its text in errorString.
    Q_INVOKABLE QString cashout(const QString& amountText, const QString& email, const QString& amountPrompt = {},
        const QString& emailPrompt = {});
    Q_INVOKABLE void back();
    // Leaves the bus; the view removes itself.
    Q_INVOKABLE void closing();

    void queried(const RubiesCashoutQueryResponse& r);
    void replied(const RubiesCashoutResponse& r);

signals:
    void changed();

private:
    QString minimumText() const;
    QString fail(const QString& field, const QString& error);

    double m_availableRubies = 0;
    double m_tableRubies = 0;
    double m_minCashoutConstraint = 0;
    QString m_responseMessage;
    bool m_isBackButtonVisible = false;
    QString m_errorString;
    bool m_queried = false;
    bool m_sent = false;
};

} // namespace felt
