/*
 * Keeps one flag that says whether the hero must act at any open table. Turn events and the
 * wake-up don't carry the answer; each only triggers a fresh scan of the table screens, so a
 * missed event is made good by the next one. Listeners are registered in the constructor and
 * removed in the destructor.
 */
#include "view/helpers/icons/MenuControl.h"

#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "interfaces/ITableView.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QQuickItem>

namespace felt {

MenuControl::MenuControl(QObject* parent)
    : QObject(parent)
{
    bindSimple(LobbyEventDispatcher::HEROS_TURN_ON_TABLE, [this] { recompute(); });
    bindSimple(LobbyEventDispatcher::NOT_HEROS_TURN_ON_TABLE, [this] { recompute(); });
    bindSimple(LobbyEventDispatcher::WAKE_UP_FROM_BACKGROUND, [this] { recompute(); });
    m_gameSpecificListener = LobbyEventDispatcher::addGameSpecificListener(this, -1, -1, -1);
    LobbyEventDispatcher::addListener(this);
}

MenuControl::~MenuControl()
{
    LobbyEventDispatcher::removeGameSpecificListener(m_gameSpecificListener);
    LobbyEventDispatcher::removeListener(this);
}

bool MenuControl::isHerosTurnAt(QQuickItem* s)
{
    if (!s)
        return false;
    // The screen is known only as an item, so its three ids are read as properties; one that is
    // missing reads as 0.
    const auto c = TableControllerFactory::getController(s->property("gameTypeID").toInt(),
        s->property("gameTourneyID").toInt(), s->property("tableID").toInt());
    ITableView* v = c ? c->getTableView() : nullptr;
    return v && v->isHerosTurn();
}

bool MenuControl::anyHerosTurn()
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return false;
    for (const auto& s : sm->tablesListCollection())
        if (isHerosTurnAt(s))
            return true;
    return false;
}

void MenuControl::recompute()
{
    const bool turn = anyHerosTurn();
    // Bindings are notified only when the combined answer changes, not when the turn passes
    // between two tables.
    if (turn == m_isTurn)
        return;
    m_isTurn = turn;
    emit isTurnChanged();
}

} // namespace felt
