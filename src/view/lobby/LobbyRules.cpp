/*
 * Turns a row's icon ids into loadable picture addresses through the tournament icon legend.
 */
#include "view/lobby/LobbyRules.h"

#include "controllers/LobbyTournamentFactory.h"
#include "view/helpers/avatar/AvatarPolicy.h"

namespace felt {

QStringList LobbyRules::iconURLs(const QVariantList& iconKeys)
{
    QList<qint32> ids;
    // An entry that can't be read as a number becomes id 0.
    for (const QVariant& v : iconKeys)
        ids.append(v.toInt());
    QStringList out;
    for (const auto& key : LobbyTournamentFactory::getTournamentIconKeyModels(ids))
        if (key && AvatarPolicy::isLoadable(key->iconURL))
            out.append(key->iconURL);
    return out;
}

} // namespace felt
