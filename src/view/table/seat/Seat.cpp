/*
 * Holds what a seat panel shows and signals each change, so that the look can read the new values
 * through the properties. A setup is stored first and applied once markBuilt has run. Later state
 * changes go through enterState, which clears the badge and bar that don't belong to the new
 * state; setAction and setProgressTimer therefore enter their state first and switch on their own
 * parts afterwards. Fades advance in a frame handler and the countdown in a repeating call, and
 * each cancels itself when it has run out.
 */
#include "view/table/seat/Seat.h"

#include "models/SeatModel.h"
#include "platform/FrameClock.h"
#include "util/Utils.h"
#include "view/helpers/Texts.h"

namespace felt {

namespace {
const QString kDefaultAvatar = QStringLiteral("defaultAvatar");

// The badge text key and the panel of an action id.
struct BadgeLook {
    const char* key;
    Seat::Part panel;
};
// An empty result means that the action has no badge. The panel doubles as the index of its fade
// in m_parts.
std::optional<BadgeLook> badgeLook(int actionID)
{
    switch (actionID) {
    case SeatModel::action_CHECK: return BadgeLook{"CHECK", Seat::Purple};
    case SeatModel::action_CALL: return BadgeLook{"CALL", Seat::Blue};
    case SeatModel::action_BET: return BadgeLook{"BET", Seat::Green};
    case SeatModel::action_RAISE: return BadgeLook{"RAISE", Seat::Green};
    case SeatModel::action_FOLD: return BadgeLook{"FOLD", Seat::Red};
    case SeatModel::action_ALLIN: return BadgeLook{"ALLIN", Seat::Green};
    case SeatModel::action_POST_BB: return BadgeLook{"POSTBB", Seat::Yellow};
    case SeatModel::action_POST_SB: return BadgeLook{"POSTSB", Seat::Yellow};
    case SeatModel::action_ANTE: return BadgeLook{"ANTE", Seat::Yellow};
    case SeatModel::action_TIMEBANK: return BadgeLook{"TIME", Seat::Yellow};
    default: return std::nullopt;
    }
}
} // namespace

Seat::Seat(QObject* parent)
    : FeltSprite(parent)
{
    setSize(WIDTH, HEIGHT);
}

// Both callbacks capture this, so neither may stay registered once the seat is gone. An id of 0
// means that nothing is registered.
Seat::~Seat()
{
    if (m_timerId)
        FrameClock::instance()->cancel(m_timerId);
    if (m_frameHandler)
        FrameClock::instance()->cancel(m_frameHandler);
}

void Seat::markBuilt()
{
    // A repeated call must not throw a seat that is already set up back to the empty state.
    if (m_built)
        return;
    m_built = true;
    enterState(QStringLiteral("emptySeat"));
    // Early setups overwrite each other's values, so however many came before, just the last one
    // is applied here.
    if (m_waitingSetup) {
        m_waitingSetup = false;
        applySetup();
    }
}

void Seat::setup(bool seated, bool joinAllowed, bool sittingIn, const QString& nickname, double money,
    const QVariant& avatar, bool left, double divisor)
{
    std::optional<QString> a;
    if (avatar.isValid() && !avatar.isNull())
        a = avatar.toString();
    // Passing the optional picks the other overload; an invalid or null variant arrives there as
    // nullopt and leads to the default picture.
    setup(seated, joinAllowed, sittingIn, nickname, money, a, left, divisor);
}

void Seat::setup(bool seated, bool joinAllowed, bool sittingIn, const QString& nickname, double money,
    const std::optional<QString>& avatar, bool left, double divisor)
{
    m_seated = seated;
    m_joinAllowed = joinAllowed;
    m_sittingIn = sittingIn;
    m_nickname = nickname;
    m_money = money;
    m_pendingAvatar = avatar;
    m_left = left;
    m_divisor = divisor;
    if (!m_built) {
        m_waitingSetup = true;
        return;
    }
    applySetup();
}

void Seat::applySetup()
{
    if (!m_seated) {
        enterState(m_joinAllowed ? QStringLiteral("emptySeatWithJoinButton") : QStringLiteral("emptySeat"));
    } else {
        enterState(m_sittingIn ? QStringLiteral("sittingIn") : QStringLiteral("sittingOut"));
        avatar_updated(m_pendingAvatar);
    }
    emit setupChanged();
}

QString Seat::moneyText() const
{
    return Utils::formatChipsFIXED(m_money, m_money >= 1000);
}

bool Seat::isSeatedState() const
{
    return m_state == QLatin1String("sittingIn") || m_state == QLatin1String("sittingOut")
        || m_state == QLatin1String("sittingInWithTimer");
}

// Entering sittingIn leaves a badge alone, so a redraw of a seated player doesn't cut its fade
// short. Any other state, the one with the timer included, hides the badge at once. stateChanged
// is sent even when the state stays the same.
void Seat::enterState(const QString& state)
{
    m_state = state;
    if (state != QLatin1String("sittingIn")) {
        bool changed = false;
        for (auto& p : m_parts) {
            changed |= p.visible;
            p.visible = false;
        }
        if (changed)
            emit badgeChanged();
    }
    if (m_greenVisible || m_redVisible) {
        // Every state hides both bars; the timer then shows one.
        m_greenVisible = m_redVisible = false;
        emit barChanged();
    }
    emit stateChanged();
}

void Seat::setAction(int actionID)
{
    // The label's own fade is always restarted or dropped.
    m_parts[Label].running = false;
    enterState(QStringLiteral("sittingIn"));
    const auto look = badgeLook(actionID);
    if (!look) {
        // action_NONE (and any unknown id): the text goes, a showing panel finishes its fade.
        m_badgeText.clear();
        emit badgeChanged();
        return;
    }
    m_badgeText = Texts::loc(QString::fromLatin1(look->key));
    const double now = FrameClock::instance()->time();
    // Label and panel get the same start time and so fade in step. A different panel from an
    // earlier action keeps its own start and finishes by itself: after CHECK and then BET, purple
    // can still be fading out while green comes in.
    for (Part p : {Label, look->panel}) {
        m_parts[p] = Fade{true, 0, true, now};
    }
    ensureFrameHandler();
    emit badgeChanged();
}

void Seat::ensureFrameHandler()
{
    if (m_frameHandler)
        return;
    m_frameHandler = FrameClock::instance()->addFrameHandler([this](double) { onFrame(); }, this);
}

void Seat::onFrame()
{
    const double now = FrameClock::instance()->time();
    const double a = gameTimingOffset(0.5);
    const double b = gameTimingOffset(2);
    const double c = gameTimingOffset(2.5);
    const double d = gameTimingOffset(0.1);
    bool any = false;
    for (auto& p : m_parts) {
        if (!p.running)
            continue;
        const double e = now - p.start;
        if (e < a)
            p.alpha = a > 0 ? e / a : 1;
        else if (e < b)
            p.alpha = 1;
        else if (e < b + a)
            p.alpha = 1 - (e - b) / a;
        else
            p.alpha = 0;
        if (e >= c + d) {
            p.alpha = 0;
            p.visible = false;
            p.running = false;
        }
        any |= p.running;
    }
    emit badgeChanged();
    // The id must return to 0, or ensureFrameHandler would take the handler for a live one and the
    // next badge would not move.
    if (!any && m_frameHandler) {
        FrameClock::instance()->cancel(m_frameHandler);
        m_frameHandler = 0;
    }
}

QVariantMap Seat::badge() const
{
    // The order must match the Part enum, because the index pairs each name with its fade.
    static const char* names[] = {"label", "blue", "green", "purple", "red", "yellow"};
    QVariantMap out;
    for (int i = 0; i < PartCount; ++i)
        out.insert(QString::fromLatin1(names[i]),
            QVariantMap{{QStringLiteral("visible"), m_parts[size_t(i)].visible},
                {QStringLiteral("alpha"), m_parts[size_t(i)].alpha}});
    return out;
}

void Seat::setProgressTimer(int seconds, bool isFirstHurryUp)
{
    if (seconds <= 0) {
        if (m_timerId) {
            FrameClock::instance()->cancel(m_timerId);
            m_timerId = 0;
        }
        return;
    }
    // This has to come before the bar flags are set, since entering a state hides both bars.
    enterState(QStringLiteral("sittingInWithTimer"));
    m_remaining = m_total = seconds;
    m_greenVisible = isFirstHurryUp;
    m_redVisible = !isFirstHurryUp;
    m_barWidth = BAR_FULL_WIDTH;
    // A timer that is already running is kept and just counts down from the new total, so two
    // never tick at once.
    if (!m_timerId)
        m_timerId = FrameClock::instance()->repeatingCall(progressTimerTickRate, [this] { tick(); }, this);
    emit barChanged();
}

void Seat::tick()
{
    // With 1 second, 15 ticks shrink the bar to 0.0625 / 1 * 109 = 6.8125, and the 16th ends the
    // turn instead of drawing a bar of zero width.
    if (m_remaining - progressTimerTickRate <= 0) {
        FrameClock::instance()->cancel(m_timerId);
        m_timerId = 0;
        enterState(QStringLiteral("sittingIn"));
        return;
    }
    m_remaining -= progressTimerTickRate;
    m_barWidth = m_remaining / m_total * BAR_FULL_WIDTH;
    emit barChanged();
}

void Seat::avatar_updated(const std::optional<QString>& address)
{
    if (!address) {
        m_avatar = kDefaultAvatar;
        m_hasAvatar = true;
        emit avatarChanged();
        return;
    }
    // Repeated setups with the same address stop here, so they neither count as a load nor signal
    // the look.
    if (m_hasAvatar && m_avatar == address)
        return;
    m_avatar = address;
    m_hasAvatar = true;
    ++m_avatarLoads;
    emit avatarChanged();
}

void Seat::avatarUpdated(const QVariant& address)
{
    if (!address.isValid() || address.isNull())
        avatar_updated(std::nullopt);
    else
        avatar_updated(address.toString());
}

QVariant Seat::avatarValue() const
{
    // The look shows its default picture for null; the policy there refuses
    // any address that is not https (or loopback http).
    if (!m_avatar || *m_avatar == kDefaultAvatar)
        return QVariant::fromValue(nullptr);
    return *m_avatar;
}

void Seat::updateOrientation(bool left)
{
    // The positions notify through setupChanged, so the panel flips without entering a state, and
    // a running badge or bar carries on.
    m_left = left;
    emit setupChanged();
}

QVariantMap Seat::layoutValues() const
{
    // With left set, the avatar sits at 0 and the box starts at 34; otherwise the box starts at 0
    // and the avatar sits at 135. The bar stays 9 pixels inside the trough either way (66 - 57 and
    // 32 - 23), so move the two together.
    const bool l = m_left;
    return {
        {QStringLiteral("badgeX"), l ? 34 : 2},
        {QStringLiteral("badgeY"), 8},
        {QStringLiteral("purpleY"), l ? 8 : 9},
        {QStringLiteral("avatarX"), l ? 0 : 135},
        {QStringLiteral("boxX"), l ? 34 : 0},
        {QStringLiteral("boxY"), 7},
        {QStringLiteral("troughX"), l ? 57 : 23},
        {QStringLiteral("barX"), l ? 66 : 32},
        {QStringLiteral("labelDx"), l ? 26 : -26},
    };
}

} // namespace felt
