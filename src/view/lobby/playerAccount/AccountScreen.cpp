/*
 * Loads the player's account data for its page and opens the dialogs and screens reached from
 * there. initialize() binds the account reply before creationComplete() calls load(), so the
 * answer has a receiver. The reply arrives as a broadcast, which means a query sent by the avatar
 * widget refreshes this page too. Most buttons just open a popup or dispatch a lobby event.
 */
#include "view/lobby/playerAccount/AccountScreen.h"

#include "dravik/oneSignal/PushNotificationManager.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GetMyAccountResponse.h"
#include "models/CurrencyModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"

#include <QPointer>

namespace felt {

AccountScreen::AccountScreen(QObject* parent)
    : ScreenLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

AccountScreen::~AccountScreen() { dispose(); }

ScreenConfigPtr AccountScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("AccountScreenView"), getTag(), getGroupName(), true,
        [](QQuickItem*) {});
}

void AccountScreen::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<GetMyAccountResponse>>(LobbyEventDispatcher::GET_MY_ACCOUNT,
        [this](const std::shared_ptr<GetMyAccountResponse>& r) {
            // A null reply changes nothing, so the page stays in the state it was in.
            if (!r)
                return;
            m_currencies = r->currencies;
            m_tickets = r->satelliteTickets;
            m_nickname = r->nickname;
            m_username = r->username;
            // The address is optional in the reply, and a missing one becomes an empty string.
            m_avatar = r->avatar.value_or(QString());
            ++m_replies;
            // Emitted after all fields are stored, so a reader of any of them sees values from the
            // same reply.
            emit accountChanged();
            setCurrentStateVesk(QStringLiteral("state1"));
        });
    // Notification permission can be changed in the system settings while the app is in the
    // background, so it is read again on each activation.
    bindSimple(LobbyEventDispatcher::NATIVE_APPLICATION_ACTIVATE, [this] { readNotifications(); });
    readNotifications();
}

void AccountScreen::readNotifications()
{
    const bool off = PushNotificationManager::isDenied();
    // Signals only a real change. The flag starts true, so a first read that finds notifications
    // denied emits nothing.
    if (off == m_isNotificationsOff)
        return;
    m_isNotificationsOff = off;
    emit notificationsChanged();
}

void AccountScreen::creationComplete()
{
    ScreenLogic::creationComplete();
    load();
}

void AccountScreen::load()
{
    if (isDisposed())
        return;
    // The loading state is set before the connection check, so with no logged-in connection the
    // page stays in loading and no query is sent.
    setCurrentStateVesk(QStringLiteral("loading"));
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    MessageDispatcher::getMyAccount(c->nio, c->playerID);
}

void AccountScreen::updateLanguage()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LanguageScreen::screenConfig(true));
}

void AccountScreen::updatePassword()
{
    PopupManager::instance()->pop(QStringLiteral("ChangePasswordDialogView"), {}, true, true);
}

void AccountScreen::satelliteTickets() { LobbyEventDispatcher::dispatch_VIEW_MY_SATELLITE_TICKETS_VIEW(); }

void AccountScreen::settings()
{
    PopupManager::instance()->pop(QStringLiteral("SettingsDialogView"), {}, true, true);
}

void AccountScreen::tableSettings()
{
    PopupManager::instance()->pop(QStringLiteral("TableBlindSettingsDialogView"), {}, true, true);
}

void AccountScreen::notifications() { LobbyEventDispatcher::dispatch_PUSH_NOTIFICATIONS_SETTINGS_DIALOG(); }

void AccountScreen::close()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(getTag(), getGroupName(), true);
}

void AccountScreen::backPressed()
{
    // The action handed out may run after this screen has been deleted. The QPointer is null by
    // then and the action does nothing, where a plain pointer would dangle.
    QPointer<AccountScreen> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->close();
    }));
}

void AccountScreen::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
