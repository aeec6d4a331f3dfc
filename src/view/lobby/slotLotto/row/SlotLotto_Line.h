#pragma once

#include "view/lobby/slotLotto/row/CardGroup.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// One numbered wager line: the bet input, the card row, the match and
// hand-bonus win boxes and the overlay that marks an error or a line that
// was not wagered. Its look is SlotLotto_LineView.
class SlotLotto_Line : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the board")
    Q_PROPERTY(int lineNumber READ lineNumber CONSTANT)
    Q_PROPERTY(felt::CardGroup* cardGroup READ cardGroup CONSTANT)
    Q_PROPERTY(QString betText READ betText WRITE setBetText NOTIFY betChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isErrorOverlay READ isErrorOverlay NOTIFY stateChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY stateChanged)
    Q_PROPERTY(bool isHighlighted READ isHighlighted NOTIFY stateChanged)
    Q_PROPERTY(QString matchText READ matchText NOTIFY stateChanged)
    Q_PROPERTY(QString handBonusText READ handBonusText NOTIFY stateChanged)
public:
    static constexpr int NORMAL_FONT_SIZE = 28;

    explicit SlotLotto_Line(QObject* parent = nullptr);

    void setup(qint32 lineNumber);
    void reset();
    void setBet(double amount);
    void resetEnterBetInput() { setBetText(QString()); }
    // 0 when empty or when the text reads as no number.
    double getBet() const;
    void highlight(bool on);
    void setMatchWinnings(double amount);
    void setHandBonusWinnings(double amount);
    void setMatchWinningsForUnwagered(double amount) { setMatchWinnings(amount); }
    void setHandBonusWinningsForUnwagered(double amount) { setHandBonusWinnings(amount); }
    void resetMatchWinnings();
    void resetHandBonusWinnings();
    void highlightMatchWinCards(const QString& cards) { m_cards->highlightMatchCards(cards); }
    void resetCards() { m_cards->resetCards(); }
    void setCards(const QString& cards) { m_cards->setCards(cards); }
    void errorOverlayShow(bool on, const QString& text = QString());
    void betInputsEnable(bool on);
    // A touch that ends on the overlay hides it.
    Q_INVOKABLE void overlayTapped() { errorOverlayShow(false); }

    int lineNumber() const { return m_lineNumber; }
    CardGroup* cardGroup() const { return m_cards; }
    QString betText() const { return m_betText; }
    // Applies the input rule to what was typed.
    void setBetText(const QString& text);
    bool inputEnabled() const { return m_inputEnabled; }
    bool isErrorOverlay() const { return m_isErrorOverlay; }
    QString errorString() const { return m_errorString; }
    bool isHighlighted() const { return m_highlighted; }
    QString matchText() const { return m_matchText; }
    QString handBonusText() const { return m_handBonusText; }

signals:
    void betChanged();
    void stateChanged();

private:
    CardGroup* m_cards;
    int m_lineNumber = 0;
    QString m_betText;
    bool m_inputEnabled = true;
    bool m_isErrorOverlay = false;
    QString m_errorString;
    bool m_highlighted = false;
    QString m_matchText;
    QString m_handBonusText;
};

} // namespace felt
