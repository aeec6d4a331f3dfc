#pragma once

#include <QtGlobal>

namespace felt {

// One entry the player holds, and the entrance option (type and row) that bought it.
struct HisEntryHelperModel {
    qint32 entryID = 0;
    qint32 entranceTypeID = 0;
    qint32 entranceTypeRowID = 0;

    HisEntryHelperModel() = default;
    HisEntryHelperModel(qint32 entryID, qint32 entranceTypeID, qint32 entranceTypeRowID)
        : entryID(entryID)
        , entranceTypeID(entranceTypeID)
        , entranceTypeRowID(entranceTypeRowID)
    {
    }
};

} // namespace felt
