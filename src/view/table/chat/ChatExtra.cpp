/*
 * Collects one table's chat lines and lets the shown rows trail behind them at a limited rate. The
 * line operations choose colours and weights and pass through add(), which stores the line,
 * schedules a flush and signals at once. flush() later brings the shown model up to the short list
 * that the dealer-chat flag picks. reset() and setting that flag flush without waiting.
 */
#include "view/table/chat/ChatExtra.h"

#include "view/helpers/Texts.h"
#include "view/table/chat/ChatLineListModel.h"

#include <QVariantMap>

namespace felt {

quint32 ChatExtra::seatColor(int seat)
{
    static constexpr quint32 colors[] = {0x73DCFF, 0x00FF80, 0xFF00FF, 0xFF8000, 0xFFFF4D, 0xFFBFFF, 0xCCFF99,
        0x00D936, 0x00BFFF, 0xB2B200};
    return (seat >= 0 && seat <= 9) ? colors[seat] : 0x000000;
}

ChatExtra::ChatExtra(QObject* parent)
    : QObject(parent)
    , m_shownModel(new ChatLineListModel(this))
{
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &ChatExtra::flush);
}

ChatExtra::~ChatExtra() = default;

QAbstractItemModel* ChatExtra::shownModel() const
{
    return m_shownModel;
}

void ChatExtra::scheduleFlush()
{
    // The pending flush will take this line along. Restarting the timer for each line would keep
    // pushing the flush back during a flood.
    if (m_flushTimer.isActive())
        return;
    // The first line after a quiet spell shows at once; a flood at most every FLUSH_MS.
    const qint64 since = m_sinceFlush.isValid() ? m_sinceFlush.elapsed() : FLUSH_MS;
    // With the last flush 30 ms ago this waits 70 ms. After 250 ms the difference is -150, which
    // is held at 0, so the flush runs as soon as the event loop gets to it.
    m_flushTimer.start(int(qBound<qint64>(0, qint64(FLUSH_MS) - since, qint64(FLUSH_MS))));
}

void ChatExtra::flush()
{
    // A direct call can come while a flush is pending. Stopping the timer avoids a second run for
    // the same lines, and restarting the clock makes the direct flush count towards the rate.
    m_flushTimer.stop();
    m_sinceFlush.start();
    const QList<Line>& shown = m_isDealerChat ? m_shortAll : m_shortPlayer;
    m_shownModel->follow(shown);
    // Set before flushed goes out, because lastShownLine is read again on that signal. The shared
    // pointer keeps the line alive even after the lists have dropped it.
    m_lastShown = shown.isEmpty() ? nullptr : shown.last();
    emit flushed();
}

void ChatExtra::setup(int gameTypeID, int gameTourneyID, int tableID, const QString& IP_Port, bool isLoggedIn)
{
    // Stores the table's identity alone; lines already held are left in place.
    m_gameTypeID = gameTypeID;
    m_gameTourneyID = gameTourneyID;
    m_tableID = tableID;
    m_IP_Port = IP_Port;
    m_isLoggedIn = isLoggedIn;
}

void ChatExtra::reset()
{
    m_shortAll.clear();
    m_longAll.clear();
    m_shortPlayer.clear();
    m_longPlayer.clear();
    flush();
    emit shownListChanged();
}

void ChatExtra::setIsDealerChat(bool v)
{
    m_isDealerChat = v;
    // The box shows the other list at once.
    flush();
    emit shownListChanged();
}

namespace {
void push(QList<ChatExtra::Line>& list, const ChatExtra::Line& line, int cap)
{
    // The newest line stands last. With a cap of 10, an eleventh line pushes out the first.
    list.append(line);
    while (list.size() > cap)
        list.removeFirst();
}
} // namespace

void ChatExtra::add(const ChatItemModel& item, bool playersOnly)
{
    // One copy is shared by up to four lists. Its pointer is also the line's identity: the list
    // model compares pointers to find the rows that carry on, so two lines with equal text stay
    // distinct.
    const auto line = std::make_shared<const ChatItemModel>(item);
    push(m_longAll, line, LONG_LIST__ALL_MAX);
    push(m_shortAll, line, SHORT_LIST__ALL_ONLY_MAX);
    // The flag adds the player lists to the lists of all lines; it does not replace them.
    if (playersOnly) {
        push(m_longPlayer, line, LONG_LIST__PLAYER_ONLY_MAX);
        push(m_shortPlayer, line, SHORT_LIST__PLAYER_ONLY_MAX);
    }
    scheduleFlush();
    // The scheduled flush runs from the event loop, so the shown model does not hold this line yet
    // when these signals go out. Code that needs the row itself waits for flushed.
    emit lineAdded();
    emit ChatBroadcast::instance()->chatLine();
}

ChatBroadcast* ChatBroadcast::instance()
{
    static ChatBroadcast b;
    return &b;
}

void ChatExtra::admin(const QString& text)
{
    // The values follow the struct's field order: nickname, message, cards, bold nickname, bold
    // message, and the two colours.
    add({Texts::loc(QStringLiteral("Admin")), text, std::nullopt, true, true, ADMIN_COLOR, ADMIN_COLOR}, false);
}

void ChatExtra::dealer(const QString& text, const std::optional<QList<int>>& cards)
{
    add({std::nullopt, text, cards, false, false, DEALER_COLOR, DEALER_COLOR}, false);
}

void ChatExtra::dealerWithNickname(const QString& nickname, const std::optional<QString>& text,
    const std::optional<QList<int>>& cards)
{
    add({nickname, text, cards, true, false, DEALER_COLOR, DEALER_COLOR}, false);
}

void ChatExtra::dealerStrong(const QString& text)
{
    add({std::nullopt, text, std::nullopt, false, true, DEALER_STRONG_COLOR, DEALER_STRONG_COLOR}, false);
}

void ChatExtra::observer(const QString& nickname, const QString& text)
{
    add({nickname, text, std::nullopt, true, false, OBSERVER_COLOR, OBSERVER_COLOR}, true);
}

void ChatExtra::player(const QString& nickname, const QString& text, int seatIndex)
{
    const quint32 c = seatColor(seatIndex);
    add({nickname, text, std::nullopt, true, false, c, c}, true);
}

QVariantMap ChatExtra::row(const ChatItemModel& l)
{
    QVariantList cards;
    // At most five cards reach the look, however many the line holds.
    if (l.cards)
        for (int c : l.cards->mid(0, 5))
            cards.append(c);
    // A missing nickname or message becomes an empty string, and the has flags tell it from one
    // that is present but empty. Colours are padded to six hex digits, so 0x00FF80 gives #00ff80
    // and not #ff80.
    return QVariantMap{
        {QStringLiteral("nickname"), l.nickname ? *l.nickname + QLatin1Char(':') : QString()},
        {QStringLiteral("hasNickname"), bool(l.nickname)},
        {QStringLiteral("message"), l.message.value_or(QString())},
        {QStringLiteral("hasMessage"), bool(l.message)},
        {QStringLiteral("cards"), cards},
        {QStringLiteral("boldNickname"), l.boldNickname},
        {QStringLiteral("boldMessage"), l.boldMessage},
        {QStringLiteral("colorNickname"), QStringLiteral("#%1").arg(l.colorNickname, 6, 16, QLatin1Char('0'))},
        {QStringLiteral("colorMessage"), QStringLiteral("#%1").arg(l.colorMessage, 6, 16, QLatin1Char('0'))},
    };
}

QVariantList ChatExtra::rows(const QList<Line>& lines)
{
    QVariantList out;
    for (const Line& l : lines)
        out.append(row(*l));
    return out;
}

QVariantList ChatExtra::shownLines() const
{
    // Reads the list itself, so it can be ahead of the shown model until the next flush.
    return rows(m_isDealerChat ? m_shortAll : m_shortPlayer);
}

} // namespace felt
