#pragma once

// Records the tournament lobby's view events raised, one line each, as the
// test writes them from the event's name and record.
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ViewTournamentViewResponse.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace felt::test {

struct TournamentViewEvents : EventListener {
    using Line = std::function<QString(const QString& event, const T_ViewTournamentViewResponse& r)>;
    QStringList seen;
    explicit TournamentViewEvents(Line line)
    {
        using LED = LobbyEventDispatcher;
        for (const NameLiteral e : { LED::VIEW_TOURNAMENT_ANNOUNCED_VIEW, LED::VIEW_TOURNAMENT_REGISTERING_VIEW,
                 LED::VIEW_TOURNAMENT_RUNNING_VIEW, LED::VIEW_TOURNAMENT_COMPLETED_VIEW })
            bindTyped<std::shared_ptr<T_ViewTournamentViewResponse>>(
                e, [this, e, line](const auto& r) { seen << line(e, *r); });
        LobbyEventDispatcher::addListener(this);
    }
    ~TournamentViewEvents() override { LobbyEventDispatcher::removeListener(this); }
};

} // namespace felt::test
