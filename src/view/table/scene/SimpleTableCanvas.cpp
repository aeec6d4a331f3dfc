/*
 * Lays out a poker table by arithmetic on a fixed design area and keeps the state of each element
 * in a SceneSprite. The board, pot and dealer sprites live as long as the canvas, while setup()
 * rebuilds the sprites that depend on the number of seats. Drawing calls cast the element they are
 * given back to a sprite, change its fields and call touch(), so that bindings read them again.
 * Showing and hiding cards, bets and pots is left to the caller.
 */
#include "view/table/scene/SimpleTableCanvas.h"

#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "util/Utils.h"

#include <QtMath>

namespace felt {

namespace {
constexpr double CARD_W = 49;
constexpr double CARD_H = 71;
constexpr double CENTRE_X = SimpleTableCanvas::WIDTH / 2;
constexpr double CENTRE_Y = 225;
constexpr double RADIUS_X = 372;
constexpr double RADIUS_Y = 182;
constexpr double CHIP_BOX_W = 64;
constexpr double CHIP_BOX_H = 22;
} // namespace

SimpleTableCanvas::SimpleTableCanvas(QObject* parent)
    : QObject(parent)
{
    for (int i = 0; i < 5; ++i)
        m_community << new SceneSprite(CARD_W, CARD_H, this);
    for (int i = 0; i < POT_SPOTS; ++i)
        m_pots << new SceneSprite(CHIP_BOX_W, CHIP_BOX_H, this);
    m_dealer = new SceneSprite(23, 20, this);
}

void SimpleTableCanvas::setup(int maxTablePlayers)
{
    const int n = qBound(TableModel::MIN_TABLE_PLAYERS, maxTablePlayers, TableModel::MAX_TABLE_PLAYERS);
    // The old sprites are destroyed at once, so element pointers fetched before setup() must not
    // be used after it.
    qDeleteAll(m_seats);
    qDeleteAll(m_holeCards);
    qDeleteAll(m_bets);
    m_seats.clear();
    m_holeCards.clear();
    m_bets.clear();
    m_actions = QList<int>(n, -1);
    // Must be set before the loop, since seatPoint() divides the oval by it.
    m_count = n;
    for (int i = 0; i < n; ++i) {
        auto* seat = new SceneSprite(128, 54, this);
        const QPointF p = seatPoint(i);
        seat->m_x = p.x() - 64;
        seat->m_y = p.y() - 27;
        seat->m_visible = true;
        seat->m_state = QStringLiteral("emptySeat");
        m_seats << seat;
        for (int slot = 0; slot < 4; ++slot)
            m_holeCards << new SceneSprite(CARD_W, CARD_H, this);
        m_bets << new SceneSprite(CHIP_BOX_W, CHIP_BOX_H, this);
    }
    emit partsChanged();
}

QPointF SimpleTableCanvas::seatPoint(int seatView) const
{
    // Keeps the division valid before setup() has run.
    const int n = qMax(1, m_count);
    // Seat 0 at the bottom centre, the others clockwise.
    const double a = M_PI / 2 + 2 * M_PI * seatView / n;
    // y grows downwards, so a sine of 1 is the bottom. With 4 seats, seat 0 is at (446, 407) and
    // seat 1 at (74, 225).
    return { CENTRE_X + RADIUS_X * qCos(a), CENTRE_Y + RADIUS_Y * qSin(a) };
}

QPointF SimpleTableCanvas::communityCardPoint(int index) const
{
    // Index 2 is centred and its neighbours are 55 apart, so the left edges run from 311.5 to
    // 531.5.
    return { CENTRE_X - CARD_W / 2 + (index - 2) * (CARD_W + 6), CENTRE_Y - CARD_H / 2 - 8 };
}

QPointF SimpleTableCanvas::seatCardPoint(int seatView, int slot, int numberOfCards) const
{
    const QPointF s = seatPoint(seatView);
    const int n = numberOfCards == 4 ? 4 : 2;
    // Both steps are smaller than a card, so the cards overlap: two take 79 in width, four take
    // 115.
    const double step = n == 4 ? 22 : 30;
    const double width = CARD_W + step * (n - 1);
    // Seats along the top edge hold their cards below the panel, the others above it.
    const double y = s.y() < CENTRE_Y - RADIUS_Y * 0.8 ? s.y() + 27 - 6 : s.y() - 27 - CARD_H + 4;
    return { s.x() - width / 2 + slot * step, y };
}

QPointF SimpleTableCanvas::betPoint(int seatView) const
{
    const QPointF s = seatPoint(seatView);
    // Lies 64 percent of the way from the seat to the centre, then 8 higher.
    return { s.x() + (CENTRE_X - s.x()) * 0.64, s.y() + (CENTRE_Y - s.y()) * 0.64 - 8 };
}

QPointF SimpleTableCanvas::potPoint(int potIndex) const
{
    if (potIndex == 0)
        return { CENTRE_X, CENTRE_Y - CARD_H / 2 - 40 };
    // Pots 1 to 8 form a row 70 apart around the centre: pot 1 is at x 201, pot 8 at x 691.
    return { CENTRE_X + (potIndex - 4.5) * (CHIP_BOX_W + 6), CENTRE_Y + CARD_H / 2 + 2 };
}

QPointF SimpleTableCanvas::dealerButtonPoint(int seatView) const
{
    const QPointF b = betPoint(seatView);
    return { b.x() + 38, b.y() - 4 };
}

void SimpleTableCanvas::cardFaceUp(QObject* card, int value)
{
    SceneSprite* s = sprite(card);
    // A rejected value changes nothing, so a card lying face down also stays face down.
    if (!s || !TableModel::isCardValue(value))
        return;
    s->m_faceDown = false;
    s->m_card = value;
    s->touch();
}

void SimpleTableCanvas::cardFaceDown(QObject* card)
{
    if (SceneSprite* s = sprite(card)) {
        // m_card keeps its old value; only the flag says that the face is hidden.
        s->m_faceDown = true;
        s->touch();
    }
}

void SimpleTableCanvas::cardHighlight(QObject* card, bool on)
{
    // An unchanged card sends no signal, which matters when a reset walks over all the cards.
    if (SceneSprite* s = sprite(card); s && s->m_highlighted != on) {
        s->m_highlighted = on;
        s->touch();
    }
}

bool SimpleTableCanvas::isCardHighlighted(QObject* card) const
{
    const SceneSprite* s = sprite(card);
    return s && s->m_highlighted;
}

void SimpleTableCanvas::chipsDraw(QObject* chips, double amount, QPointF point)
{
    SceneSprite* s = sprite(chips);
    if (!s)
        return;
    s->m_amount = amount;
    s->m_text = amount > 0 ? Utils::formatChipsFIXED(amount, true) : QString();
    // The point is the middle of the top edge: x 446 with a width of 64 gives a left edge of 414.
    s->m_x = point.x() - s->m_w / 2;
    s->m_y = point.y();
    s->touch();
}

double SimpleTableCanvas::chipsAmount(QObject* chips) const
{
    const SceneSprite* s = sprite(chips);
    return s ? s->m_amount : 0;
}

QSizeF SimpleTableCanvas::chipsSize(QObject* chips) const
{
    const SceneSprite* s = sprite(chips);
    return s ? QSizeF(s->m_w, s->m_h) : QSizeF();
}

QObject* SimpleTableCanvas::createTempChips(bool withBackground)
{
    auto* s = new SceneSprite(CHIP_BOX_W, CHIP_BOX_H, this);
    s->m_visible = true;
    s->m_state = withBackground ? QStringLiteral("background") : QString();
    m_temps << s;
    emit tempsChanged();
    return s;
}

void SimpleTableCanvas::removeTempChips(QObject* chips)
{
    SceneSprite* s = sprite(chips);
    // Only boxes from createTempChips() can be removed; a bet or pot sprite is left alone.
    if (!s || !m_temps.removeOne(s))
        return;
    emit tempsChanged();
    // Deferred until the event loop runs, so code further up the current call can still touch the
    // box.
    s->deleteLater();
}

void SimpleTableCanvas::seatDraw(int seatView, const SeatModel& seat, bool showJoinButton, double)
{
    SceneSprite* s = m_seats.value(seatView);
    if (!s)
        return;
    if (!seat.isPlayerSeatedHere)
        s->m_state = showJoinButton ? QStringLiteral("emptySeatWithJoinButton") : QStringLiteral("emptySeat");
    else
        s->m_state = seat.isSittingIn ? QStringLiteral("sittingIn") : QStringLiteral("sittingOut");
    s->m_text = seat.isPlayerSeatedHere ? seat.nickname.value_or(QString()) : QString();
    s->m_subText = seat.isPlayerSeatedHere ? Utils::formatChipsFIXED(seat.money, true) : QString();
    s->touch();
}

void SimpleTableCanvas::seatSetAction(int seatView, int actionID)
{
    if (seatView < 0 || seatView >= m_actions.size())
        return;
    m_actions[seatView] = actionID;
    if (SceneSprite* s = m_seats.value(seatView)) {
        // On a seat sprite, amount carries the action number; the player's money is in subText.
        s->m_amount = actionID;
        s->touch();
    }
}

void SimpleTableCanvas::seatProgressTimer(int seatView, int seconds, bool isFirstHurryUp)
{
    if (SceneSprite* s = m_seats.value(seatView)) {
        s->m_timer = seconds;
        // The flag is inverted: hurry is true for each call that is not the first.
        s->m_hurry = !isFirstHurryUp;
        s->touch();
    }
}

} // namespace felt
