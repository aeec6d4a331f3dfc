#include "view/league/LeagueScreen.h"

#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"

namespace felt {

LeagueScreen::LeagueScreen(QStringList roles, QObject* parent)
    : RoomScreen(parent)
    , m_rows(std::move(roles))
{
}

LeagueScreen::~LeagueScreen() { dispose(); }

QString LeagueScreen::groupName() const { return ScreenConfigGroupNames::LEAGUES; }

void LeagueScreen::creationComplete()
{
    RoomScreen::creationComplete();
    load();
}

void LeagueScreen::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection()) {
        ++m_requests;
        send(c);
    }
}

void LeagueScreen::showRows(QList<QVariantList> rows)
{
    m_isNoRecords = rows.isEmpty();
    m_rows.setRows(std::move(rows));
    emit rowsChanged();
    setCurrentStateVesk(contentState());
}

} // namespace felt
