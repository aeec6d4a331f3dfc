#include "controllers/LobbyFactory.h"

#include "Loc.h"
#include "models/JoinedTournaments.h"
#include "network/ServerConnectionManager.h"
#include "network/Worker.h"

#include <QDebug>
#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcLobby, "felt.lobby", QtWarningMsg)

namespace felt {

namespace {

struct Registry {
    QHash<QString, std::shared_ptr<Lobby>> lobbies;
    QList<std::shared_ptr<Lobby>> list;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Runs one lobby's part of a walk; a failure there leaves the walk going.
template <class F>
void eachLobby(const char* what, F&& f)
{
    // A copy: a list change may lead a listener to create or drop lobbies.
    const QList<std::shared_ptr<Lobby>> lobbies = registry().list;
    for (const auto& lobby : lobbies) {
        try {
            f(*lobby);
        } catch (const std::exception& e) {
            qCDebug(lcLobby) << what << "failed in lobby" << LobbyFactory::key(lobby->roomTypeID, lobby->roomID)
                             << e.what();
        } catch (...) {
            qCDebug(lcLobby) << what << "failed in lobby" << LobbyFactory::key(lobby->roomTypeID, lobby->roomID);
        }
    }
}

// The lobby rows' texts follow the language: a change drops them, and each row
// shown makes its own again.
class LobbyTexts : public LocListener {
public:
    void languageChanged() override { LobbyFactory::updateText(); }
};

void listenForLanguage()
{
    // Never deleted: it must outlive the lobbies and hear every change until exit.
    static LobbyTexts* const listener = [] {
        auto* l = new LobbyTexts;
        LocListenerAdd(l);
        return l;
    }();
    Q_UNUSED(listener);
}

} // namespace

QString LobbyFactory::key(qint32 roomTypeID, qint32 roomID)
{
    return QString::number(roomTypeID) + QLatin1Char(':') + QString::number(roomID);
}

std::shared_ptr<Lobby> LobbyFactory::createNewLobby(qint32 roomTypeID, qint32 roomID)
{
    Registry& r = registry();
    const QString k = key(roomTypeID, roomID);
    if (auto found = r.lobbies.value(k))
        return found;
    listenForLanguage();
    auto lobby = std::make_shared<Lobby>(roomTypeID, roomID);
    r.lobbies.insert(k, lobby);
    r.list.append(lobby);
    return lobby;
}

std::shared_ptr<Lobby> LobbyFactory::getLobby(qint32 roomTypeID, qint32 roomID)
{
    return registry().lobbies.value(key(roomTypeID, roomID));
}

void LobbyFactory::removeLobby(qint32 roomTypeID, qint32 roomID)
{
    Registry& r = registry();
    const auto lobby = r.lobbies.take(key(roomTypeID, roomID));
    if (lobby)
        r.list.removeOne(lobby);
}

void LobbyFactory::remove(const QString& IP_Port)
{
    eachLobby("remove", [&](Lobby& lobby) { lobby.remove(IP_Port); });
}

void LobbyFactory::clearAll()
{
    eachLobby("clearAll", [](Lobby& lobby) { lobby.clearAll(); });
    Registry& r = registry();
    r.lobbies = {};
    r.list = {};
}

void LobbyFactory::updateText()
{
    eachLobby("updateText", [](Lobby& lobby) { lobby.updateText(); });
}

QList<std::shared_ptr<Lobby>> LobbyFactory::list()
{
    return registry().list;
}

void LobbyFactory::installNetworkHooks()
{
    ServerConnectionManager::setServerLostHandler([](const QString& ipPort) { LobbyFactory::remove(ipPort); });
    setJoinedTournamentsClearer([] { JoinedTournaments::clear(); });
}

} // namespace felt
