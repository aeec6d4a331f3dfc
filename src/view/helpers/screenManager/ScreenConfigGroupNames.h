#pragma once

#include <QString>

namespace felt {

// The screen groups; each value equals its name.
struct ScreenConfigGroupNames {
    static inline const QString HOME = QStringLiteral("HOME");
    static inline const QString CONNECTING = QStringLiteral("CONNECTING");
    static inline const QString TABLE = QStringLiteral("TABLE");
    static inline const QString PRIVATE_ROOMS = QStringLiteral("PRIVATE_ROOMS");
    static inline const QString LEAGUES = QStringLiteral("LEAGUES");
    static inline const QString PUBLIC_LOBBY = QStringLiteral("PUBLIC_LOBBY");
    static inline const QString TESTING = QStringLiteral("TESTING");
    static inline const QString ACCOUNT = QStringLiteral("ACCOUNT");
    static inline const QString PRIVATE_ROOMS_AND_LEAGUES = QStringLiteral("PRIVATE_ROOMS_AND_LEAGUES");

    // The group of one room's screens by its room type. A room type from the
    // server that is none of the three gives the empty text ("no group"): the
    // caller then opens or closes nothing.
    static QString getRoomTypeID(int roomTypeID);
};

} // namespace felt
