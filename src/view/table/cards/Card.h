#pragma once

#include "view/table/FeltSprite.h"

#include <QString>

namespace felt {

// A playing card on the felt: face up (a card index 0..51), face down at full
// size, or the small back; with an optional highlight frame and drop shadow.
// The face is drawn from rank and suit by its QML look.
class Card : public FeltSprite {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFacedown READ isFacedown NOTIFY faceChanged)
    Q_PROPERTY(int cardIndex READ cardIndex NOTIFY faceChanged)
    Q_PROPERTY(int rank READ rank NOTIFY faceChanged)
    Q_PROPERTY(int suit READ suit NOTIFY faceChanged)
    Q_PROPERTY(QString code READ code NOTIFY faceChanged)
    Q_PROPERTY(bool isHighlight READ isHighlight WRITE highlight NOTIFY decorationChanged)
    Q_PROPERTY(bool dropshadow READ dropshadow WRITE isDropshadow NOTIFY decorationChanged)
public:
    static constexpr int CARD_WIDTH = 49;
    static constexpr int CARD_HEIGHT = 71;
    static constexpr int SMALL_CARD_WIDTH = 28;
    static constexpr int SMALL_CARD_HEIGHT = 40;

    explicit Card(QObject* parent = nullptr);

    bool isFacedown() const { return m_facedown; }
    int cardIndex() const { return m_index; }
    int rank() const;
    int suit() const;
    QString code() const;
    bool isHighlight() const { return m_highlight; }
    bool dropshadow() const { return m_dropshadow; }

    // An index outside 0..51 is ignored: the card keeps what it shows.
    Q_INVOKABLE void setFaceupFromIndex(int index);
    Q_INVOKABLE void setFaceupFromString(const QString& code);
    Q_INVOKABLE void setFacedown();
    Q_INVOKABLE void setFacedownSmall();
    // The table model's value: a known card face up, anything else face down,
    // so a card never keeps a stale face.
    Q_INVOKABLE void showValue(int value);
    Q_INVOKABLE void highlight(bool on);
    Q_INVOKABLE void isDropshadow(bool on);
    static double getWidthToHeightRatio() { return double(CARD_WIDTH) / CARD_HEIGHT; }

signals:
    void faceChanged();
    void decorationChanged();

private:
    void setCard(bool facedown, int index, double w, double h);

    bool m_facedown = true;
    int m_index = -1;
    bool m_highlight = false;
    bool m_dropshadow = true;
};

// The mini card of the open-tables list: always a face, ace of clubs at first.
class CardMini : public FeltSprite {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cardIndex READ cardIndex NOTIFY faceChanged)
public:
    static constexpr int CARD_WIDTH = 14;
    static constexpr int CARD_HEIGHT = 26;
    explicit CardMini(QObject* parent = nullptr);
    int cardIndex() const { return m_index; }
    Q_INVOKABLE void setFaceupFromIndex(int index);
    Q_INVOKABLE void setFaceupFromString(const QString& code);
    static double getWidthToHeightRatio() { return double(CARD_WIDTH) / CARD_HEIGHT; }
signals:
    void faceChanged();

private:
    int m_index = 12;
};

// The inline card glyph of chat lines: rank character and suit, black for
// clubs and spades, red for diamonds and hearts.
class CardGlyph : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr quint32 BLACK = 0x000000;
    static constexpr quint32 RED = 0xDC402F;
    // "" for no card.
    Q_INVOKABLE static QString rankText(int index);
    Q_INVOKABLE static quint32 colorOf(int index);
    // "club", "diamond", "heart", "spade" or "".
    Q_INVOKABLE static QString suitName(int index);
    Q_INVOKABLE static bool isCard(int index) { return index >= 0 && index <= 51; }
};

} // namespace felt
