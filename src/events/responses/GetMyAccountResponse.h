#pragma once

#include "models/CurrencyModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace felt {

struct SatelliteTicketPlayerWithParentTicketModel;

// The player's account view; filled by the decoder.
struct GetMyAccountResponse {
    QString nickname;
    QString username;
    std::optional<QString> avatar; // none when the server sends no avatar
    QList<std::shared_ptr<CurrencyModel>> currencies;
    QList<std::shared_ptr<SatelliteTicketPlayerWithParentTicketModel>> satelliteTickets;

    // Pairs each owned ticket, in order, with the first ticket kind whose id is the
    // ticket's kind; a ticket whose kind is not in the list gets no parent.
    // Joined is built from (const Ticket&, std::shared_ptr<Kind>).
    template <class Joined, class Ticket, class Kind>
    static QList<std::shared_ptr<Joined>> joinSatelliteTickets(
        const QList<std::shared_ptr<Ticket>>& tickets, const QList<std::shared_ptr<Kind>>& kinds)
    {
        QList<std::shared_ptr<Joined>> joined;
        joined.reserve(tickets.size());
        for (const auto& ticket : tickets) {
            if (!ticket)
                continue;
            std::shared_ptr<Kind> parent;
            for (const auto& kind : kinds) {
                if (kind && kind->id == ticket->satelliteTicketID) {
                    parent = kind;
                    break;
                }
            }
            joined.append(std::make_shared<Joined>(*ticket, parent));
        }
        return joined;
    }
};

} // namespace felt
