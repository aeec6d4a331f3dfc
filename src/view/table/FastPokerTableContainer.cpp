/*
 * Switches a table canvas between display states and times the notice shown while waiting for
 * players. Setting a state shows or hides cards, chips, pots and seats, then starts or stops the
 * notice, which runs as a delayed call followed by a frame handler.
 */
#include "view/table/FastPokerTableContainer.h"

#include "platform/FrameClock.h"

#include <algorithm>

namespace felt {

WaitingForPlayersLabel::WaitingForPlayersLabel(QObject* parent)
    : QObject(parent)
{
}

WaitingForPlayersLabel::~WaitingForPlayersLabel() { cancel(); }

void WaitingForPlayersLabel::cancel()
{
    FrameClock* clock = FrameClock::instance();
    if (m_delayId)
        clock->cancel(m_delayId);
    if (m_fadeId)
        clock->cancel(m_fadeId);
    m_delayId = m_fadeId = 0;
}

void WaitingForPlayersLabel::moveToTop()
{
    if (!m_onTop) {
        m_onTop = true;
        emit changed();
    }
}

void WaitingForPlayersLabel::playEffect()
{
    m_visible = true;
    // Drops a pending delay or fade, so repeating the waiting state restarts the 2 s wait instead
    // of running two effects.
    cancel();
    emit changed();
    m_delayId = FrameClock::instance()->delayedCall(DELAY, [this] {
        m_delayId = 0;
        // Read when the delay ends: an interrupted fade resumes from the alpha it had reached.
        const double from = m_alpha;
        auto elapsed = std::make_shared<double>(0);
        m_fadeId = FrameClock::instance()->addFrameHandler([this, from, elapsed](double dt) {
            *elapsed += dt;
            // After 0.75 s of 1.5 s t is 0.5, so a fade from 0 stands at 0.5.
            const double t = std::min(1.0, *elapsed / FADE);
            m_alpha = from + (1.0 - from) * t;
            if (t >= 1.0) {
                FrameClock::instance()->cancel(m_fadeId);
                m_fadeId = 0;
            }
            emit changed();
        }, this);
    }, this);
}

void WaitingForPlayersLabel::stopEffect()
{
    cancel();
    // Only the alpha is reset; m_visible stays true once the effect has played.
    m_alpha = 0;
    emit changed();
}

FastPokerTableContainer::FastPokerTableContainer(QObject* parent)
    : PokerTableContainer(parent)
    , m_waiting(new WaitingForPlayersLabel(this))
{
}

void FastPokerTableContainer::setCurrentStateVesk(const QString& s)
{
    m_state = s;
    const bool play = s == PLAY;
    makeArrayVisibleInvisible(m_community, play);
    makeArrayVisibleInvisible(m_chips, play);
    makeArrayVisibleInvisible(m_pots, play);
    makeArrayVisibleInvisible(m_cards[0], play);
    makeArrayVisibleInvisible(m_cards[1], play);
    // The third and fourth card arrays show only in play with four cards per hand.
    const bool four = play && m_numCards == 4;
    makeArrayVisibleInvisible(m_cards[2], four);
    makeArrayVisibleInvisible(m_cards[3], four);
    // Other seats stay visible during the transition out, while the hero's seat is left untouched
    // in every state.
    const bool others = play || s == TRANSITION_OUT;
    for (Seat* seat : m_seats)
        if (seat && seat != m_heroSeat)
            seat->setVisible(others);
    if (m_dealerButton)
        m_dealerButton->setVisible(true);
    if (s == WAITING_FOR_PLAYERS) {
        m_waiting->moveToTop();
        m_waiting->playEffect();
    } else {
        m_waiting->stopEffect();
    }
    m_showButtons = play || s == SITTING_OUT;
    emit currentStateVeskChanged();
}

} // namespace felt
