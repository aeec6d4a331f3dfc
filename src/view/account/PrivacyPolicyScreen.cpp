#include "view/account/PrivacyPolicyScreen.h"

#include "PHPConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "util/URLRequestHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyScreen.h"

#include <QDesktopServices>
#include <QUrl>

namespace felt {

PrivacyPolicyScreen::PrivacyPolicyScreen(QObject* parent)
    : ScreenLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

PrivacyPolicyScreen::~PrivacyPolicyScreen() { dispose(); }

ScreenConfigPtr PrivacyPolicyScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("PrivacyPolicyScreenView"), getTag(), getGroupName(), false);
}

QString PrivacyPolicyScreen::pageAddress() const { return PHPConstants::PRIVACY_POLICY_URL(); }

void PrivacyPolicyScreen::creationComplete()
{
    ScreenLogic::creationComplete();
    load();
}

void PrivacyPolicyScreen::load()
{
    // Once per screen.
    if (m_loaded || isDisposed())
        return;
    m_loaded = true;
    setCurrentStateVesk(QStringLiteral("loading"));
    const QString address = pageAddress();
    if (URLRequestHelper::isAllowedUrl(address) && QDesktopServices::openUrl(QUrl(address)))
        pageLoaded();
    else
        pageFailed();
}

void PrivacyPolicyScreen::pageLoaded()
{
    if (!isDisposed())
        setCurrentStateVesk(QStringLiteral("loadedGroup"));
}

void PrivacyPolicyScreen::pageFailed()
{
    if (isDisposed())
        return;
    close();
    NetworkHelper::showWebServiceError();
}

void PrivacyPolicyScreen::close()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(getTag(), getGroupName(), true);
}

void PrivacyPolicyScreen::backPressed()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyScreen::screenConfig());
}

void PrivacyPolicyScreen::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
