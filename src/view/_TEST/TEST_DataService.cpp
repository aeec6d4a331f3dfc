/*
 * Both sources of the statistics, cache and server, end in lobbyEvent_MINI_STATS, which caches,
 * stores and announces them. The event is bound in initialize and the request sent in
 * creationComplete, so the handler has to be in place before the answer arrives.
 */
#include "view/_TEST/TEST_DataService.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/MiniStatsResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "view/helpers/services/DataService.h"

namespace felt {

TEST_DataService::TEST_DataService(QObject* parent)
    : DevScreenLogic(parent)
{
    setScreenTag(QStringLiteral("TEST_DataService"));
}

// The bus handler captures this and writes m_stats, so disposal runs here, while that member still
// exists.
TEST_DataService::~TEST_DataService() { dispose(); }

double TEST_DataService::gold() const { return m_stats ? m_stats->gold : 0; }

double TEST_DataService::chips() const { return m_stats ? m_stats->chips : 0; }

void TEST_DataService::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<MiniStatsResponse>>(LobbyEventDispatcher::MINI_STATS,
        [this](const std::shared_ptr<MiniStatsResponse>& r) { lobbyEvent_MINI_STATS(r); });
}

void TEST_DataService::creationComplete()
{
    DevScreenLogic::creationComplete();
    if (const auto cached = DataService::load<MiniStatsResponse>(KEY)) {
        m_source = QStringLiteral("Using cached copy.");
        lobbyEvent_MINI_STATS(cached);
        return;
    }
    m_source = QStringLiteral("Using GS call.");
    // Shows the source text with loading still true; without a connection it stays so until a
    // MINI_STATS event arrives.
    emit shown();
    if (ServerConnection* c = ServerConnectionManager::getAnyConnection())
        MessageDispatcher::miniStats(c->nio, c->playerID);
}

void TEST_DataService::lobbyEvent_MINI_STATS(const std::shared_ptr<MiniStatsResponse>& stats)
{
    if (!stats)
        return;
    DataService::save(KEY, stats);
    m_stats = stats;
    emit shown();
}

// Clears the cache entry only; the statistics on display stay, as m_stats is untouched.
void TEST_DataService::destroyProgressButton() { DataService::destroy(KEY); }

} // namespace felt
