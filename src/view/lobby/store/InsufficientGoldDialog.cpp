/*
 * Tells the player that gold ran short and leads to the store. A caller pops the notice, then
 * calls one of the setups, each of which keeps its refusal and passes two amounts to setMessage,
 * which builds the text and signals the view. The button then closes the notice and calls
 * openGoldStore, which picks the screen by build platform.
 */
#include "view/lobby/store/InsufficientGoldDialog.h"

#include "Loc.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/store/GetMoreGoldAndroid.h"
#include "view/lobby/store/GetMoreGoldIOS.h"

namespace felt {

void openGoldStore(bool fromNotice)
{
    // An Apple device takes the App Store (a debug build's notice opens the other
    // store). Elsewhere the store goes over the billing layer; a desktop's layer
    // reports itself unsupported, which the store says and closes. The notice of
    // a release build on a system that is neither has no store to open.
    bool apple = false;
#ifdef Q_OS_IOS
    apple = true;
#ifndef QT_NO_DEBUG
    // In a debug build a call from the notice gives false, and so the Android screen, while other
    // calls still get the App Store.
    apple = !fromNotice;
#endif
#elif !defined(Q_OS_ANDROID) && defined(QT_NO_DEBUG)
    if (fromNotice) {
        UIHelper::alert(QStringLiteral("Unknown OS type."), QStringLiteral("ERROR"));
        return;
    }
#endif
    Q_UNUSED(fromNotice);
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(apple ? GetMoreGoldIOS::screenConfig() : GetMoreGoldAndroid::screenConfig());
}

InsufficientGoldDialog::InsufficientGoldDialog(QObject* parent)
    : QObject(parent)
{
}

// The popped view carries its logic object in a property named "logic". The result is null when
// there is no item or the property holds another type, so callers must check it.
InsufficientGoldDialog* InsufficientGoldDialog::pop()
{
    QQuickItem* item = PopupManager::instance()->pop(QStringLiteral("InsufficientGoldDialogView"), {}, true, true);
    return item ? item->property("logic").value<InsufficientGoldDialog*>() : nullptr;
}

void InsufficientGoldDialog::setMessage(const QString& key, double available, double needed)
{
    // The order is fixed: what the player has, then what was needed. With 50 in hand and 200
    // needed the arguments are 50, 200.
    m_message = LocArg(key, { Utils::shownNumber(available), Utils::shownNumber(needed) });
    emit changed();
}

void InsufficientGoldDialog::setup(const InsufficientGoldResponse& r)
{
    m_response = r;
    setMessage(QStringLiteral("InsufficientGoldPlayHand"), r.hisAvailableGold, r.goldPerHand);
}

void InsufficientGoldDialog::setupTourney(const InsufficientGoldTourneyResponse& r)
{
    m_responseTourney = r;
    setMessage(QStringLiteral("InsufficientGoldTourney"), r.hisAvailableGold, r.gold);
}

void InsufficientGoldDialog::setupCreatePrivateRoom(const GoldInsufficient_CreatePrivateRoom_Response& r)
{
    m_responseToCreatePrivateRoom = r;
    setMessage(QStringLiteral("GoldInsufficient_CreatePrivateRoom"), r.hisAvailableGold, r.gold);
}

void InsufficientGoldDialog::setupJoinPrivateRoom(const GoldInsufficient_JoinPrivateRoom_Response& r)
{
    m_responseToJoinPrivateRoom = r;
    setMessage(QStringLiteral("GoldInsufficient_JoinPrivateRoomLeague"), r.hisAvailableGold, r.gold);
}

void InsufficientGoldDialog::setupExtendPrivateRoom(const GoldInsufficient_ExtendPrivateRoom_Response& r)
{
    m_responseToExtendPrivateRoom = r;
    setMessage(QStringLiteral("GoldInsufficient_ExtendPrivateRoom"), r.hisAvailableGold, r.gold);
}

void InsufficientGoldDialog::getMoreGold()
{
    close();
    openGoldStore(true);
}

void InsufficientGoldDialog::close()
{
    // m_dialog becomes null by itself once its item is destroyed, so a close after the view is
    // gone does nothing.
    if (m_dialog && PopupManager::instance()->isPopUp(m_dialog))
        PopupManager::instance()->removePopUp(m_dialog, true);
}

} // namespace felt
