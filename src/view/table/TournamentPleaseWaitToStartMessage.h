#pragma once

#include "view/table/TournamentCountdown.h"

namespace felt {

// The countdown to the start of the tournament.
class TournamentPleaseWaitToStartMessage : public TournamentCountdown {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the tournament table screen")
public:
    explicit TournamentPleaseWaitToStartMessage(QObject* parent = nullptr);

protected:
    QString textFor(double ms) const override;
    bool emptiesOnHide() const override { return false; }
};

} // namespace felt
