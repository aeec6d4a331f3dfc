#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace felt {

class ServerConnection;

// The amount form shared by the buy-in and add-chips dialogs: the bounds and
// choices from the server's populate reply, the amount that the slider and the
// field share, and the OK rule (the amount is read strictly; zero, out of range
// or not a number is refused on the field; otherwise one message goes to the
// server that sent the reply, when it is still connected).
class BuyInDialogLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the amount dialogs")
    Q_PROPERTY(QString IP_PORT MEMBER IP_PORT NOTIFY changed)
    Q_PROPERTY(int gameTypeID MEMBER gameTypeID NOTIFY changed)
    Q_PROPERTY(int gameTourneyID MEMBER gameTourneyID NOTIFY changed)
    Q_PROPERTY(int tableID MEMBER tableID NOTIFY changed)
    Q_PROPERTY(int seatID MEMBER seatID NOTIFY changed)
    Q_PROPERTY(double minAddAmount MEMBER minAddAmount NOTIFY changed)
    Q_PROPERTY(double maxAddAmount MEMBER maxAddAmount NOTIFY changed)
    Q_PROPERTY(double goldPerHand MEMBER goldPerHand NOTIFY changed)
    Q_PROPERTY(double hostTaxAmount MEMBER hostTaxAmount NOTIFY changed)
    Q_PROPERTY(QString currencyString MEMBER currencyString NOTIFY changed)
    Q_PROPERTY(bool isAutoTopOff MEMBER isAutoTopOff NOTIFY changed)
    Q_PROPERTY(bool isSittingOut MEMBER isSittingOut NOTIFY changed)
    Q_PROPERTY(QString gameName MEMBER gameName NOTIFY changed)
    Q_PROPERTY(double sliderValue READ sliderValue WRITE setSliderValue NOTIFY sliderValueChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY sliderValueChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
public:
    using QObject::QObject;

    QString IP_PORT;
    qint32 gameTypeID = -1;
    qint32 gameTourneyID = -1;
    qint32 tableID = -1;
    qint32 seatID = 0;
    double minAddAmount = 0;
    double maxAddAmount = 0;
    double goldPerHand = 0;
    double hostTaxAmount = 0;
    QString currencyString;
    bool isAutoTopOff = false;
    bool isSittingOut = false;
    QString gameName;

    // The reply's fields in the dialog's own setup order.
    Q_INVOKABLE virtual void setupFromList(const QVariantList& args) = 0;

    double sliderValue() const { return m_sliderValue; }
    void setSliderValue(double value);
    // The shared amount as the field shows it.
    QString amountText() const;
    QString errorString() const { return m_error; }

    // The field's text changed: inside the bounds it moves the slider, else it
    // shows the range error and leaves the slider where it was.
    Q_INVOKABLE void textEdited(const QString& text);
    // OK with the field's text and the check boxes: false (and the error on the
    // field) when the amount is refused, and false with the network-error
    // dialog when the server's connection is gone; true once the one message
    // is sent (a second tap sends nothing more).
    Q_INVOKABLE bool ok(const QString& text, bool autoTopOff, bool sitIn = false);
    // The amount in whole hundredths, or -1 when the text is refused.
    qint64 acceptedHundredths(const QString& text) const;

signals:
    void changed();
    void sliderValueChanged();
    void errorStringChanged();

protected:
    virtual void send(ServerConnection* connection, double amount, bool autoTopOff, bool sitIn) = 0;
    void setError(const QString& error);
    // The fields every amount dialog takes from its populate reply (a dialog
    // sets its own ones first); the slider starts at the minimum.
    void applyReply(const QString& ipPort, qint32 gameType, qint32 gameTourney, double minAdd, double maxAdd,
                    double gold, double hostTax, bool autoTopOff);

private:
    double m_sliderValue = 0;
    QString m_error;
    bool m_sent = false;
};

// Money brought to a ring-game seat.
class RingGameAddChipsDialog : public BuyInDialogLogic {
    Q_OBJECT
    QML_ELEMENT
public:
    using BuyInDialogLogic::BuyInDialogLogic;
    void setup(const QString& ipPort, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 seatID,
               double minAddAmount, double maxAddAmount, double goldPerHand, double hostTaxAmount,
               qint32 currencyTypeID, bool isAutoTopOff);
    void setupFromList(const QVariantList& args) override;
    // No server and no table: OK sends nothing.
    Q_INVOKABLE void setupTest(double min, double max);

protected:
    void send(ServerConnection* connection, double amount, bool autoTopOff, bool sitIn) override;
};

// The buy-in of a fast-fold game (maximum before minimum).
class FastPokerJoinGameDialog : public BuyInDialogLogic {
    Q_OBJECT
    QML_ELEMENT
public:
    using BuyInDialogLogic::BuyInDialogLogic;
    void setup(const QString& ipPort, qint32 gameTypeID, qint32 gameTourneyID, const QString& gameName,
               double maxBuyin, double minBuyin, double goldPerHand, double hostTaxAmount, bool isAutoTopOff);
    void setupFromList(const QVariantList& args) override;
    Q_INVOKABLE void setupTest();

protected:
    void send(ServerConnection* connection, double amount, bool autoTopOff, bool sitIn) override;
};

// Chips added in a fast-fold game, with the sit-in choice.
class FastPokerAddChipsDialog : public BuyInDialogLogic {
    Q_OBJECT
    QML_ELEMENT
public:
    using BuyInDialogLogic::BuyInDialogLogic;
    void setup(const QString& ipPort, qint32 gameTypeID, qint32 gameTourneyID, const QString& gameName,
               double maxAddAmount, double minAddAmount, bool isSittingOut, double goldPerHand,
               double hostTaxAmount, qint32 currencyTypeID, bool isAutoTopOff);
    void setupFromList(const QVariantList& args) override;
    Q_INVOKABLE void setupTest();

protected:
    void send(ServerConnection* connection, double amount, bool autoTopOff, bool sitIn) override;
};

} // namespace felt
