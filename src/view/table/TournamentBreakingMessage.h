/*
 * Supplies the break countdown's own wording to the shared countdown and makes hiding it clear the
 * text as well.
 */
#pragma once

#include "view/table/TournamentCountdown.h"

namespace felt {

// The countdown of a break.
class TournamentBreakingMessage : public TournamentCountdown {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the tournament table screen")
public:
    explicit TournamentBreakingMessage(QObject* parent = nullptr)
        : TournamentCountdown(parent)
    {
    }

protected:
    QString textFor(double ms) const override;
    bool emptiesOnHide() const override { return true; }
};

} // namespace felt
