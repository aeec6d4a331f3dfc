#pragma once

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace felt {

class ChatLineListModel;

// One chat line, shared by every list that holds it.
struct ChatItemModel {
    std::optional<QString> nickname;
    std::optional<QString> message;
    std::optional<QList<int>> cards;
    bool boldNickname = false;
    bool boldMessage = false;
    quint32 colorNickname = 0;
    quint32 colorMessage = 0;
};

// Raised on every new line at any table; an open expanded dialog scrolls.
class ChatBroadcast : public QObject {
    Q_OBJECT
public:
    static ChatBroadcast* instance();
signals:
    void chatLine();
};

// The chat box of one table: four rolling lists of lines (all lines and
// observer/player lines only, short for the box and long for the expanded
// dialog) filled by the line operations the screens call.
//
// The lists change with every line; what is shown follows them at most every
// FLUSH_MS, so a flood of lines costs the shown rows, not a redraw per line.
// Each follow is a frame of the box, and the frame is most of what a flood
// costs; a tenth of a second keeps it to ten a second and is not seen as late.
class ChatExtra : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDealerChat READ isDealerChat WRITE setIsDealerChat NOTIFY shownListChanged)
    Q_PROPERTY(QAbstractItemModel* shownModel READ shownModel CONSTANT)
    // The newest line the box shows, as its look reads a row; empty when none.
    Q_PROPERTY(QVariantMap lastShownLine READ lastShownLine NOTIFY flushed)
public:
    static constexpr int FLUSH_MS = 100;

    static constexpr int SHORT_LIST__ALL_ONLY_MAX = 10;
    static constexpr int SHORT_LIST__PLAYER_ONLY_MAX = 10;
    static constexpr int LONG_LIST__ALL_MAX = 50;
    static constexpr int LONG_LIST__PLAYER_ONLY_MAX = 50;
    static constexpr quint32 ADMIN_COLOR = 0xDC402F;
    static constexpr quint32 DEALER_COLOR = 0x939AAE;
    static constexpr quint32 DEALER_STRONG_COLOR = 0xD74838;
    static constexpr quint32 OBSERVER_COLOR = 0xFFE599;
    // A player line's colour by seat index; black outside 0..9.
    static quint32 seatColor(int seat);

    using Line = std::shared_ptr<const ChatItemModel>;

    explicit ChatExtra(QObject* parent = nullptr);
    ~ChatExtra() override;

    void setup(int gameTypeID, int gameTourneyID, int tableID, const QString& IP_Port, bool isLoggedIn);
    Q_INVOKABLE void reset();

    void admin(const QString& text);
    void dealer(const QString& text, const std::optional<QList<int>>& cards = std::nullopt);
    void dealerWithNickname(const QString& nickname, const std::optional<QString>& text,
        const std::optional<QList<int>>& cards = std::nullopt);
    void dealerStrong(const QString& text);
    void observer(const QString& nickname, const QString& text);
    void player(const QString& nickname, const QString& text, int seatIndex);

    bool isDealerChat() const { return m_isDealerChat; }
    void setIsDealerChat(bool v);

    const QList<Line>& shortListCollection_all() const { return m_shortAll; }
    const QList<Line>& longListCollection_all() const { return m_longAll; }
    const QList<Line>& shortListCollection_playerOnly() const { return m_shortPlayer; }
    const QList<Line>& longListCollection_playerOnly() const { return m_longPlayer; }
    // The short list the box shows (what its model follows), as rows.
    QVariantList shownLines() const;
    static QVariantList rows(const QList<Line>& lines);
    // One line as its look reads it.
    static QVariantMap row(const ChatItemModel& line);
    QAbstractItemModel* shownModel() const;
    QVariantMap lastShownLine() const { return m_lastShown ? row(*m_lastShown) : QVariantMap(); }
    // Brings what is shown up to date now (otherwise done at the next flush).
    Q_INVOKABLE void flush();

    int gameTypeID() const { return m_gameTypeID; }
    int gameTourneyID() const { return m_gameTourneyID; }
    int tableID() const { return m_tableID; }
    QString IP_Port() const { return m_IP_Port; }
    bool isLoggedIn() const { return m_isLoggedIn; }

signals:
    void shownListChanged();
    // Every new line; an open expanded dialog scrolls to its end.
    void lineAdded();
    // What is shown has caught up with the lists (new lines, a reset).
    void flushed();

private:
    void add(const ChatItemModel& line, bool playersOnly);
    void scheduleFlush();

    int m_gameTypeID = -1;
    int m_gameTourneyID = -1;
    int m_tableID = -1;
    QString m_IP_Port;
    bool m_isLoggedIn = false;
    bool m_isDealerChat = false;
    QList<Line> m_shortAll, m_longAll, m_shortPlayer, m_longPlayer;
    ChatLineListModel* m_shownModel;
    Line m_lastShown;
    QTimer m_flushTimer;
    QElapsedTimer m_sinceFlush;
};

} // namespace felt
