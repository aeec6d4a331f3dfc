#pragma once

#include <QString>

namespace felt {

// A tournament option that shows itself in the lobby with one label, fixed when it is built.
struct ILobbyGridLabeler {
    virtual ~ILobbyGridLabeler() = default;
    virtual QString getLobbyGridLabel() const = 0;
};

} // namespace felt
