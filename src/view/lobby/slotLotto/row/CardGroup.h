#pragma once

#include "view/table/cards/Card.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace felt {

// One card of a lottery row: a face scaled to the row's height, a green
// highlight frame, and its own fade and slide on the frame clock.
class SlotLotto_Card : public Card {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a card row")
public:
    static constexpr int CARD_WIDTH__SLOT_LOTTO = 92;
    static constexpr int CARD_HEIGHT__SLOT_LOTTO = 132;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double SLIDE_SECONDS = 0.25;

    explicit SlotLotto_Card(QObject* parent = nullptr);
    ~SlotLotto_Card() override;

    // The face of a known card at the row's height h; an unknown text changes nothing.
    void setFaceupFromString(const QString& code, double rowHeight);
    void setCardAndFadeIn(const QString& code, double rowHeight);
    // Lights the frame when the text holds this card; never switches it off.
    void highlightIfIncludes(const QString& text);
    // Slides to x (and y) over the slide time after a delay.
    void slideTo(double x, double y, double delaySeconds);
    void stopTweens();

private:
    void frame(double seconds);

    int m_frameHandler = 0;
    double m_fadeElapsed = -1;
    double m_slideElapsed = -1;
    double m_slideDelay = 0;
    double m_fromX = 0, m_toX = 0, m_fromY = 0, m_toY = 0;
};

// A row of three or five cards with its caption: the match row or a wager line's row.
class CardGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a line or the board's header")
    Q_PROPERTY(int lineNumber READ lineNumber NOTIFY changed)
    Q_PROPERTY(bool isMatch READ isMatch NOTIFY changed)
    Q_PROPERTY(bool is5Cards READ is5Cards NOTIFY changed)
    Q_PROPERTY(bool cardsVisible READ cardsVisible NOTIFY changed)
    Q_PROPERTY(QList<QObject*> cards READ cardObjects CONSTANT)
    Q_PROPERTY(double groupWidth READ groupWidth WRITE setGroupWidth NOTIFY changed)
    Q_PROPERTY(double groupHeight READ groupHeight WRITE setGroupHeight NOTIFY changed)
public:
    explicit CardGroup(QObject* parent = nullptr);

    void setup(qint32 lineNumber);
    // Deals the cards of the text with the slide-out and fade-in.
    Q_INVOKABLE void setCards(const QString& cardText);
    Q_INVOKABLE void resetCards();
    void reset() { resetCards(); }
    void highlightMatchCards(const QString& cardText);

    int lineNumber() const { return m_lineNumber; }
    bool isMatch() const { return m_isMatch; }
    bool is5Cards() const { return m_is5Cards; }
    bool cardsVisible() const { return m_cardsVisible; }
    double groupWidth() const { return m_width; }
    double groupHeight() const { return m_height; }
    void setGroupWidth(double w);
    void setGroupHeight(double h);
    SlotLotto_Card* card(int slot) const { return m_cards[std::size_t(slot - 1)]; }
    QList<QObject*> cardObjects() const;
    // The cards shown, as their two-character texts (tests read them).
    QStringList shownCodes() const;
    QList<int> highlightedSlots() const;

signals:
    void changed();

private:
    std::array<SlotLotto_Card*, 5> m_cards {};
    int m_lineNumber = 0;
    bool m_isMatch = false;
    bool m_is5Cards = false;
    bool m_cardsVisible = false;
    double m_width = 460;
    double m_height = 96;
};

} // namespace felt
