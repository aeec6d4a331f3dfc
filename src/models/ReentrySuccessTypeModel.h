#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// A re-entry that succeeded: the option used, and the sentence shown to the player.
struct ReentrySuccessTypeModel {
    QString successMessage;
    qint32 entranceTypeID = 0;
    qint32 entranceTypeRowID = 0;

    static std::shared_ptr<ReentrySuccessTypeModel> parseSuccessMessage(WireReader& r);
};

} // namespace felt
