#pragma once

#include "view/table/cards/Card.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The prompt after the hero has won a hand: which hole cards to show. Every
// dealt card starts marked; a tap toggles a card's mark. It answers once (the
// show button, the close icon, the cancel label or the time-out) with one
// show-winning-hand move and then closes itself. The answer is 90000 plus
// 1000, 100, 10 and 1 for the marked first to fourth card; closing unmarks
// every card first, so it always answers 90000.
class ShowWinningHandRequestDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(felt::Card* c1 READ c1 CONSTANT)
    Q_PROPERTY(felt::Card* c2 READ c2 CONSTANT)
    Q_PROPERTY(felt::Card* c3 READ c3 CONSTANT)
    Q_PROPERTY(felt::Card* c4 READ c4 CONSTANT)
    Q_PROPERTY(bool isFourCards READ isFourCards NOTIFY setupChanged)
    Q_PROPERTY(bool isAnswered READ isAnswered NOTIFY answered)
public:
    static constexpr int ANSWER_NONE = 90000;

    explicit ShowWinningHandRequestDialog(QObject* parent = nullptr);
    ~ShowWinningHandRequestDialog() override;

    Card* c1() { return &m_cards[0]; }
    Card* c2() { return &m_cards[1]; }
    Card* c3() { return &m_cards[2]; }
    Card* c4() { return &m_cards[3]; }
    Card* card(int index) { return index >= 0 && index < 4 ? &m_cards[index] : nullptr; }
    bool isFourCards() const { return numberOfCardsDealtIn == 4; }
    bool isAnswered() const { return m_answered; }
    bool isTimeOutRunning() const { return m_timeOut != 0; }

    // Stores the table, the hero's seat and cards, and starts the time-out at once.
    void setup(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 heroSeat, qint32 card1, qint32 card2,
               qint32 card3, qint32 card4, double timeSecs, qint32 numberOfCardsDealtIn);
    // The selection shown at first: every dealt card face up and marked.
    Q_INVOKABLE void layoutCards();
    Q_INVOKABLE void toggleCard(int index);
    // The value the marks stand for now.
    int selectionValue() const;

    Q_INVOKABLE void showButton_clickHandler();
    // Close icon, cancel label and time-out: unmark all, then answer.
    Q_INVOKABLE void closeIcon_clickHandler();
    // Ends the prompt without answering (its screen went away).
    void dispose();

    qint32 gameTypeID = -1;
    qint32 gameTourneyID = -1;
    qint32 tableID = -1;
    qint32 heroSeat = -1;
    qint32 card1 = -1, card2 = -1, card3 = -1, card4 = -1;
    double timeSecs = 0;
    qint32 numberOfCardsDealtIn = -1;

signals:
    void setupChanged();
    // The prompt is done: its look removes and disposes itself.
    void answered();

private:
    void cancelTimeOut();
    void removeLook();

    Card m_cards[4];
    int m_timeOut = 0;
    bool m_answered = false;
};

} // namespace felt
