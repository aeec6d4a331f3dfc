/*
 * Keeps the opened screens in a list in opening order and displays one by making it a visual child
 * of the group; a hidden screen loses its parent item but lives on as the group's QObject child.
 * Opening, closing and handing over all come down to the same steps: build the item if there is
 * none, take the others out of the group, then put it in. Being a child of the group is thus the
 * test for being on display, and the group's last child is the current screen. Spinners are queued
 * beside this and matched to screens by tag.
 */
#include "view/helpers/screenManager/ScreenManager.h"

#include "events/ConnectionEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenLogic.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace felt {

namespace {
// Shared by both create() overloads, so C++ and QML get the same object whichever asks first.
ScreenManager* s_instance = nullptr;

QEvent::Type putUpSpinnersEvent()
{
    // Registered once, at first use; the same number must serve for posting and for event().
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}
}

ScreenManager* ScreenManager::create(QQuickItem* screenLayoutGroup, ScreenConfigPtr defaultScreenConfig)
{
    if (!s_instance) {
        s_instance = new ScreenManager;
        QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    }
    // The first live group wins: while it exists, later calls change neither the group nor the
    // default. Once it is destroyed the guarded pointer is null, and the next call adopts a new
    // one.
    if (!s_instance->m_group) {
        s_instance->m_group = screenLayoutGroup;
        s_instance->m_default = std::move(defaultScreenConfig);
        if (screenLayoutGroup) {
            connect(screenLayoutGroup, &QQuickItem::windowChanged, s_instance, &ScreenManager::followFocusOf);
            s_instance->followFocusOf(screenLayoutGroup->window());
        }
    }
    return s_instance;
}

ScreenManager* ScreenManager::instance() { return s_instance; }

ScreenManager* ScreenManager::create(QQmlEngine*, QJSEngine*)
{
    if (!s_instance) {
        s_instance = new ScreenManager;
    }
    QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    return s_instance;
}

void ScreenManager::destroyInstance()
{
    if (!s_instance)
        return;
    // The screens go while the group is still known, since clearing walks its children. The object
    // itself stays, without a group, and create() can fill it again.
    s_instance->clearEverything();
    if (s_instance->m_group)
        disconnect(s_instance->m_group, nullptr, s_instance, nullptr);
    s_instance->followFocusOf(nullptr);
    s_instance->m_group = nullptr;
    s_instance->m_default.reset();
}

ScreenLogic* ScreenManager::logicOf(QQuickItem* screen)
{
    // A null screen, a screen without the property and a value of another type all give null, so
    // callers test the result.
    return screen ? qobject_cast<ScreenLogic*>(screen->property("logic").value<QObject*>()) : nullptr;
}

bool ScreenManager::isTableScreen(QQuickItem* screen)
{
    // A screen that doesn't declare the property counts as no table.
    return screen && screen->property("isTableView").toBool();
}

void ScreenManager::hideAll(const QQuickItem* keep)
{
    if (!m_group)
        return;
    // A copy of the list, because taking a child out changes the group's own.
    const auto children = m_group->childItems();
    for (QQuickItem* c : children) {
        if (c == keep)
            continue;
        // Only the visual parent goes. The QObject parent set in createScreen() stays, so the
        // hidden screen still ends with the group.
        c->setParentItem(nullptr);
        c->setVisible(false);
        c->setEnabled(false);
    }
}

void ScreenManager::show(QQuickItem* screen, const QString& tag)
{
    if (!screen || !m_group)
        return;
    // Comes first: the focus step below looks for the current screen among the group's children.
    screen->setParentItem(m_group);
    screen->setVisible(true);
    screen->setEnabled(true);
    screen->update();
    PopupManager::instance()->setFrontScreen(screen, isTableScreen(screen));
    focusShownScreen();
    if (ScreenLogic* logic = logicOf(screen)) {
        // The mark lives on the item, so a screen that is built anew under the same tag completes
        // its creation again.
        const bool first = !screen->property("_shownOnce").toBool();
        logic->initializeOnce();
        if (first) {
            screen->setProperty("_shownOnce", true);
            // Creation completes at the next turn, after the first layout.
            QTimer::singleShot(0, logic, [logic] {
                // The logic outlives its dispose() until the deferred deletion runs, so a screen
                // closed in the same turn would otherwise still complete.
                if (!logic->isDisposed())
                    logic->creationComplete();
            });
        }
    }
    emit screenShown(tag);
}

bool ScreenManager::createScreen(const ScreenConfigPtr& config, bool placed)
{
    PopupManager* pm = PopupManager::instance();
    // The spinner goes up after the events already queued, among them the new
    // screen's creation-complete step (queued when it is shown): a screen that
    // completes at once is never drawn with one, and so never pays for one.
    m_spinners.append({ nullptr, config->tag });
    QCoreApplication::postEvent(this, new QEvent(putUpSpinnersEvent()), Qt::LowEventPriority);
    // A screen shown next is built in the group, so it is laid out once, at the
    // group's size.
    QQuickItem* item = pm->createItem(config->className, {}, placed ? m_group.data() : nullptr);
    // The spinner entry was queued before the build, so a failure must take it back or it would go
    // up with nothing to end it.
    if (!item) {
        qWarning() << "ScreenManager: cannot create" << config->className;
        removeScreenLoadingAnimation(config->tag);
        return false;
    }
    // Keeps the QML engine's garbage collector away from the item; the group, as its parent,
    // deletes it at the latest.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(m_group);
    config->screen = item;
    if (config->setupFunction)
        config->setupFunction(item);
    return true;
}

void ScreenManager::open(const ScreenConfigPtr& config, bool reuse)
{
    if (!config || !m_group)
        return;
    if (config->isLoginRequired && !LocalPlayer::isLoggedIn) {
        ConnectionEventDispatcher::dispatch_LOGIN_REQUIRED();
        return;
    }
    ScreenConfigPtr known;
    for (const auto& c : std::as_const(m_screens))
        if (c->tag == config->tag)
            known = c;
    // Without reuse, opening a tag that is already listed does nothing, even when its screen is
    // hidden.
    if (known && !reuse)
        return;
    if (known && known->screen && config != known && config->reopenFunction)
        config->reopenFunction(known->screen);
    if (known && known->screen && known->screen->parentItem() == m_group) {
        return;
    }
    if (m_placeForNext >= 0) {
        // A hand-over behind the front screen: nothing on display changes.
        if (!known && createScreen(config, false)) {
            // The list may have shrunk since the place was noted, as openNext can close more
            // screens: place 2 with one screen left becomes 1, the end of the list.
            m_screens.insert(std::min(m_placeForNext, int(m_screens.size())), config);
            if (isTableScreen(config->screen))
                updateTablesListCollection(config->screen, true);
        }
        return;
    }
    // Built before the shown screen is hidden: a screen that can't be built
    // leaves the display as it was instead of blank.
    if (!known) {
        if (!createScreen(config))
            return;
        // The new screen was built inside the group already, so it has to be spared here.
        hideAll(config->screen);
        // Only opening sets the order; showing a known screen again doesn't move it, and
        // newestOf() relies on that.
        m_screens.append(config);
        if (isTableScreen(config->screen))
            updateTablesListCollection(config->screen, true);
        show(config->screen, config->tag);
        return;
    }
    // A listed screen whose item has gone is rebuilt from its stored configuration, not from the
    // one passed in.
    if (!known->screen && !createScreen(known))
        return;
    hideAll(known->screen);
    show(known->screen, known->tag);
    if (config != known && config->reopenFunction && known->screen)
        config->reopenFunction(known->screen);
}

ScreenConfigPtr ScreenManager::newestOf(const QStringList& groups) const
{
    // Walks from the end, so the winner is the screen opened last, not the one shown last.
    for (auto it = m_screens.crbegin(); it != m_screens.crend(); ++it)
        if (groups.contains((*it)->groupName))
            return *it;
    return {};
}

void ScreenManager::dispose(QQuickItem* screen)
{
    if (!screen)
        return;
    // The logic ends first, while the item is still in its place in the group.
    if (ScreenLogic* logic = logicOf(screen))
        logic->dispose();
    screen->setParentItem(nullptr);
    screen->setVisible(false);
    // Later: the screen may be the one whose handler asked for its close.
    screen->deleteLater();
}

void ScreenManager::close(const QString& tag, const QStringList& groups, bool showPrevious)
{
    // Done even when no screen has the tag, so a spinner can't outlast a close.
    removeScreenLoadingAnimation(tag);
    for (int i = 0; i < m_screens.size(); ++i) {
        if (m_screens[i]->tag != tag)
            continue;
        // Taken out before the next screen is sought; otherwise the closing screen could be picked
        // as its own successor.
        ScreenConfigPtr c = m_screens.takeAt(i);
        if (isTableScreen(c->screen))
            updateTablesListCollection(c->screen, false);
        dispose(c->screen);
        break;
    }
    // With showPrevious off nothing is put in the place of a closed front screen; with it on, the
    // display switches even if the closed screen was hidden.
    if (!showPrevious)
        return;
    ScreenConfigPtr next = newestOf(groups);
    if (!next) {
        // The default screen never enters m_screens by this path, so it is built here on first
        // need and found again through m_default.
        next = m_default;
        if (!next)
            return;
        if (!next->screen && !createScreen(next))
            return;
    } else if (!next->screen && !createScreen(next)) {
        return;
    }
    hideAll(next->screen);
    show(next->screen, next->tag);
}

void ScreenManager::handOver(const QString& tag, const QStringList& groups, const std::function<void()>& openNext)
{
    int place = -1;
    for (int i = 0; i < m_screens.size(); ++i)
        if (m_screens[i]->tag == tag)
            place = i;
    const bool shown = place >= 0 && m_screens[place]->screen && m_screens[place]->screen->parentItem() == m_group;
    // With the old screen in front, or no such screen, the usual close and open give the right
    // result. Only a hidden one needs its place noted.
    if (place < 0 || shown) {
        close(tag, groups, true);
        if (openNext)
            openNext();
        return;
    }
    close(tag, groups, false);
    // Set only while openNext runs, since open() reads it to insert instead of show. For the list
    // A, B, C with B handed over, place is 1: closing leaves A, C and the new screen goes in at 1,
    // giving A, new, C. An open() that openNext puts off to a later turn goes to the front as
    // usual.
    m_placeForNext = place;
    if (openNext)
        openNext();
    m_placeForNext = -1;
}

void ScreenManager::openGroup(const QStringList& groups, const ScreenConfigPtr& fallback)
{
    ScreenConfigPtr match = newestOf(groups);
    if (!match) {
        open(fallback, true);
        return;
    }
    hideAll();
    if (!match->screen && !createScreen(match))
        return;
    show(match->screen, match->tag);
}

void ScreenManager::clearEverything()
{
    for (const auto& c : std::as_const(m_screens))
        dispose(c->screen);
    m_screens.clear();
    if (m_default && m_default->screen) {
        dispose(m_default->screen);
        // The configuration is kept and only its item forgotten, so a later close() can build the
        // default screen again.
        m_default->screen = nullptr;
    }
    // Whatever is left in the group by now belongs to no listed configuration.
    if (m_group)
        for (QQuickItem* c : m_group->childItems())
            dispose(c);
    m_spinners.clear();
    PopupManager::instance()->removeAllPopUps();
    if (!m_tables.isEmpty()) {
        m_tables.clear();
        emit tablesListCollectionChanged();
    }
}

void ScreenManager::resetDefaultScreenConfig(const ScreenConfigPtr& config) { m_default = config; }

void ScreenManager::putUpPendingSpinners()
{
    QStringList tags;
    for (Spinner& s : m_spinners)
        if (s.pending) {
            // Cleared before any pop-up is made, so a nested run doesn't put up the same spinner
            // twice. The tags are copied out because making a pop-up may change m_spinners.
            s.pending = false;
            tags << s.tag;
        }
    for (const QString& tag : std::as_const(tags)) {
        QQuickItem* item = PopupManager::instance()->pop(
            QStringLiteral("ScreenLoadingAnimation"), { { QStringLiteral("tag"), tag } }, false, true);
        // Its entry may have gone while another spinner was made.
        const auto it = std::find_if(m_spinners.begin(), m_spinners.end(),
            [&](const Spinner& s) { return s.tag == tag && !s.pending && !s.item; });
        // The entry was removed meanwhile, so the fresh spinner has no owner and comes down at
        // once.
        if (it == m_spinners.end()) {
            if (item)
                PopupManager::instance()->removePopUp(item, true);
        } else if (item) {
            it->item = item;
        } else {
            // No pop-up could be made; a kept entry would still be counted by spinnerCount().
            m_spinners.erase(it);
        }
    }
}

bool ScreenManager::event(QEvent* e)
{
    if (e->type() == putUpSpinnersEvent()) {
        // One event is posted per screen built, but the first to arrive serves all pending entries
        // and the rest find nothing to do.
        putUpPendingSpinners();
        return true;
    }
    return QObject::event(e);
}

void ScreenManager::removeScreenLoadingAnimation(const QString& tag)
{
    // Runs backwards so that removing an entry doesn't shift those still to be visited.
    for (int i = m_spinners.size() - 1; i >= 0; --i) {
        if (m_spinners[i].tag != tag)
            continue;
        // A pending entry has no item yet; removing it alone keeps its spinner from ever going up.
        if (m_spinners[i].item)
            PopupManager::instance()->removePopUp(m_spinners[i].item, true);
        m_spinners.removeAt(i);
    }
}

bool ScreenManager::isScreenFocused(QQuickItem* screen) const
{
    // Means on display in the group, not holding the keyboard focus.
    return screen && m_group && screen->parentItem() == m_group;
}

void ScreenManager::followFocusOf(QQuickWindow* window)
{
    if (m_focusWindow == window)
        return;
    // Only one window is followed at a time; a null window just ends the following.
    if (m_focusWindow)
        disconnect(m_focusWindow, &QQuickWindow::activeFocusItemChanged, this, &ScreenManager::focusShownScreen);
    m_focusWindow = window;
    // Queued: the focus is not moved again from inside a change of it.
    if (window)
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &ScreenManager::focusShownScreen, Qt::QueuedConnection);
}

void ScreenManager::focusShownScreen()
{
    QQuickItem* screen = currentScreen();
    QQuickWindow* window = screen ? screen->window() : nullptr;
    // A window out of focus keeps its focus chain for when it comes back.
    if (!window || !window->contentItem()->hasActiveFocus())
        return;
    QQuickItem* focused = window->activeFocusItem();
    if (focused && (focused == screen || screen->isAncestorOf(focused)))
        return;
    // A pop-up's field keeps what it took.
    QQuickItem* layer = PopupManager::instance()->layer();
    if (focused && layer && layer->isAncestorOf(focused))
        return;
    // This changes the active focus item and so queues another call here, which stops at the check
    // above because the focus is now inside the screen.
    screen->forceActiveFocus();
}

QQuickItem* ScreenManager::currentScreen() const
{
    if (!m_group)
        return nullptr;
    const auto children = m_group->childItems();
    // The last child is the one put in most recently, as show() appends to the group.
    return children.isEmpty() ? nullptr : children.last();
}

QString ScreenManager::currentTag() const
{
    QQuickItem* s = currentScreen();
    if (!s)
        return QString();
    for (const auto& c : m_screens)
        if (c->screen == s)
            return c->tag;
    // The default screen is looked up apart because it need not be in m_screens.
    if (m_default && m_default->screen == s)
        return m_default->tag;
    return QString();
}

bool ScreenManager::isTableTopView() const { return isTableScreen(currentScreen()); }

bool ScreenManager::isTableExists(qint32 g, qint32 t, qint32 b) const
{
    // For the tourney and the table, -1 on either side matches anything; the game must be equal.
    // Asking for (2, -1, 5) finds a table with game 2, tourney 7 and table 5.
    auto eq = [](qint32 x, qint32 y) { return x == y || x == -1 || y == -1; };
    for (const auto& s : m_tables) {
        if (!s)
            continue;
        if (s->property("gameTypeID").toInt() == g && eq(s->property("gameTourneyID").toInt(), t)
            && eq(s->property("tableID").toInt(), b))
            return true;
    }
    return false;
}

void ScreenManager::updateTablesListCollection(QQuickItem* tableScreen, bool isAdd)
{
    if (isAdd) {
        if (!m_tables.contains(tableScreen))
            m_tables.append(tableScreen);
    } else {
        m_tables.removeAll(tableScreen);
    }
    // Sent even when the list didn't change, such as for a table added twice, so listeners must
    // cope with repeats.
    emit tablesListCollectionChanged();
}

} // namespace felt
