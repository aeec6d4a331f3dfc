#pragma once

#include "models/ILobbyGridLabeler.h"

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// Whether, and until when, a busted player may buy a new entry.
struct ReentryTypeModel : ILobbyGridLabeler {
    static constexpr qint32 Type_NOT_ALLOWED = 0;
    static constexpr qint32 Type_TO_LEVEL = 1;
    static constexpr qint32 Type_CERTAIN_TIME = 2;

    qint32 reentryTypeID = 0;
    QString lobbyGridLabel;
    qint32 numAllowed = 0;
    qint32 level = 0;
    qint32 minutesUntilNotAllowed = 0;

    QString getLobbyGridLabel() const override { return lobbyGridLabel; }

    // The type id, then only that type's fields. An unknown type is a decode error.
    static std::shared_ptr<ReentryTypeModel> parse(WireReader& r);
};

} // namespace felt
