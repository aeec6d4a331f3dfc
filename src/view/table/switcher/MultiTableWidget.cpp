/*
 * Keeps one badge object per open table screen and reopens a table's screen when its badge is
 * tapped. The screen manager's change signal leads through readCollection to setTables, which
 * matches the number of entries to the tables and hands entry k the screen at position k. Each
 * entry then reads the ids from the screen's properties, picks text and colour, and registers for
 * turn events, which flip the blink flag of its item. The constructor only records the tables;
 * entries are first built by onStage or by the next collection change. Host ids are passed to an
 * entry when it is built, so changing them means building the entries again.
 */
#include "view/table/switcher/MultiTableWidget.h"

#include "constants/BriselConstants.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GameIDResponse.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QHash>
#include <QQuickItem>

namespace felt {

// A setter, despite the question-like name. Only a real change is signalled, so a repeated turn
// event does not notify the look again.
void Item_MultiTableWidget::isHerosTurn(bool v)
{
    if (v == m_isTurn)
        return;
    m_isTurn = v;
    emit isTurnChanged();
}

ItemRenderer_MultiTableWidget::ItemRenderer_MultiTableWidget(int g, int t, int b, QObject* parent)
    : QObject(parent)
    , m_hostG(g)
    , m_hostT(t)
    , m_hostB(b)
    , m_item(new Item_MultiTableWidget(this))
{
    // Bound once for the entry's whole life. Which table's events are asked for is settled by the
    // registration that setData makes, so the payload is not examined here.
    bindTyped<std::shared_ptr<GameIDResponse>>(LobbyEventDispatcher::HEROS_TURN_ON_TABLE,
        [this](const std::shared_ptr<GameIDResponse>&) { m_item->isHerosTurn(true); });
    bindTyped<std::shared_ptr<GameIDResponse>>(LobbyEventDispatcher::NOT_HEROS_TURN_ON_TABLE,
        [this](const std::shared_ptr<GameIDResponse>&) { m_item->isHerosTurn(false); });
}

// The registration was made with this object as listener, so it has to be removed before the
// object goes.
ItemRenderer_MultiTableWidget::~ItemRenderer_MultiTableWidget() { unregister(); }

// Finds the row that holds the id: 14 is in the fourth row and gives THEME_YELLOW with text size
// 0, 39 gives 0x008080 with size 6, and 42 is in no row and gives the blank badge. The host flag
// is false here; setData fills it in.
MultiTableBadge ItemRenderer_MultiTableWidget::familyBadge(int id)
{
    struct Family {
        std::initializer_list<int> ids;
        quint32 tint;
        int textSize;
    };
    static const Family families[] = {
        { { 0, 3, 12, 18 }, BriselConstants::RED, 0 },
        { { 1, 4, 13, 19 }, BriselConstants::GREEN, 0 },
        { { 7, 10, 16, 23 }, BriselConstants::BLUE, 0 },
        { { 2, 5, 14, 20 }, BriselConstants::THEME_YELLOW, 0 },
        { { 6, 9, 15, 21 }, 0xFF00FF, 0 },
        { { 8, 11, 17, 24 }, 0x800080, 0 },
        { { 25, 27, 29, 30 }, 0x800080, 0 },
        { { 26, 28, 32, 31 }, 0x800080, 0 },
        { { 33, 34, 35, 36 }, 0x00FF00, 0 },
        { { 37 }, 0x00FFFF, 0 },
        { { 38, 39, 40, 41 }, 0x008080, 6 },
    };
    for (const Family& f : families)
        for (int x : f.ids)
            if (x == id)
                return { GameConstants::getGameStructureSmallerString(id), f.tint, f.textSize, false };
    return { QString(), 0x000000, 0, false };
}

bool ItemRenderer_MultiTableWidget::isSameTable(int g1, int t1, int b1, int g2, int t2, int b2)
{
    // -1 stands for any value on either side, but only for the tournament and table ids; the game
    // type has to be equal. So (5, -1, 12) matches (5, 7, 12), while (5, 3, 12) does not.
    auto eq = [](int x, int y) { return x == y || x == -1 || y == -1; };
    return g1 == g2 && eq(t1, t2) && eq(b1, b2);
}

void ItemRenderer_MultiTableWidget::unregister()
{
    // May be called repeatedly: the reset leaves no registration behind, which isListening and the
    // id comparison in setData rely on.
    if (m_registration) {
        LobbyEventDispatcher::removeGameSpecificListener(m_registration);
        m_registration.reset();
    }
}

void ItemRenderer_MultiTableWidget::setData(QObject* screen)
{
    if (!screen) {
        m_data = nullptr;
        if (!m_badge.text.isEmpty()) {
            m_badge.text.clear();
            emit changed();
        }
        return;
    }
    // A property the screen lacks reads as 0, which is a real game type in familyBadge and not an
    // unknown one.
    const int g = screen->property("gameTypeID").toInt();
    const int t = screen->property("gameTourneyID").toInt();
    const int b = screen->property("tableID").toInt();
    // Has to be taken before m_data is overwritten. A destroyed screen has already turned m_data
    // into null, so its successor counts as a different screen.
    const bool sameScreen = m_data == screen;
    m_data = screen;
    MultiTableBadge badge = familyBadge(g);
    badge.isHost = isSameTable(g, t, b, m_hostG, m_hostT, m_hostB);
    // The host's badge keeps its family colour and does not blink: its listener is dropped and the
    // flag cleared.
    if (badge.isHost) {
        unregister();
        m_item->isHerosTurn(false);
    } else {
        badge.tint = GREY;
        // setTables calls setData on every entry at each collection change. Keeping the
        // registration when ids and screen are both unchanged lets a blink in progress survive
        // another table being opened.
        const bool sameIds = m_registration && m_registration->gameTypeID == g && m_registration->gameTourneyID == t
            && m_registration->tableID == b;
        if (!sameIds || !sameScreen) {
            // The old registration goes first; overwriting the pointer would lose the handle
            // needed to remove it.
            unregister();
            m_item->isHerosTurn(false);
            m_registration = LobbyEventDispatcher::addGameSpecificListener(this, g, t, b);
        }
    }
    if (!(badge == m_badge)) {
        m_badge = badge;
        emit changed();
    }
}

void ItemRenderer_MultiTableWidget::setMargin(double m)
{
    if (m == m_margin)
        return;
    m_margin = m;
    emit changed();
}

namespace {
// The map is created on first use, so a factory can be registered during static initialisation of
// another source file.
QHash<int, MultiTableWidget::ConfigFactory>& factories()
{
    static QHash<int, MultiTableWidget::ConfigFactory> f;
    return f;
}
} // namespace

// A second registration for the same structure replaces the first.
void MultiTableWidget::setScreenConfigFactory(Structure s, ConfigFactory f) { factories()[int(s)] = std::move(f); }

MultiTableWidget::MultiTableWidget(QObject* parent)
    : QObject(parent)
{
    if (ScreenManager* sm = ScreenManager::instance()) {
        m_collection = connect(sm, &ScreenManager::tablesListCollectionChanged, this, [this] { readCollection(); });
        QList<QObject*> tables;
        for (const auto& s : sm->tablesListCollection())
            if (s)
                tables.append(s.data());
        m_tables.clear();
        for (QObject* o : tables)
            m_tables.append(o);
    }
}

MultiTableWidget::~MultiTableWidget() { disconnect(m_collection); }

void MultiTableWidget::setOrientation(int o)
{
    if (o == m_orientation)
        return;
    m_orientation = o;
    emit layoutChanged();
}

void MultiTableWidget::setGap(int g)
{
    if (g == m_gap)
        return;
    m_gap = g;
    emit layoutChanged();
}

void MultiTableWidget::setHost(int g, int t, int b)
{
    if (g == m_gameTypeID && t == m_gameTourneyID && b == m_tableID)
        return;
    m_gameTypeID = g;
    m_gameTourneyID = t;
    m_tableID = b;
    emit layoutChanged();
    // Entries know their host from birth: badges made before the ids came are made again.
    if (m_entries.isEmpty())
        return;
    // Deleting an entry also ends its turn registration, through its destructor.
    qDeleteAll(m_entries);
    m_entries.clear();
    QList<QObject*> tables;
    // Screens destroyed in the meantime have become null and are left out.
    for (const auto& o : std::as_const(m_tables))
        if (o)
            tables.append(o.data());
    setTables(tables);
    // With no living table left, setTables sees zero entries and zero tables and stays silent, so
    // the removal is announced here.
    emit entriesChanged();
}

ItemRenderer_MultiTableWidget* MultiTableWidget::itemRendererFactoryFunction_tablesList()
{
    return new ItemRenderer_MultiTableWidget(m_gameTypeID, m_gameTourneyID, m_tableID, this);
}

// Without a screen manager the list is empty, which removes the entries and hides the switcher.
void MultiTableWidget::readCollection()
{
    QList<QObject*> tables;
    if (ScreenManager* sm = ScreenManager::instance())
        for (const auto& s : sm->tablesListCollection())
            if (s)
                tables.append(s.data());
    setTables(tables);
}

void MultiTableWidget::setTables(const QList<QObject*>& tables)
{
    m_tables.clear();
    for (QObject* o : tables)
        m_tables.append(o);
    // Entries are recycled in place: entry k shows table k.
    const bool countChanged = m_entries.size() != tables.size();
    // Surplus entries go from the end, and the rest are handed their new tables below. With A, B,
    // C open and B closed, entry 2 is deleted and entry 1 receives C, dropping B's listener for
    // one on C.
    while (m_entries.size() > tables.size())
        delete m_entries.takeLast();
    while (m_entries.size() < tables.size())
        m_entries.append(itemRendererFactoryFunction_tablesList());
    for (qsizetype i = 0; i < tables.size(); ++i)
        m_entries[i]->setData(tables[i]);
    if (countChanged)
        emit entriesChanged();
    const bool any = !tables.isEmpty();
    if (m_shown != any || m_includeInLayout != any) {
        m_shown = any;
        m_includeInLayout = any;
        emit visibilityChanged();
    }
}

QList<QObject*> MultiTableWidget::entryObjects() const
{
    QList<QObject*> out;
    for (auto* e : m_entries)
        out.append(e);
    return out;
}

void MultiTableWidget::onStage()
{
    // Builds the first entries from the tables the constructor recorded. The list passed is a
    // fresh one, because setTables clears m_tables before filling it.
    if (m_entries.isEmpty() && !m_tables.isEmpty())
        setTables([this] {
            QList<QObject*> l;
            for (const auto& t : m_tables)
                if (t)
                    l.append(t.data());
            return l;
        }());
    const bool more = m_tables.size() > 1;
    if (m_shown != more) {
        m_shown = more;
        emit visibilityChanged();
    }
}

void MultiTableWidget::tap(int index)
{
    // An index outside the list yields null rather than failing, and the entry's data is null once
    // its screen is destroyed; both end the tap here.
    ItemRenderer_MultiTableWidget* e = m_entries.value(index);
    QObject* screen = e ? e->data() : nullptr;
    if (!screen)
        return;
    const int roomTypeID = screen->property("roomTypeID").toInt();
    const int roomID = screen->property("roomID").toInt();
    const int g = screen->property("gameTypeID").toInt();
    const int t = screen->property("gameTourneyID").toInt();
    const int b = screen->property("tableID").toInt();
    const QString name = screen->property("tableName").toString();
    // The structure selects the factory. Ring games pass -1 as tournament id whatever the screen
    // holds, sit-and-go and tournament tables share one factory, and a game type in none of the
    // groups makes the tap do nothing.
    Structure s;
    int tourney = t;
    if (GameConstants::isRingGameStructure(g)) {
        s = Ring;
        tourney = -1;
    } else if (GameConstants::isSitnGoStructure(g) || GameConstants::isTournamentStructure(g)) {
        s = Tournament;
    } else if (GameConstants::isFastPokerStructure(g)) {
        s = FastFold;
    } else if (GameConstants::isSlotLottoStructure(g)) {
        s = SlotLotto;
    } else {
        return;
    }
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return;
    std::shared_ptr<ScreenConfig> config;
    // An unregistered structure yields an empty function, which must be tested before it is
    // called.
    if (const auto f = factories().value(int(s)))
        config = f(roomTypeID, roomID, g, tourney, b, name);
    if (!config) {
        // No factory yet: reopen the screen's own configuration, which brings it to the front.
        for (const auto& c : sm->screens())
            if (c && c->screen == screen)
                config = c;
    }
    if (config)
        sm->open(config);
}

} // namespace felt
