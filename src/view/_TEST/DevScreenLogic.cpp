/*
 * Gives the developer views a shared life cycle, and opens, places and closes them along with
 * sample dialogs. A view is shown either by the screen manager, from a config built on its tag, or
 * directly on the root, where placeOnRoot starts the logic itself. A view that closes itself ends
 * in closeView, which asks the manager to close the tag and tears the view down by hand if no
 * manager entry held it. The tag must be set before the view completes or closes, since both steps
 * pass it to the manager.
 */
#include "view/_TEST/DevScreenLogic.h"
#include "events/responses/InsufficientGoldResponse.h"
#include "view/lobby/store/InsufficientGoldDialog.h"

#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "view/dialog/BuyInDialogLogic.h"
#include "view/dialog/tournament/SelectRegisterUnregisterDialog.h"
#include "view/_TEST/DebugScreen.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/dialogs/headerX/DialogHeaderX.h"
#include "view/helpers/dialogs/okCancel/DialogSimple.h"
#include "view/table/TableDialog.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QJSValue>
#include <QQmlEngine>

namespace felt {

DevScreenLogic::DevScreenLogic(QObject* parent)
    : ScreenLogic(parent)
{
}

// By now any derived part is destroyed, so virtual calls made during dispose reach this class's
// overrides at the furthest.
DevScreenLogic::~DevScreenLogic() { dispose(); }

// An unchanged tag emits nothing, so bindings on identityChanged are not re-evaluated for no
// reason.
void DevScreenLogic::setScreenTag(const QString& tag)
{
    if (tag == m_tag)
        return;
    m_tag = tag;
    emit identityChanged();
}

void DevScreenLogic::setScreenGroup(const QString& group)
{
    if (group == m_group)
        return;
    m_group = group;
    emit identityChanged();
}

// The tag fixes the QML type name: "TEST_Avatar" gives "TEST_AvatarView", so renaming one means
// renaming the other.
ScreenConfigPtr DevScreenLogic::config(const QString& tag, const QString& group, bool isLoginRequired)
{
    return std::make_shared<ScreenConfig>(tag + QStringLiteral("View"), tag, group, isLoginRequired);
}

void DevScreenLogic::creationComplete()
{
    ScreenLogic::creationComplete();
    if (ScreenManager* sm = ScreenManager::instance())
        sm->removeScreenLoadingAnimation(m_tag);
}

// Listeners of closing still find the view in place, because the signal goes out before any
// teardown starts.
void DevScreenLogic::close()
{
    emit closing();
    DevTools::closeView(view(), m_tag, m_group);
}

void DevScreenLogic::backPressed()
{
    if (!m_keyHandlers)
        return;
    // The action holds a QPointer, so if it is run after this logic has been deleted it does
    // nothing.
    QPointer<DevScreenLogic> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->close();
    }));
}

void DevScreenLogic::menuPressed()
{
    if (m_keyHandlers)
        LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED();
}

void DevScreenLogic::schedule(double seconds, const QJSValue& callback)
{
    // The callback is copied into the delayed call, and a value that is not a function is silently
    // ignored when the time comes.
    later(seconds, [callback]() mutable {
        if (callback.isCallable())
            callback.call();
    });
}

// Returns null if there is no manager, no layout group, no root above it, or the item can't be
// created.
QQuickItem* DevTools::placeOnRoot(const QString& typeName, const QVariantMap& properties)
{
    ScreenManager* sm = ScreenManager::instance();
    QQuickItem* group = sm ? sm->screenLayoutGroup() : nullptr;
    QQuickItem* root = group ? group->parentItem() : nullptr;
    if (!root)
        return nullptr;
    QQuickItem* item = PopupManager::instance()->createItem(typeName, properties);
    if (!item)
        return nullptr;
    // Without this the QML engine's garbage collector could delete the item once no script refers
    // to it. The root becomes both its QObject parent, which deletes it, and its visual parent,
    // which shows it.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(root);
    item->setParentItem(root);
    // Above the screens, under the drawer and the pop-up layer that follow them.
    item->stackAfter(group);
    if (ScreenLogic* logic = ScreenManager::logicOf(item)) {
        logic->initializeOnce();
        QPointer<ScreenLogic> guard(logic);
        // Queued, so creationComplete runs only after the caller has got the item back and control
        // returns to the event loop. A view disposed in between is skipped.
        QMetaObject::invokeMethod(
            logic, [guard] {
                if (guard && !guard->isDisposed())
                    guard->creationComplete();
            },
            Qt::QueuedConnection);
    }
    return item;
}

void DevTools::closeView(QQuickItem* view, const QString& tag, const QString& group)
{
    ScreenManager* sm = ScreenManager::instance();
    // Looked up before the close below, which may change the manager's list; afterwards it could
    // no longer be told who owned the view.
    bool held = false;
    if (sm)
        for (const auto& c : sm->screens())
            if (c->screen && c->screen == view)
                held = true;
    if (sm)
        sm->close(tag, group, true);
    if (held || !view)
        return;
    if (ScreenLogic* logic = ScreenManager::logicOf(view))
        logic->dispose();
    view->setVisible(false);
    view->setParentItem(nullptr);
    // Deferred deletion, because the call may come from a handler inside this very view.
    view->deleteLater();
}

void DevTools::openDebugScreen() { DebugScreen::open(); }

void DevTools::open(const QString& tag)
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(DevScreenLogic::config(tag, ScreenConfigGroupNames::TESTING, true));
}

QQuickItem* DevTools::pop(const QString& typeName, bool isModal)
{
    return PopupManager::instance()->pop(typeName, {}, isModal, true);
}

QQuickItem* DevTools::popDialogSimple(double width, double height, const QString& title)
{
    return DialogSimple::pop(width, height, title);
}

QQuickItem* DevTools::popDialogHeaderX(double width, double height, const QString& title)
{
    return DialogHeaderX::pop(width, height, title);
}

QQuickItem* DevTools::popAddChipsTest(double min, double max)
{
    // If the item has no logic of the expected type, the dialog is still returned, just without
    // the test range.
    QQuickItem* item = pop(QStringLiteral("RingGameAddChipsDialogView"));
    if (auto* logic = item ? qobject_cast<RingGameAddChipsDialog*>(item->property("logic").value<QObject*>()) : nullptr)
        logic->setupTest(min, max);
    return item;
}

QQuickItem* DevTools::popInsufficientGold()
{
    InsufficientGoldDialog* d = InsufficientGoldDialog::pop();
    if (!d)
        return nullptr;
    InsufficientGoldResponse r;
    r.hisAvailableGold = 100;
    r.goldPerHand = 10;
    d->setup(r);
    // The dialog's pop gives the object to set up, not the item, so the item is taken from the top
    // of the pop-ups; nothing else may be popped in between.
    return PopupManager::instance()->topPopUp();
}

QQuickItem* DevTools::popTableDialog(bool isShowOkButton, const QString& text, int durationSeconds)
{
    return TableDialog::pop(isShowOkButton, text, durationSeconds);
}

QQuickItem* DevTools::popSelectRegisterUnregister(int gameTypeID, int gameTourneyID, const QString& IP_Port)
{
    return SelectRegisterUnregisterDialog::pop(gameTypeID, gameTourneyID, IP_Port);
}

// True means only that the query was handed to the dispatcher, not that the server accepted the
// registration.
bool DevTools::sendRegisterQuery(const QString& IP_Port, int tournamentID)
{
    ServerConnection* c = ServerConnectionManager::getConnection(IP_Port);
    if (!c || !c->isConnected)
        return false;
    MessageDispatcher::t_register_query(c->nio, c->playerID, tournamentID);
    return true;
}

bool DevTools::sendUnregisterQuery(const QString& IP_Port, int tournamentID)
{
    ServerConnection* c = ServerConnectionManager::getConnection(IP_Port);
    if (!c || !c->isConnected)
        return false;
    MessageDispatcher::t_unregister_query(c->nio, c->playerID, tournamentID);
    return true;
}

} // namespace felt
