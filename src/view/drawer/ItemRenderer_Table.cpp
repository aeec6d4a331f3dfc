/*
 * Follows one table screen for a drawer row. Setting a table reads its three ids, registers for
 * events of just those ids and binds the turn and card events; these then change the row's state
 * through setTurn and setCard, which signal only real changes. drop() undoes the registration and
 * bindings, and runs before another table is followed, when the table is cleared and on
 * destruction.
 */
#include "view/drawer/ItemRenderer_Table.h"

#include "constants/BriselConstants.h"
#include "constants/GameConstants.h"
#include "events/responses/HeroCardsSetResponse.h"

namespace felt {

ItemRenderer_Table::ItemRenderer_Table(QObject* parent)
    : QObject(parent)
{
}

ItemRenderer_Table::~ItemRenderer_Table() { drop(); }

// Picks the badge colour by exact match on the short game code, so "PLO8" gets purple and not the
// blue of "PLO", and "NLH/PLO" has a colour of its own. A code not listed here gives gray.
QColor ItemRenderer_Table::familyColor(qint32 g)
{
    const QString code = GameConstants::getGameStructureSmallerString(g);
    auto rgb = [](quint32 v) { return QColor::fromRgb(QRgb(v)); };
    if (code == QLatin1String("LH"))
        return rgb(BriselConstants::RED);
    if (code == QLatin1String("NLH"))
        return rgb(BriselConstants::GREEN);
    if (code == QLatin1String("PLO"))
        return rgb(BriselConstants::BLUE);
    if (code == QLatin1String("PLH"))
        return rgb(BriselConstants::THEME_YELLOW);
    if (code == QLatin1String("LO"))
        return QColor(QStringLiteral("fuchsia"));
    if (code == QLatin1String("LO8") || code == QLatin1String("NLO8") || code == QLatin1String("PLO8"))
        return QColor(QStringLiteral("purple"));
    if (code == QLatin1String("SL"))
        return QColor(QStringLiteral("aqua"));
    if (code == QLatin1String("DC"))
        return QColor(QStringLiteral("lime"));
    if (code == QLatin1String("NLH/PLO"))
        return QColor(QStringLiteral("teal"));
    return QColor(Qt::gray);
}

// Chosen by game type id rather than by code: the four NLH/PLO dealer's choice variants get text
// size 6.
int ItemRenderer_Table::badgeSizeFor(qint32 g)
{
    switch (g) {
    case GameConstants::DEALERS_CHOICE____NLH_PLO:
    case GameConstants::FAST__DEALERS_CHOICE____NLH_PLO:
    case GameConstants::SIT_N_GO__DEALERS_CHOICE____NLH_PLO:
    case GameConstants::TOURNAMENT__DEALERS_CHOICE____NLH_PLO:
        return 6;
    default:
        return 0;
    }
}

// Can run with nothing followed, as on a row that never had a table. Clearing m_following makes
// the next setTable register again even if the ids are the same as before.
void ItemRenderer_Table::drop()
{
    if (m_listener)
        LobbyEventDispatcher::removeGameSpecificListener(m_listener);
    m_listener.reset();
    unbind(LobbyEventDispatcher::HEROS_TURN_ON_TABLE);
    unbind(LobbyEventDispatcher::NOT_HEROS_TURN_ON_TABLE);
    unbind(LobbyEventDispatcher::HERO_CARDS_SET);
    m_following = false;
}

void ItemRenderer_Table::setTable(QQuickItem* table)
{
    m_table = table;
    if (!table) {
        drop();
        m_gameCode.clear();
        m_tableName.clear();
        for (int i = 0; i < 4; ++i)
            m_cards[i] = -1;
        setTurn(false);
        emit cardsChanged();
        emit tableChanged();
        return;
    }
    const qint32 g = table->property("gameTypeID").toInt();
    const qint32 t = table->property("gameTourneyID").toInt();
    const qint32 b = table->property("tableID").toInt();
    // The ids outlive a cleared table, so comparing them alone would leave a row that is given the
    // same table again without its events. Setting a table with unchanged ids while following
    // keeps the cards and the turn.
    if (!m_following || g != m_gameTypeID || t != m_gameTourneyID || b != m_tableID) {
        // A new table starts afresh: no cards, no blink, and only its own events.
        drop();
        for (int i = 0; i < 4; ++i)
            m_cards[i] = -1;
        setTurn(false);
        emit cardsChanged();
        // Stored after drop() and before registering, so the ids kept here are the ones the new
        // listener is registered with.
        m_gameTypeID = g;
        m_gameTourneyID = t;
        m_tableID = b;
        m_following = true;
        m_listener = LobbyEventDispatcher::addGameSpecificListener(this, g, t, b);
        bindSimple(LobbyEventDispatcher::HEROS_TURN_ON_TABLE, [this] { setTurn(true); });
        bindSimple(LobbyEventDispatcher::NOT_HEROS_TURN_ON_TABLE, [this] { setTurn(false); });
        bindTyped<std::shared_ptr<HeroCardsSetResponse>>(LobbyEventDispatcher::HERO_CARDS_SET,
            [this](const std::shared_ptr<HeroCardsSetResponse>& r) {
                if (!r)
                    return;
                setCard(0, r->card1);
                setCard(1, r->card2);
                setCard(2, r->card3);
                setCard(3, r->card4);
            });
    }
    // Read on every call, so a table set again with the same ids still refreshes its name and
    // badge.
    m_gameCode = GameConstants::getGameStructureSmallerString(g);
    m_badgeColor = familyColor(g);
    m_badgeTextSize = badgeSizeFor(g);
    m_tableName = table->property("tableName").toString();
    emit tableChanged();
}

QVariantList ItemRenderer_Table::cards() const
{
    return { m_cards[0], m_cards[1], m_cards[2], m_cards[3] };
}

void ItemRenderer_Table::setCard(int slot, qint32 index)
{
    if (slot < 0 || slot > 3)
        return;
    // Indexes outside the deck keep the face the mini card already shows.
    if (index >= 0 && index > 51)
        index = m_cards[slot] >= 0 ? m_cards[slot] : index;
    if (m_cards[slot] == index)
        return;
    m_cards[slot] = index;
    emit cardsChanged();
}

void ItemRenderer_Table::setTurn(bool turn)
{
    if (turn == m_isTurn)
        return;
    m_isTurn = turn;
    emit isTurnChanged();
}

} // namespace felt
