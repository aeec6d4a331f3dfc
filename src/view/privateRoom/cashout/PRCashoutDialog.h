#pragma once

#include "view/dialog/PopupLogic.h"

namespace felt {

// A member asks to cash out room chips: the popup shows what may be cashed out and
// what sits on tables, checks the typed amount and sends one request.
class PRCashoutDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int roomID READ roomID NOTIFY changed)
    Q_PROPERTY(QString roomName READ roomName NOTIFY changed)
    Q_PROPERTY(QString roomOrLeague READ roomOrLeague NOTIFY changed)
    Q_PROPERTY(double availableChips READ availableChips NOTIFY changed)
    Q_PROPERTY(double tableChips READ tableChips NOTIFY changed)
    Q_PROPERTY(QString responseMessage READ responseMessage NOTIFY changed)
    Q_PROPERTY(QString amountError READ amountError NOTIFY amountErrorChanged)
public:
    explicit PRCashoutDialog(QObject* parent = nullptr);

    Q_INVOKABLE void setup(int roomTypeID, int roomID, const QString& roomName);
    void creationComplete() override;
    // The button and the amount field's Enter: the checks, then the request.
    // False when a check failed (its text stands on the field).
    Q_INVOKABLE bool cashoutButton_triggeredHandler(const QString& text, const QString& prompt = QString());

    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }
    QString roomOrLeague() const { return m_roomOrLeague; }
    double availableChips() const { return m_available; }
    double tableChips() const { return m_table; }
    QString responseMessage() const { return m_responseMessage; }
    QString amountError() const { return m_amountError; }

    // Opens the popup for a room on the pop-up layer.
    static QQuickItem* pop(int roomTypeID, int roomID, const QString& roomName);

signals:
    void changed();
    void amountErrorChanged();

private:
    void setAmountError(const QString& e);

    int m_roomTypeID = 0;
    int m_roomID = -1;
    QString m_roomName;
    QString m_roomOrLeague;
    double m_available = 0;
    double m_table = 0;
    QString m_responseMessage;
    QString m_amountError;
    bool m_sent = false;
};

} // namespace felt
