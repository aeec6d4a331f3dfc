/*
 * Keeps what a card shows and signals its look when that changes. Card sends its face changes
 * through setCard(), which sets side, index and size together, with -1 for no known card;
 * highlight and shadow have a signal of their own. CardMini holds just a face index, and CardGlyph
 * answers from an index without keeping state.
 */
#include "view/table/cards/Card.h"

#include "constants/CardConstants.h"

namespace felt {

Card::Card(QObject* parent)
    : FeltSprite(parent)
{
    setSize(SMALL_CARD_WIDTH, SMALL_CARD_HEIGHT);
}

int Card::rank() const
{
    return m_index >= 0 ? CardConstants::getRank(m_index) : -1;
}

int Card::suit() const
{
    return m_index >= 0 ? CardConstants::getSuit(m_index) : -1;
}

QString Card::code() const
{
    return m_index >= 0 ? CardConstants::getString(m_index) : QString();
}

void Card::setCard(bool facedown, int index, double w, double h)
{
    // Compared before the fields are overwritten. The size is set in either case: going from the
    // full back to the small one changes the size but not the face, so faceChanged stays silent.
    const bool changed = facedown != m_facedown || index != m_index;
    m_facedown = facedown;
    m_index = index;
    setSize(w, h);
    if (changed)
        emit faceChanged();
}

void Card::setFaceupFromIndex(int index)
{
    if (index < 0 || index > 51)
        return;
    setCard(false, index, CARD_WIDTH, CARD_HEIGHT);
}

void Card::setFaceupFromString(const QString& code)
{
    setFaceupFromIndex(CardConstants::getIndex(code));
}

void Card::setFacedown()
{
    setCard(true, -1, CARD_WIDTH, CARD_HEIGHT);
}

void Card::setFacedownSmall()
{
    setCard(true, -1, SMALL_CARD_WIDTH, SMALL_CARD_HEIGHT);
}

void Card::showValue(int value)
{
    if (value >= 0 && value <= 51)
        setFaceupFromIndex(value);
    else
        setFacedown();
}

void Card::highlight(bool on)
{
    if (on != m_highlight) {
        m_highlight = on;
        emit decorationChanged();
    }
}

void Card::isDropshadow(bool on)
{
    if (on != m_dropshadow) {
        m_dropshadow = on;
        emit decorationChanged();
    }
}

CardMini::CardMini(QObject* parent)
    : FeltSprite(parent)
{
    setSize(CARD_WIDTH, CARD_HEIGHT);
}

void CardMini::setFaceupFromIndex(int index)
{
    // A repeated index is dropped too. The first face is index 12, so a first call with 12 emits
    // nothing.
    if (index < 0 || index > 51 || index == m_index)
        return;
    m_index = index;
    emit faceChanged();
}

void CardMini::setFaceupFromString(const QString& code)
{
    setFaceupFromIndex(CardConstants::getIndex(code));
}

QString CardGlyph::rankText(int index)
{
    if (!isCard(index))
        return {};
    return CardConstants::getString(index).left(1);
}

quint32 CardGlyph::colorOf(int index)
{
    // An index that is no card counts as clubs here and so comes out black.
    const int s = isCard(index) ? CardConstants::getSuit(index) : CardConstants::CLUBS;
    return (s == CardConstants::DIAMONDS || s == CardConstants::HEARTS) ? RED : BLACK;
}

QString CardGlyph::suitName(int index)
{
    if (!isCard(index))
        return {};
    // Indexed by getSuit(), so the order of the names must match its suit numbers.
    static const char* names[] = {"club", "diamond", "heart", "spade"};
    return QString::fromLatin1(names[CardConstants::getSuit(index)]);
}

} // namespace felt
