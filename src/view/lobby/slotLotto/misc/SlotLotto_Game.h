/*
 * Declares the object that the board's QML view binds to and that C++ code drives. The view reads
 * the properties and calls the invokable methods, while dealing, validating and drawing are plain
 * C++ calls. Ticker, callout and drawing state each have one notify signal, so a change to one
 * value makes the bindings of its group read again. The match row, ticker and lines are constant
 * objects, and they announce changes to their own contents themselves.
 */
#pragma once

#include "models/SlotLotto_LineWagerResultModel.h"
#include "models/SlotLotto_WagerModel.h"
#include "view/helpers/labels/TickerLabel.h"
#include "view/lobby/slotLotto/misc/SlotLottoRules.h"
#include "view/lobby/slotLotto/row/SlotLotto_Line.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The lottery board: the match row with the player's amount and five wager
// lines. It checks and sums the bets and plays the draw sequence on the frame
// clock, raising showWinningsAnimationsCompleted at its end. Its look is
// SlotLotto_GameView (989 x 672 design pixels).
class SlotLotto_Game : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the lottery screen")
    Q_PROPERTY(felt::CardGroup* matchCardsCardGroup READ matchCardsCardGroup CONSTANT)
    Q_PROPERTY(felt::TickerLabel* currencyTicker READ currencyTicker CONSTANT)
    Q_PROPERTY(QList<QObject*> lines READ lineObjects CONSTANT)
    Q_PROPERTY(bool tickerVisible READ tickerVisible NOTIFY tickerChanged)
    Q_PROPERTY(QColor tickerColor READ tickerColor NOTIFY tickerChanged)
    // The callout on display: "" none, "addCurrency" at the ticker, "enterWagers" at a line's bet.
    Q_PROPERTY(QString calloutKind READ calloutKind NOTIFY calloutChanged)
    Q_PROPERTY(QString calloutText READ calloutText NOTIFY calloutChanged)
    Q_PROPERTY(QColor calloutColor READ calloutColor NOTIFY calloutChanged)
    Q_PROPERTY(int calloutLine READ calloutLine NOTIFY calloutChanged)
    Q_PROPERTY(bool isDrawing READ isDrawing NOTIFY drawingChanged)
public:
    static constexpr int WIDTH = 989;
    static constexpr int HEIGHT = 672;

    explicit SlotLotto_Game(QObject* parent = nullptr);
    ~SlotLotto_Game() override;

    void reset();
    void resetRows();
    void resetCards();
    Q_INVOKABLE void resetBets();
    void resetWinAmounts();
    void resetBetweenHands();
    void hideCurrency();
    void tickerSet(double amount, int currencyID);
    // Changes the amount only: colour, currency text and visibility stay as tickerSet or
    // hideCurrency left them, so a hidden ticker stays hidden.
    void tickerAdd(double amount) { m_ticker->add(amount); }
    Q_INVOKABLE void setBets(double amount);
    void showAddChipsCallout(int currencyID);
    // Without a line given, the callout points at the first line's bet.
    void showEnterWagersCallout(int currencyID, const QString& text, int line = 1);
    Q_INVOKABLE void closeCallout();
    // The add button of the add-currency callout.
    Q_INVOKABLE void calloutAddPressed();
    double getBets() const;
    bool betsValidate(int currencyID, double minBet, double maxBet);
    QList<SlotLotto_WagerModel> getWagers() const;
    bool isAnyBetValid(double amount) const;
    SlotLotto_Line* getLine(int lineNumber) const;
    // An empty text hides the match row instead of dealing.
    void dealMatchCards(const QString& cards) { m_match->setCards(cards); }
    void dealLineCards(const SlotLotto_LineModel& line);
    void highlightMatchWinCards(const SlotLotto_LineModel& line);
    void lineShowError(int lineNumber, const QString& text);
    // Plays the draw sequence; the first step runs during the call.
    void showWinnings(const QString& matchCards, const SlotLottoRules::ResultList& results);
    void betInputsEnable(bool on);
    SlotLottoRules::BetTexts betTexts() const;

    CardGroup* matchCardsCardGroup() const { return m_match; }
    TickerLabel* currencyTicker() const { return m_ticker; }
    QList<QObject*> lineObjects() const;
    bool tickerVisible() const { return m_tickerVisible; }
    QColor tickerColor() const { return m_tickerColor; }
    QString calloutKind() const { return m_calloutKind; }
    QString calloutText() const { return m_calloutText; }
    QColor calloutColor() const { return m_calloutColor; }
    int calloutLine() const { return m_calloutLine; }
    bool isDrawing() const { return m_drawing; }

signals:
    void showWinningsAnimationsCompleted();
    // A request to whoever holds the board, which opens no dialog itself.
    void addChipsDialog();
    void tickerChanged();
    void calloutChanged();
    void drawingChanged();

private:
    void runStep(const SlotLottoRules::DrawStep& step, const QString& matchCards,
                 const SlotLottoRules::ResultList& results);
    void showWin(SlotLotto_Line* line, bool wagered, bool match, double amount);

    // Set in the constructor and not replaced afterwards, so the methods use the row and the
    // ticker without a null test.
    CardGroup* m_match;
    TickerLabel* m_ticker;
    // Indexed by line number minus 1; a number that comes from outside should go through getLine,
    // which checks its range.
    std::array<SlotLotto_Line*, SlotLottoRules::LINES> m_lines {};
    bool m_tickerVisible = false;
    // Invalid until the first tickerSet, and kept while the ticker is hidden.
    QColor m_tickerColor;
    // The kind doubles as the open flag that closeCallout and calloutAddPressed test, so kind and
    // text are set and cleared together.
    QString m_calloutKind, m_calloutText;
    QColor m_calloutColor;
    int m_calloutLine = 0;
    // Lowered only by the Completed step, so a schedule needs that step for a draw to end.
    bool m_drawing = false;
};

} // namespace felt
