#pragma once

#include <QString>

#include <optional>

namespace felt {

// One entry seated at a tournament table, as the table detail shows it.
struct TableDetailGridModel {
    qint32 entryID = 0;
    qint32 playerID = 0;
    QString nickname;
    std::optional<QString> avatar;
    double chips = 0;

    TableDetailGridModel() = default;
    TableDetailGridModel(qint32 entryID, qint32 playerID, QString nickname, std::optional<QString> avatar,
                         double chips)
        : entryID(entryID)
        , playerID(playerID)
        , nickname(std::move(nickname))
        , avatar(std::move(avatar))
        , chips(chips)
    {
    }
};

} // namespace felt
