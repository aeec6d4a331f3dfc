#pragma once

#include "DevWallets.h"
#include "ScriptedGameServer.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <random>

namespace felt {
class WireReader;
}

namespace felt::test {

// The lottery of the dev server: it lists its games in the public lobby and
// the rooms, keeps each account's amount on each game (added from the
// account's wallet, or in a room from his chips there, and back on it when the
// player leaves or logs out; a lost connection leaves it on the game for his
// return), plays draws from a seeded deck, so a given seed always
// deals the same cards, and lets a host delete his game. The static writers
// build the replies' bytes for tests too.
class DevLottery {
public:
    struct Game {
        qint32 tableID = 0;
        qint32 roomTypeID = 1;
        qint32 roomID = -1;
        QString tableName;
        qint32 hostPlayerID = 0;
        qint32 currencyID = 0;
        bool is5CardGame = true;
        double minBet = 1;
        double maxBet = 100;
        // The prize tier a host chose; empty for the public lobby's games, which
        // pay the built-in small hand bonus.
        QString prizeTier;
    };
    // One hand-bonus payout of the hosts' prize tiers, as the lottery form lists them.
    struct PrizeRow {
        bool is5CardGame = false;
        QString tier;
        QString handValue;
        double payout = 0;
    };
    struct Line {
        qint32 lineNumber = 0;
        qint32 responseTypeID = 0;
        double wagerAmount = 0;
        QString cards;
        QString matchKey, bonusKey;
        double wonMatch = 0, wonBonus = 0;
        QString handWonMatch;
    };
    struct Hand {
        qint32 handID = 0;
        double startDate = 0;
        QString matchCards;
        QList<Line> lines;
    };
    struct Player {
        qint32 playerID = 0;
        QString nickname;
        double amount = 0;
        qint32 draws = 0, lines = 0;
        double wagered = 0;
        QList<Hand> hands;
    };
    using Send = std::function<void(int connection, const QByteArray& payload)>;
    using Wallets = std::function<DevWallets&()>;

    DevLottery(Send send, quint32 seed, Wallets wallets);

    // The games of the dev server's public lobby.
    static QList<Game> defaultGames();
    // The gold a room's host pays for each line drawn in the room's games.
    static constexpr double GOLD_PER_LINE = 0.5;
    // Every card count's and tier's hand-bonus payouts; a tier without a row pays no bonus.
    static const QList<PrizeRow>& prizeTable();
    // Answers the lottery's requests; false for a message that is not one of them.
    // playerID is 0 while the connection is not logged in: it then holds no money.
    bool handle(int connection, qint32 playerID, qint32 messageId, WireReader& in);
    // The name a player's draws are reported under.
    void setNickname(qint32 playerID, const QString& nickname) { m_nicknames.insert(playerID, nickname); }
    double tableAmount(qint32 playerID, qint32 tableID) const { return m_amounts.value({ playerID, tableID }); }
    // Puts everything a player has on the games back on his account.
    void cashOutAll(qint32 playerID);
    // The player is back: each game he still has money on reopens for him.
    void reconnect(int connection, qint32 playerID);
    static QByteArray reconnectPayload(const Game& g);
    // The connection no longer watches any lottery list.
    void disconnected(int connection) { m_watchers.remove(connection); }
    // A player's chips in a room (null: he has none there), which that room's games are played with.
    std::function<double*(qint32 roomID, qint32 playerID)> roomChips;

    static void writeGame(PayloadBuilder& p, const Game& g);
    static QByteArray listPayload(qint32 roomTypeID, qint32 roomID, const QList<Game>& games);
    static QByteArray viewTablePayload(double amount, const Game& g);
    static QByteArray wagerPayload(const Game& g, qint32 responseTypeID, qint32 handID, double tableAmount,
                                   double wonAmount, const QString& matchCards, const QList<Line>& lines);
    static QByteArray populatePayload(const Game& g, double available);
    static QByteArray addCurrencyPayload(const Game& g, double tableAmount);
    // Hand-bonus rows then match rows: (hand-value key, multiplier).
    static QByteArray cashoutPayload(const Game& g);
    static QByteArray longPressPayload(const Game& g, bool isHost, const QList<QPair<QString, double>>& handBonus,
                                       const QList<QPair<QString, double>>& match);

    static QByteArray reportingPayload(qint32 roomTypeID, qint32 roomID, double goldTotal, const QList<Game>& games);
    static QByteArray gameDetailPayload(qint32 roomTypeID, qint32 roomID, qint32 gameID, const QList<Player>& players);

    // One draw from the deck: the match cards and each line's outcome for the wagers.
    struct Draw {
        QString matchCards;
        QList<Line> lines;
        double won = 0;
    };
    Draw deal(const Game& g, const QList<double>& wagers, double available);

private:
    const Game* game(qint32 tableID) const;
    QList<Game> gamesOf(qint32 roomTypeID, qint32 roomID) const;
    // Moves what the player has on a game back to his account.
    void cashOut(qint32 playerID, const Game& g);
    // What the player plays a game with: his wallet's currency, or his chips in the game's room.
    double* balance(qint32 playerID, const Game& g) const;
    void hostDelete(int c, qint32 playerID, qint32 tableID);
    void report(const Game& g, qint32 playerID, double amount, qint32 handID, const Draw& d);
    QString cardsOf(const QList<int>& cards) const;

    Send m_send;
    std::mt19937 m_rng;
    Wallets m_wallets;
    QList<Game> m_games;
    QHash<QPair<qint32, qint32>, double> m_amounts; // by player and game
    QHash<int, QPair<qint32, qint32>> m_watchers; // the room whose list a connection shows
    // The host's lottery report: each game's players with their draws, and the
    // gold each room's lines cost.
    QHash<qint32, QList<Player>> m_players;
    QHash<QPair<qint32, qint32>, double> m_roomGold;
    QHash<qint32, QString> m_nicknames;
    qint32 m_nextHand = 1;
    qint32 m_nextGameID = 600;
};

} // namespace felt::test
