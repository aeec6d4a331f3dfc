#include "view/helpers/services/BuildInfo.h"

#include <QFile>

namespace felt {

bool BuildInfo::devTools()
{
    // A linked QML module puts its qmldir among the program's resources; a
    // program without the developer screens has no such file.
    static const bool linked = QFile::exists(QStringLiteral(":/qt/qml/FeltDev/qmldir"));
    return linked;
}

QUrl BuildInfo::devEntryUrl()
{
    return devTools() ? QUrl(QStringLiteral("qrc:/qt/qml/FeltDev/view/_TEST/DevEntryButton.qml")) : QUrl();
}

QString BuildInfo::imports()
{
    return devTools() ? QStringLiteral("import Felt\nimport FeltDev\n") : QStringLiteral("import Felt\n");
}

} // namespace felt
