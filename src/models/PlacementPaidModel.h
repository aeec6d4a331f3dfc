/*
 * Holds one paid place together with display texts derived from it and stored beside the data.
 */
#pragma once

#include "models/PlacementPaidTypeModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace felt {

// One paid place: who finished there and what the place won.
struct PlacementPaidModel {
    qint32 placement = 0;
    qint32 entryID = 0;
    qint32 playerID = 0;
    QString nickname;
    std::optional<QString> avatar;
    QList<std::shared_ptr<PlacementPaidTypeModel>> prizesWon;
    QString placementLabel;
    QString prizesString;

    // Leaves both texts null, so code that fills the fields one by one has to call
    // doPrizesString() afterwards.
    PlacementPaidModel() = default;
    PlacementPaidModel(qint32 placement, qint32 entryID, qint32 playerID, QString nickname,
                       std::optional<QString> avatar, QList<std::shared_ptr<PlacementPaidTypeModel>> prizesWon);

    void doPrizesString();
};

} // namespace felt
