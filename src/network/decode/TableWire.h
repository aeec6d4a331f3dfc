#pragma once

#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "network/ServerConnection.h"
#include "wire/WireReader.h"
#include "network/Worker.h"
#include "util/Utils.h"

#include <QList>

#include <cmath>
#include <memory>
#include <optional>

// Reading and routing shared by the table message families.
namespace felt::tablewire {

// The three ids that name a table.
struct Header {
    qint32 gameTypeID = -1;
    qint32 gameTourneyID = -1;
    qint32 tableID = -1;
};

// A numbered message: its event number, then the table's ids.
struct Numbered : Header {
    qint32 eventNumber = 0;
};

inline Header readHeader(WireReader& in)
{
    Header h;
    h.gameTypeID = in.readInt();
    h.gameTourneyID = in.readInt();
    h.tableID = in.readInt();
    return h;
}

inline Numbered readNumbered(WireReader& in)
{
    Numbered h;
    h.eventNumber = in.readInt();
    h.gameTypeID = in.readInt();
    h.gameTourneyID = in.readInt();
    h.tableID = in.readInt();
    return h;
}

// A float from the wire; NaN and infinity read as 0.
inline double readFinite(WireReader& in)
{
    const double v = in.readDouble();
    return std::isfinite(v) ? v : 0;
}

// A table amount: chips whole on tournament and sit-and-go tables, else hundredths.
// One that is not a number drops its message (a negative one draws no chips).
inline double readAmount(WireReader& in, qint32 gameTypeID)
{
    return Utils::veskCents100(in.readMoneyAsSent(), gameTypeID);
}

inline QList<double> readAmounts(WireReader& in, qint32 gameTypeID)
{
    return in.readList(WireReader::DOUBLE, [gameTypeID](WireReader& r) { return readAmount(r, gameTypeID); });
}

// A seat count from the wire; a table has 2..10 seats.
inline qint32 readTableSize(WireReader& in)
{
    const qint32 n = in.readInt();
    if (!TableModel::isValidTableSize(n))
        throw DecodeError("impossible table size");
    return n;
}

// The table's controller, only when the message came on that table's own server.
inline std::shared_ptr<TableController> controllerFor(Worker& w, const Header& h)
{
    return TableControllerFactory::getControllerOnConnection(w.parent().IP_Port, h.gameTypeID, h.gameTourneyID,
                                                             h.tableID);
}

template <class C>
std::shared_ptr<C> controllerAs(Worker& w, const Header& h)
{
    return std::dynamic_pointer_cast<C>(controllerFor(w, h));
}

// The controller for a numbered message once its number follows the last one; null
// when there is none or the message must be dropped (the gate asks for a snapshot).
template <class C = TableController>
std::shared_ptr<C> gate(Worker& w, const Numbered& h)
{
    auto c = controllerAs<C>(w, h);
    if (c && c->eventNumberStuff(h.gameTypeID, h.gameTourneyID, h.tableID, h.eventNumber))
        return c;
    return nullptr;
}

} // namespace felt::tablewire
