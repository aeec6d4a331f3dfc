/*
 * Applies the sound switch to the player's settings and the sound manager, then saves it through a
 * logged-in connection, and leads to the language screen. The dialog keeps no sound value of its
 * own: sound() reads LocalPlayer::sound.
 */
#include "view/lobby/playerAccount/SettingsDialog.h"

#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "sound/SoundManager.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"

namespace felt {

SettingsDialog::SettingsDialog(QObject* parent)
    : QObject(parent)
{
}

bool SettingsDialog::sound() const { return LocalPlayer::sound; }

void SettingsDialog::soundChanged(bool on)
{
    // Both copies must already match before the call is skipped; if only one differs, both are
    // written again.
    if (on == LocalPlayer::sound && on == SoundManager::isPlaySound)
        return;
    LocalPlayer::sound = on;
    SoundManager::isPlaySound = on;
    LobbyEventDispatcher::dispatch_SETTINGS_LOADED();
    if (LocalPlayer::isLoggedIn)
        if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
            MessageDispatcher::saveSettings(c->nio, c->playerID, on);
    emit changed();
}

void SettingsDialog::remove()
{
    if (m_dialog && PopupManager::instance()->isPopUp(m_dialog))
        PopupManager::instance()->removePopUp(m_dialog, true);
}

void SettingsDialog::updateLanguage()
{
    // The popup is closed before the language screen opens.
    remove();
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LanguageScreen::screenConfig(true, true));
}

void SettingsDialog::ok() { remove(); }

} // namespace felt
