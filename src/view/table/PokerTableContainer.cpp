/*
 * Creates the parts of a poker table, lays them out and cuts them down to the table's size. The
 * constructor makes parts for every position; setup() stores the size and the callback, and
 * build() places the parts, applies the masks if m_isInit is set and then calls back. Seats, bet
 * chips and hole cards are parallel lists, so one index means the same player in each of them.
 * Before the cut that index is a design position, afterwards it is a place among the kept ones,
 * which is why full placement comes first.
 */
#include "view/table/PokerTableContainer.h"

#include "constants/GameConstants.h"

#include <QPointer>

namespace felt {

DealerButton::DealerButton(QObject* parent)
    : FeltSprite(parent)
{
    setSize(23, 20);
}

PokerTableContainer::PokerTableContainer(QObject* parent)
    : QObject(parent)
{
    addTableComponents();
}

PokerTableContainer::~PokerTableContainer() = default;

void PokerTableContainer::addTableComponents()
{
    for (int i = 0; i < 5; ++i)
        m_community.append(new Card(this));
    m_dealerButton = new DealerButton(this);
    for (int i = 0; i < TableConfig::POTS; ++i)
        m_pots.append(new Chips(23, 18, 4, Chips::TOP, true, true, QStringLiteral("center"),
            TableConfig::isPotAnchoredTop(i) ? QStringLiteral("top") : QStringLiteral("bottom"), this));
    for (int i = 0; i < TableConfig::POSITIONS; ++i)
        m_chips.append(new Chips(23, 18, 4, Chips::TOP, false, true, QStringLiteral("center"), QStringLiteral("top"), this));
    for (int s = 0; s < TableConfig::POSITIONS; ++s)
        for (int k = 0; k < 4; ++k)
            m_cards[k].append(new Card(this));
    for (int p = 0; p < TableConfig::POSITIONS; ++p) {
        auto* seat = new Seat(this);
        seat->setup(false, true, true, QString(), 0, std::optional<QString>(), TableConfig::isLeftOrientedPosition(p),
            GameConstants::TABLE_TIMING_SPEED____NONE);
        connect(seat, &Seat::joinSeatButtonClick, this, [this](Seat* which) {
            // The index is found at click time, not captured at creation, because applyMasks()
            // renumbers the seats. A seat no longer in the list gives -1 and is ignored.
            const int index = int(m_seats.indexOf(which));
            if (index >= 0)
                emit joinSeatButtonClick(index);
        });
        m_seats.append(seat);
    }
}

// On a canvas that is already built the callback runs at once; otherwise build() runs it. Only the
// latest callback is kept, and nothing is laid out again here.
void PokerTableContainer::setup(int maxTablePlayers, int numberOfCardsDealtIn, Callback completed)
{
    m_maxPlayers = maxTablePlayers;
    m_numCards = numberOfCardsDealtIn;
    m_callback = std::move(completed);
    emit configChanged();
    if (m_built && m_callback)
        m_callback();
}

// A value that can't be called becomes an empty callback, which the checks before each call skip.
void PokerTableContainer::setup(int maxTablePlayers, int numberOfCardsDealtIn, const QJSValue& completed)
{
    Callback cb;
    if (completed.isCallable())
        cb = [completed]() mutable { completed.call(); };
    setup(maxTablePlayers, numberOfCardsDealtIn, std::move(cb));
}

void PokerTableContainer::positionHoleCards()
{
    for (int s = 0; s < m_seats.size(); ++s) {
        const bool left = m_config.seatLeftOrientation.value(s, true);
        for (int k = 0; k < 4; ++k) {
            if (Card* c = m_cards[k].value(s)) {
                const QPointF p = m_config.getTableCardPos(s, k, m_numCards, left);
                c->move(p.x(), p.y());
            }
        }
    }
}

void PokerTableContainer::build(double width, double height)
{
    // The canvas is built once, since the loops below pair each part with its position in the
    // uncut configuration.
    if (m_built)
        return;
    for (int i = 0; i < m_community.size(); ++i)
        m_community[i]->move(m_config.communityCards[i].x(), m_config.communityCards[i].y());
    m_dealerButton->move(m_config.dealerButtons[0].x(), m_config.dealerButtons[0].y());
    for (int i = 0; i < m_pots.size(); ++i)
        m_pots[i]->move(m_config.pots[i].x(), m_config.pots[i].y());
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips[i]->move(m_config.chips[i].x(), m_config.chips[i].y());
    for (int i = 0; i < m_seats.size(); ++i)
        m_seats[i]->move(m_config.seats[i].x(), m_config.seats[i].y());
    positionHoleCards();
    resizeAndScaleTable(width, height);
    if (m_isInit)
        applyMasks();
    // Set before the signal and the callback, so a setup() call made from either one finds the
    // canvas built.
    m_built = true;
    emit built();
    if (m_callback)
        m_callback();
}

void PokerTableContainer::resizeAndScaleTable(double width, double height)
{
    m_scale = TableConfig::scaleFor(width, height);
    emit built();
}

namespace {
// Keeps the items whose old index is listed, in their old order: from four items with 0 and 2
// used, old 2 becomes new 1. The rest are deleted later, from the event loop, so pointers to them
// stay valid until control returns there.
template <class T>
QList<T*> keep(const QList<T*>& list, const QList<int>& used)
{
    QList<T*> out;
    for (int i = 0; i < list.size(); ++i) {
        if (used.contains(i))
            out.append(list[i]);
        else
            list[i]->deleteLater();
    }
    return out;
}
} // namespace

void PokerTableContainer::applyMasks()
{
    // Hole cards are placed and hidden whatever the size.
    positionHoleCards();
    for (auto& list : m_cards)
        makeArrayInvisible(list);
    // These are positions in the uncut layout, so the lists must still be full at this point. An
    // empty result means no layout for this size, and all parts stay.
    const QList<int> used = TableConfig::positionsUsed(m_maxPlayers);
    if (used.isEmpty())
        return;
    const int hero = TableConfig::heroSpot(m_maxPlayers);
    // Taken before the seats are cut, because the hero spot is a design position and would point
    // at another seat afterwards.
    m_heroSeat = m_seats.value(hero);
    m_seats = keep(m_seats, used);
    m_chips = keep(m_chips, used);
    for (auto& list : m_cards)
        list = keep(list, used);
    m_config.applyMasks(m_maxPlayers);
    QList<int> pots;
    for (int i = 0; i < TableConfig::potsKept(m_maxPlayers); ++i)
        pots.append(i);
    m_pots = keep(m_pots, pots);
    emit partsChanged();
}

Card* PokerTableContainer::playerCard(int seatIndex, int card) const
{
    if (card < 0 || card > 3)
        return nullptr;
    return m_cards[card].value(seatIndex);
}

// Covers the seat and its hole cards at their configured places, whether or not they are shown,
// unlike keepClearAreas(), which uses the current ones.
QRectF PokerTableContainer::seatArea(int seatIndex) const
{
    if (seatIndex < 0 || seatIndex >= m_config.seats.size())
        return {};
    QRectF area(m_config.seats[seatIndex], QSizeF(Seat::WIDTH, Seat::HEIGHT));
    const bool left = m_config.seatLeftOrientation.value(seatIndex, true);
    for (int c = 0; c < m_numCards && c < 4; ++c)
        area |= QRectF(m_config.getTableCardPos(seatIndex, c, m_numCards, left), m_config.cardSizeTable);
    return area;
}

QVariantList PokerTableContainer::keepClearAreas(int heroSeatIndex) const
{
    QVariantList out;
    // Where the seats and cards are now (a fast-fold table turns them round the hero).
    for (int i = 0; i < m_seats.size(); ++i) {
        const Seat* seat = m_seats[i];
        if (i == heroSeatIndex || !seat->isVisible() || !seat->showPlayer())
            continue;
        QRectF area(seat->x(), seat->y(), Seat::WIDTH, Seat::HEIGHT);
        for (const QList<Card*>& cards : m_cards)
            if (const Card* c = cards.value(i); c && c->isVisible())
                area |= QRectF(c->x(), c->y(), c->width(), c->height());
        out.append(area);
    }
    // A box measures its label at the design size; a phone draws it larger.
    const auto chipsArea = [](const Chips* c) {
        const QRectF r(c->x(), c->y(), c->width(), c->height());
        // Widens the box by 15 percent on each side and 4 above and below. A box 40 by 20 becomes
        // 52 by 28.
        return r.adjusted(-r.width() * 0.15, -4, r.width() * 0.15, 4);
    };
    for (const QList<Chips*>* list : { &m_chips, &m_pots })
        for (const Chips* c : *list)
            if (c->isVisible() && c->amount() > 0)
                out.append(chipsArea(c));
    for (const Card* c : m_community)
        if (c->isVisible())
            out.append(QRectF(c->x(), c->y(), c->width(), c->height()));
    return out;
}

// The chips get no parent, so the caller must take ownership of them.
Chips* PokerTableContainer::createChips(bool isDrawPotLabel, bool isDrawBackgroundSkin) const
{
    return new Chips(m_config.chipSize.width(), m_config.chipSize.height(), m_config.chipHeightOverlap, Chips::TOP,
        isDrawPotLabel, isDrawBackgroundSkin, QStringLiteral("center"), QStringLiteral("top"));
}

namespace {
template <class T>
QList<QObject*> objects(const QList<T*>& list)
{
    QList<QObject*> out;
    for (T* o : list)
        out.append(o);
    return out;
}
} // namespace

QList<QObject*> PokerTableContainer::communityCardObjects() const { return objects(m_community); }
QList<QObject*> PokerTableContainer::seatObjects() const { return objects(m_seats); }
QList<QObject*> PokerTableContainer::chipObjects() const { return objects(m_chips); }
QList<QObject*> PokerTableContainer::potObjects() const { return objects(m_pots); }
// Lists the cards seat by seat, four to a seat, so card k of seat s is at 4 * s + k; card 1 of
// seat 2 is at 9.
QList<QObject*> PokerTableContainer::holeCardObjects() const
{
    QList<QObject*> out;
    for (int s = 0; s < m_seats.size(); ++s)
        for (int k = 0; k < 4; ++k)
            out.append(m_cards[k].value(s));
    return out;
}

} // namespace felt
