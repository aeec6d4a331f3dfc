#pragma once

#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// One entry of a room's saved tournament templates.
struct TourneyTemplateModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 3 * WireReader::INT;

    qint32 tournamentID = 0;
    qint32 roomTypeID = 0;
    QString templateName;
    // Not on the wire: the template list sets it to the kind of list it asked for.
    bool isSNG = false;
    // Not on the wire: the tag of the form whose list raised the choice, so only
    // that form loads it.
    QString requester;

    static std::shared_ptr<TourneyTemplateModel> parse(WireReader& r)
    {
        auto m = std::make_shared<TourneyTemplateModel>();
        m->tournamentID = r.readInt();
        m->roomTypeID = r.readInt();
        m->templateName = r.readString(TextKind::Title);
        return m;
    }
};

} // namespace felt
