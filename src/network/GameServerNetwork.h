#pragma once

#include <QList>
#include <QString>

#include "network/Backoff.h"

#include <limits>
#include <utility>

namespace felt {

// One entry of the game-server list.
struct GameServer {
    static inline const QString RUNNING = QStringLiteral("RUNNING");
    static inline const QString DOWN = QStringLiteral("DOWN");
    static inline const QString SHUTTING_DOWN = QStringLiteral("SHUTTING_DOWN");

    qint32 id = 0;
    QString name;
    QString IP_Port;
    QString state;

    bool isRunning() const { return state == RUNNING; }
    bool isDown() const { return state == DOWN; }
};

// The list of game servers from the web service, and the address keys that name
// a game server throughout the client.
class GameServerNetwork {
public:
    GameServerNetwork() = delete;

    // What one list may cost: a load that hasn't finished by the deadline fails
    // however its bytes trickle in (a larger body than any web reply may have is
    // refused by the request itself), and only the first entries that can be
    // servers are used.
    static constexpr int LIST_DEADLINE_MS = 20000;
    static constexpr int MAX_SERVERS_USED = 32;
    // Pauses before loading a list again after a failed load, doubling to this.
    static constexpr int RELOAD_CAP_MS = 60000;

    static inline bool isAcceptingConnections = false;
    static inline QString downForMaintenanceMessage; // null: none
    static inline QString connectionMessage;
    static inline QString maintenanceFinishedDateTime;
    static inline double maintenanceFinishedDateTimeMS = 0;
    static inline QList<GameServer> GameServers;
    static inline bool isDispatchEvents = true;

    // Empties the list and fetches it again (GET of url + "?nocache=" + now in ms).
    // Raises GAME_SERVER_LIST_LOADED or ERROR_LOADING_GAME_SERVER_LIST when
    // dispatchEvents is set; never retries.
    static void loadGameServerNetwork(const QString& url, bool dispatchEvents = true);
    // Reads a response into the fields; false (list left empty, service-wide
    // values unchanged) for a text that is not a server list. An entry that can't
    // be a server (no host or port, a port out of range, a malformed address) is
    // skipped with a log line.
    static bool parseJSONStringFromServer(const QString& json);
    // Whether host and port texts can name a game server.
    static bool isUsableAddress(const QString& host, const QString& port);

    // The pauses of the list reloads; reset by a load that gives servers to try.
    static Backoff& reloadBackoff();

    // The first entry with this key, or nullptr.
    static GameServer* getGameServer(const QString& ipPort);
    // Sets the state of the entry with this id from a server-state notice value
    // (0 down, 1 shutting down, 2 running); false when no entry has the id.
    static bool setStateOfServer(qint32 id, qint32 noticeState);
    static QString stateText(qint32 noticeState);
    // Empties the list; the service-wide values stay.
    static void clear();

    // "[v6]" + port for a bracketed IPv6 host, else host + ":" + port.
    static QString create_IP_Port(const QString& host, const QString& port);
    // Host (brackets kept for IPv6) and port text.
    static std::pair<QString, QString> parse_IP_Port(const QString& ipPort);

    // Back to the initial values (tests).
    static void reset();
};

} // namespace felt
