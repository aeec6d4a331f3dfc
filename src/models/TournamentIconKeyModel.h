#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace felt {

class WireReader;

// One icon of the tournament legend; rows name icons by `id`.
struct TournamentIconKeyModel {
    qint32 id = 0;
    QString iconName;
    QString iconDesc;
    QString iconURL;
    std::optional<QString> toolTip;
    std::optional<QString> url; // absent: the legend offers no link
    bool isVisible = false;

    static constexpr qsizetype MIN_BYTES = 4 + 3 * 4 + 2 * 4 + 4;
    static std::shared_ptr<TournamentIconKeyModel> parse(WireReader& r);
};

} // namespace felt
