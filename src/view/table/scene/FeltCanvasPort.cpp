/*
 * Turns calls made with indices and plain QObject handles into calls on the table canvas and its
 * seats, cards and chips. Positions and objects are looked up anew on each call; only the
 * temporary chips are remembered, from createTempChips until removeTempChips or the destructor.
 * Without a canvas the lookups give empty points, null or zero, and a handle of the wrong type is
 * ignored, so callers need no checks of their own.
 */
#include "view/table/scene/FeltCanvasPort.h"

#include "models/SeatModel.h"
#include "view/table/PokerTableContainer.h"

namespace felt {

namespace {
// qobject_cast gives null both for a null handle and for an object of another type, so one test at
// the caller covers the two cases.
template <class T>
T* as(QObject* o)
{
    return qobject_cast<T*>(o);
}
// QList::value returns a default point, (0, 0), for an index out of range, where the index
// operator would not tolerate it.
QPointF at(const QList<QPointF>& list, int i) { return list.value(i); }
} // namespace

FeltCanvasPort::FeltCanvasPort(PokerTableContainer* canvas)
    : m_canvas(canvas)
{
}

// Deletes the temporary chips still listed. removeTempChips takes a chip off the list before
// scheduling its deletion, so that one isn't deleted again here.
FeltCanvasPort::~FeltCanvasPort() { qDeleteAll(m_temps); }

int FeltCanvasPort::seatViews() const { return m_canvas ? int(m_canvas->seats().size()) : 0; }
int FeltCanvasPort::potSpots() const { return m_canvas ? int(m_canvas->pots().size()) : 0; }

QPointF FeltCanvasPort::communityCardPoint(int index) const
{
    return m_canvas ? at(m_canvas->positions().communityCards, index) : QPointF();
}

QPointF FeltCanvasPort::seatCardPoint(int seatView, int slot, int numberOfCards) const
{
    if (!m_canvas)
        return {};
    // There may be no seat for this index; the card position is then worked out as for a seat that
    // isn't left-oriented.
    const Seat* seat = m_canvas->seatAt(seatView);
    return m_canvas->positions().getSeatCardPos(seatView, slot, numberOfCards, seat && seat->leftOrientation());
}

QPointF FeltCanvasPort::betPoint(int seatView) const
{
    return m_canvas ? at(m_canvas->positions().chips, seatView) : QPointF();
}

QPointF FeltCanvasPort::potPoint(int potIndex) const
{
    return m_canvas ? at(m_canvas->positions().pots, potIndex) : QPointF();
}

QPointF FeltCanvasPort::dealerButtonPoint(int seatView) const
{
    return m_canvas ? at(m_canvas->positions().dealerButtons, seatView) : QPointF();
}

QObject* FeltCanvasPort::communityCard(int index) const
{
    return m_canvas ? m_canvas->communityCards().value(index) : nullptr;
}
QObject* FeltCanvasPort::holeCard(int seatView, int slot) const
{
    return m_canvas ? m_canvas->playerCard(seatView, slot) : nullptr;
}
QObject* FeltCanvasPort::bet(int seatView) const { return m_canvas ? m_canvas->betAt(seatView) : nullptr; }
QObject* FeltCanvasPort::pot(int potIndex) const { return m_canvas ? m_canvas->potAt(potIndex) : nullptr; }
QObject* FeltCanvasPort::dealerButton() const { return m_canvas ? m_canvas->dealerButton() : nullptr; }

void FeltCanvasPort::cardFaceUp(QObject* card, int value)
{
    if (Card* c = as<Card>(card))
        c->setFaceupFromIndex(value);
}

void FeltCanvasPort::cardFaceDown(QObject* card)
{
    if (Card* c = as<Card>(card))
        c->setFacedown();
}

void FeltCanvasPort::cardHighlight(QObject* card, bool on)
{
    if (Card* c = as<Card>(card))
        c->highlight(on);
}

bool FeltCanvasPort::isCardHighlighted(QObject* card) const
{
    const Card* c = as<Card>(card);
    return c && c->isHighlight();
}

void FeltCanvasPort::chipsDraw(QObject* chips, double amount, QPointF point)
{
    // The casts cut the fraction toward zero, so a point at 10.9 draws at 10.
    if (Chips* c = as<Chips>(chips))
        c->drawCenteredInBox(amount, int(point.x()), int(point.y()));
}

double FeltCanvasPort::chipsAmount(QObject* chips) const
{
    const Chips* c = as<Chips>(chips);
    // 0 is also the answer for a handle that isn't chips, so it can't be told from an empty stack.
    return c ? c->amount() : 0;
}

QSizeF FeltCanvasPort::chipsSize(QObject* chips) const
{
    const Chips* c = as<Chips>(chips);
    return c ? QSizeF(c->width(), c->height()) : QSizeF();
}

QObject* FeltCanvasPort::createTempChips(bool withBackground)
{
    if (!m_canvas)
        return nullptr;
    Chips* c = m_canvas->createChips(false, withBackground);
    if (c) {
        c->setVisible(true);
        // Listed before the callback runs, so a listener that reads tempChips already finds the
        // new chips.
        m_temps << c;
        if (m_tempsChanged)
            m_tempsChanged();
    }
    return c;
}

void FeltCanvasPort::removeTempChips(QObject* chips)
{
    Chips* c = as<Chips>(chips);
    // Only chips made by createTempChips are on the list. The table's own bet and pot chips are
    // left alone, and so is a second call for the same chips.
    if (!c || !m_temps.removeOne(c))
        return;
    // The listener sees the list without these chips while the object itself still exists.
    if (m_tempsChanged)
        m_tempsChanged();
    // Deletion waits for the event loop, so code further up the call stack can finish with the
    // object.
    c->deleteLater();
}

// Returns a separate list, so a caller can remove chips while walking through it.
QList<QObject*> FeltCanvasPort::tempChips() const
{
    QList<QObject*> out;
    for (Chips* c : m_temps)
        out << c;
    return out;
}

void FeltCanvasPort::seatDraw(int seatView, const SeatModel& seat, bool showJoinButton, double timingDivisor)
{
    Seat* s = m_canvas ? m_canvas->seatAt(seatView) : nullptr;
    if (!s)
        return;
    // A seat without a nickname gets an empty text, and the seat's own orientation is passed back
    // so that a redraw doesn't turn it.
    s->setup(seat.isPlayerSeatedHere, showJoinButton, seat.isSittingIn, seat.nickname.value_or(QString()), seat.money,
             seat.avatar, s->leftOrientation(), timingDivisor);
}

void FeltCanvasPort::seatSetAction(int seatView, int actionID)
{
    // An index without a seat is skipped silently, as in the timer call below.
    if (Seat* s = m_canvas ? m_canvas->seatAt(seatView) : nullptr)
        s->setAction(actionID);
}

void FeltCanvasPort::seatProgressTimer(int seatView, int seconds, bool isFirstHurryUp)
{
    if (Seat* s = m_canvas ? m_canvas->seatAt(seatView) : nullptr)
        s->setProgressTimer(seconds, isFirstHurryUp);
}

} // namespace felt
