/*
 * Exposes one shared statistics object to QML through read-only properties that are all announced
 * by a single signal.
 */
#pragma once

#include "view/_TEST/DevScreenLogic.h"

#include "events/responses/MiniStatsResponse.h"

#include <memory>

namespace felt {

// Shows the player's mini statistics, from the run's cache when it holds them,
// otherwise from the server.
class TEST_DataService : public DevScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sourceMessage READ sourceMessage NOTIFY shown)
    Q_PROPERTY(QString nickname READ nickname NOTIFY shown)
    Q_PROPERTY(double gold READ gold NOTIFY shown)
    Q_PROPERTY(double chips READ chips NOTIFY shown)
    Q_PROPERTY(bool loading READ loading NOTIFY shown)
public:
    static inline const QString KEY = QStringLiteral("MINI_STATS");

    explicit TEST_DataService(QObject* parent = nullptr);
    ~TEST_DataService() override;

    QString sourceMessage() const { return m_source; }
    QString nickname() const { return m_stats ? m_stats->nickname : QString(); }
    // Reads 0 until statistics arrive, so loading is what tells a zero balance from a missing one.
    double gold() const;
    double chips() const;
    bool loading() const { return !m_stats; }

    void creationComplete() override;
    void lobbyEvent_MINI_STATS(const std::shared_ptr<MiniStatsResponse>& stats);
    Q_INVOKABLE void destroyProgressButton();

signals:
    // Emitted after m_source and m_stats are updated, so a binding never sees a new value beside
    // an outdated one.
    void shown();

protected:
    void initialize() override;

private:
    QString m_source;
    // Null means still loading; once set it is replaced by later responses but never cleared.
    std::shared_ptr<MiniStatsResponse> m_stats;
};

} // namespace felt
