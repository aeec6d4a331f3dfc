#pragma once

#include "models/EntranceTypeAllowedModel.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace felt {

// The rows of an entrance-option list as the option row cell reads them: label,
// held-entries count and whether the server lets this player use the option.
// An option that arrived without its entrance record shows as an empty grey row.
inline QVariantList entranceOptionRows(const QList<std::shared_ptr<EntranceTypeAllowedModel>>& options)
{
    QVariantList rows;
    for (const auto& o : options) {
        const bool known = o && o->entranceTypeModel;
        rows.append(QVariantMap { { QStringLiteral("label"), known ? o->entranceTypeModel->lobbyGridLabel : QString() },
            { QStringLiteral("count"), o ? o->totalHeHas : 0 },
            { QStringLiteral("allowed"), known && o->isOptionAllowedForPlayer } });
    }
    return rows;
}

} // namespace felt
