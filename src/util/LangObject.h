#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace felt {

using LangDictionary = QHash<QString, QString>;

// One loaded language: its id and its texts (none when the language has no file).
struct LangObject {
    QString language;
    std::optional<LangDictionary> dic;
};

} // namespace felt
