#pragma once

#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response.h"
#include "view/dialog/PopupLogic.h"

#include <QQuickItem>

namespace felt {

struct GameSpecificListener;

// Moves currency from the player's account onto a lottery game: asks how much
// is available, takes an amount from 0.01 to that and sends the addition; the
// game screen shows the server's answer.
class SlotLotto_AddCurrencyDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currencyString READ currencyString NOTIFY changed)
    Q_PROPERTY(double minAddAmount READ minAddAmount NOTIFY changed)
    Q_PROPERTY(double maxAddAmount READ maxAddAmount NOTIFY changed)
    Q_PROPERTY(double sliderValue READ sliderValue WRITE setSliderValue NOTIFY changed)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(QString errorString READ errorString NOTIFY changed)
public:
    explicit SlotLotto_AddCurrencyDialog(QObject* parent = nullptr);
    ~SlotLotto_AddCurrencyDialog() override;

    // A new dialog set up and added as a modal pop-up; none without a pop-up layer.
    static QQuickItem* open(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                            qint32 tableID, qint32 currencyTypeID);

    void setup(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
               qint32 currencyTypeID);
    Q_INVOKABLE void creationComplete() override;
    // OK with the amount field's text; false when the amount was refused.
    Q_INVOKABLE bool ok(const QString& amountText);
    Q_INVOKABLE void cancel() { close(); }
    void close() override;
    void lobbyEvent_SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG(const SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response& r);

    QString currencyString() const { return m_currencyString; }
    double minAddAmount() const { return m_min; }
    double maxAddAmount() const { return m_max; }
    double sliderValue() const { return m_slider; }
    void setSliderValue(double v);
    bool isLoaded() const { return m_loaded; }
    QString errorString() const { return m_error; }

    qint32 roomTypeID = -1, roomID = -1, gameTypeID = -1, gameTourneyID = -1, tableID = -1, currencyTypeID = 0;

signals:
    void changed();

private:
    void dispose();

    std::shared_ptr<GameSpecificListener> m_gameSpecificListener;
    QString m_currencyString;
    double m_min = 0, m_max = 0, m_slider = 0;
    bool m_loaded = false;
    bool m_done = false;
    QString m_error;
};

} // namespace felt
