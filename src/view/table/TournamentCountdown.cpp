/*
 * Runs a text countdown that setup() starts, the timer moves on through tick(), and hide() ends,
 * with the wording left to the subclass's textFor().
 */
#include "view/table/TournamentCountdown.h"

#include "util/Utils.h"

namespace felt {

TournamentCountdown::TournamentCountdown(QObject* parent)
    : QObject(parent)
    , m_timer(this, [this] { tick(); })
{
}

void TournamentCountdown::setup(double ms)
{
    timeRemaining = ms;
    m_timer.stop();
    m_visible = true; // the immediate tick's hide turns it off again when the time is up
    tick();
    // The first tick may already have called hide(); going on would put the text back and start
    // the timer for a countdown that is over.
    if (!m_visible)
        return;
    message = textFor(timeRemaining);
    m_timer.start();
    emit changed();
}

void TournamentCountdown::hide()
{
    m_timer.stop();
    if (emptiesOnHide())
        message.clear();
    m_visible = false;
    emit changed();
}

void TournamentCountdown::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit changed();
}

void TournamentCountdown::tick()
{
    timeRemaining -= 1000;
    if (timeRemaining <= 0) {
        hide();
        return;
    }
    message = textFor(timeRemaining);
    emit changed();
}

} // namespace felt
