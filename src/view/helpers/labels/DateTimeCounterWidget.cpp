/*
 * Keeps two texts current through a one-second repeating call on the frame clock: the time to or
 * since a moment, and a running date and time. The counter reads the clock anew at each tick, so a
 * late tick doesn't add up to an error, while the date widget advances its own stored moment.
 * Calling setup again replaces the earlier repeating call, and the destructors cancel it.
 */
#include "view/helpers/labels/DateTimeCounterWidget.h"

#include "platform/FrameClock.h"
#include "util/Utils.h"
#include "view/helpers/labels/Formats.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace felt {

namespace {
DateTimeCounterWidget::Clock& clockRef()
{
    // Empty until a clock is installed, and then nowMs uses the system time. It is shared by all
    // counters.
    static DateTimeCounterWidget::Clock clock;
    return clock;
}
qint64 nowMs()
{
    return clockRef() ? clockRef()() : QDateTime::currentMSecsSinceEpoch();
}
} // namespace

DateTimeCounterWidget::DateTimeCounterWidget(QObject* parent)
    : QObject(parent)
{
}

DateTimeCounterWidget::~DateTimeCounterWidget()
{
    if (m_tweenID != -1)
        FrameClock::instance()->cancel(m_tweenID);
}

void DateTimeCounterWidget::setClock(Clock clock)
{
    clockRef() = std::move(clock);
}

void DateTimeCounterWidget::setup(double startDateMs, const QString& prependString, bool countForwardInstead)
{
    m_startDate = startDateMs;
    m_prepend = prependString;
    m_forward = countForwardInstead;
    tick();
    if (m_tweenID != -1)
        FrameClock::instance()->cancel(m_tweenID);
    m_tweenID = FrameClock::instance()->repeatingCall(1.0, [this] { tick(); }, this);
    // tweenID is announced by textChanged too, and the emit inside tick came before the new id was
    // stored.
    emit textChanged();
}

void DateTimeCounterWidget::tick()
{
    const double now = double(nowMs());
    // With a start 60000 ms ahead of now, counting down gives 60000 and counting forward gives
    // -60000.
    const double diff = m_forward ? now - m_startDate : m_startDate - now;
    m_text = m_prepend + Formats::duration(diff);
    emit textChanged();
}

DateTimeWidget::DateTimeWidget(QObject* parent)
    : QObject(parent)
{
}

DateTimeWidget::~DateTimeWidget()
{
    if (m_tweenID != -1)
        FrameClock::instance()->cancel(m_tweenID);
}

void DateTimeWidget::setup(double startDateTimeMs)
{
    m_startDateTime = startDateTimeMs;
    tick();
    if (m_tweenID != -1)
        FrameClock::instance()->cancel(m_tweenID);
    m_tweenID = FrameClock::instance()->repeatingCall(1.0, [this] { tick(); }, this);
}

void DateTimeWidget::tick()
{
    m_startDateTime += 1000;
    m_text = dateText(m_startDateTime);
    emit textChanged();
}

QString DateTimeWidget::dateText(double ms)
{
    const QDateTime dt = QDateTime::fromMSecsSinceEpoch(qint64(ms)).toLocalTime();
    // The offset in minutes, with its sign written apart from its digits: -12600 seconds is -210
    // minutes, so 3 hours and 30 minutes, shown as GMT-0330.
    const int offset = dt.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("GMT%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    const QLocale& l = Utils::shownLocale();
    if (l.language() == QLocale::English)
        return l.toString(dt, QStringLiteral("ddd MMM d HH:mm:ss")) + QLatin1Char(' ') + zone + QLatin1Char(' ')
            + QString::number(dt.date().year());
    // Another language: its day with the time after it.
    return l.toString(dt, Utils::shownDayPattern() + QStringLiteral(" HH:mm:ss")) + QLatin1Char(' ') + zone;
}

} // namespace felt
