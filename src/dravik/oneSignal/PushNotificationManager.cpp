/*
 * Routes push requests to a replaceable backend, asking it what it supports before passing most of
 * them on. init stores two callbacks, connects the backend's signals, configures it and then reads
 * the authorisation status. An authorised status registers the device, and a successful
 * registration sends the connection-type tag. Later authorisation signals go through the same
 * status read. Backend, callbacks and last status are static, so all callers share one state.
 */
#include "dravik/oneSignal/PushNotificationManager.h"

#include "PHPConstants.h"
#include "platform/push/DesktopPushBackend.h"
#include "platform/push/PushBackend.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>

namespace felt {

#ifndef FELT_PUSH_APP_ID
// A build may define this macro itself; the value must be a quoted literal, because QStringLiteral
// takes it below.
#define FELT_PUSH_APP_ID "5b0f4c8e-1d2a-4e61-9a7c-3f2b8d9e6a10"
#endif
#ifndef FELT_PUSH_CHANNEL_ID
#define FELT_PUSH_CHANNEL_ID "c3e1a9d4-7b52-4f08-8e6d-2a9f1b4c7d35"
#endif

const QString PushNotificationManager::ONE_SIGNAL_APP_ID = QStringLiteral(FELT_PUSH_APP_ID);
const QString PushNotificationManager::CHANNEL_ID = QStringLiteral(FELT_PUSH_CHANNEL_ID);

// Creates the desktop backend on first use, and again if the previous backend was destroyed, since
// the QPointer is then null. With an application object present, that object owns the new backend
// and deletes it.
PushBackend* PushNotificationManager::backend()
{
    if (!s_backend) {
        auto* desktop = new DesktopPushBackend;
        if (QCoreApplication::instance())
            desktop->setParent(QCoreApplication::instance());
        s_backend = desktop;
    }
    return s_backend;
}

// Takes no ownership of the backend. Its signals are not connected until init runs, and after a
// null the next backend() call creates a desktop one.
void PushNotificationManager::setBackend(PushBackend* b)
{
    s_backend = b;
    s_authorisationStatus.clear();
}

void PushNotificationManager::init(std::function<void()> notDetermined, std::function<void()> denied)
{
    // Stored before anything else, because the status read at the end of init and each later
    // authorisationChanged may call them.
    s_callbackAuthStatus__NOT_DETERMINED = std::move(notDetermined);
    s_callbackAuthStatus__DENIED = std::move(denied);
    try {
        PushBackend* b = backend();
        b->initCore();
        if (!b->isSupported() || !b->isServiceTypeSupported(SERVICE_TYPE))
            return;
        // Connected before setup, so that a signal raised during setup is already handled.
        connectHandlers();

        PushServiceSetup setup;
        setup.serviceType = SERVICE_TYPE;
        setup.applicationId = ONE_SIGNAL_APP_ID;
        setup.showWhileActive = true;
        setup.sandbox = PHPConstants::PUSH_NOTIFICATIONS_IS_SANDBOX;
        setup.channels.append({CHANNEL_ID, QStringLiteral("General"), true, QStringLiteral("high")});
        // When setup is refused the status is not read here, so neither callback runs.
        if (b->setup(setup))
            loadAuthorisationStatus(true);
    } catch (...) {
        // The push service is optional: a failing set-up leaves the client as it is.
    }
}

void PushNotificationManager::connectHandlers()
{
    PushBackend* b = backend();
    // A later set-up must not handle each service event a second time.
    if (s_handlersOn == b)
        return;
    // This QPointer turns null when its backend dies, so a new backend at the same address is not
    // taken for one already connected.
    s_handlersOn = b;
    QObject::connect(b, &PushBackend::authorisationChanged, b, [] { loadAuthorisationStatus(true); });
    QObject::connect(b, &PushBackend::registrationSucceeded, b, [] { pn_registerSuccessHandler(); });
    QObject::connect(b, &PushBackend::notificationReceived, b, &PushNotificationManager::payloadHandler);
    QObject::connect(b, &PushBackend::notificationSelected, b, &PushNotificationManager::payloadHandler);
    // Registration failures, removals and changes, actions, groups and errors need nothing.
}

// runCallbacks governs the two callbacks only: an authorised status registers the device on each
// read, even when it is false. Any status other than the three tested is just stored and returned.
QString PushNotificationManager::loadAuthorisationStatus(bool runCallbacks)
{
    PushBackend* b = backend();
    if (!b->isSupported()) {
        s_authorisationStatus.clear();
        return s_authorisationStatus;
    }
    s_authorisationStatus = b->authorisationStatus();
    if (s_authorisationStatus == PushAuthorisation::AUTHORISED) {
        registerDevice();
    } else if (s_authorisationStatus == PushAuthorisation::NOT_DETERMINED) {
        if (runCallbacks && s_callbackAuthStatus__NOT_DETERMINED)
            s_callbackAuthStatus__NOT_DETERMINED();
    } else if (s_authorisationStatus == PushAuthorisation::DENIED) {
        if (runCallbacks && s_callbackAuthStatus__DENIED)
            s_callbackAuthStatus__DENIED();
    }
    return s_authorisationStatus;
}

// Compares the status last read and does not ask the backend, so a change shows only after another
// loadAuthorisationStatus.
bool PushNotificationManager::isDenied()
{
    return s_authorisationStatus == PushAuthorisation::DENIED;
}

void PushNotificationManager::requestAuthorisation()
{
    if (backend()->isSupported())
        backend()->requestAuthorisation();
}

void PushNotificationManager::registerDevice()
{
    if (backend()->isSupported())
        backend()->registerDevice();
}

void PushNotificationManager::unregisterDevice()
{
    if (backend()->isSupported())
        backend()->unregisterDevice();
}

void PushNotificationManager::openDeviceSettingsForIOS()
{
    // Depends on its own capability, not on isSupported, so the settings may open even where push
    // itself is unsupported.
    if (backend()->canOpenDeviceSettings())
        backend()->openDeviceSettings();
}

// Without push support the tag is dropped, not queued; a caller that still needs it must send it
// again.
void PushNotificationManager::sendTag(const QString& key, const QString& value)
{
    if (backend()->isSupported())
        backend()->sendTag(key, value);
}

void PushNotificationManager::tag_loggedIn(qint32 playerID)
{
    // Tag values travel as text: player 42 is sent as "42".
    sendTag(TAG_USER_ID, QString::number(playerID));
}

QString PushNotificationManager::connectionTypeFor(bool isDebug)
{
    return isDebug ? QStringLiteral("local_debug") : QStringLiteral("live_gameserver");
}

void PushNotificationManager::tag_connectionType()
{
    sendTag(TAG_CONNECTION_TYPE, connectionTypeFor(PHPConstants::IS_DEBUG));
}

void PushNotificationManager::tag_hasCreatedPRLeague(bool hasCreated)
{
    // False is sent as a value of its own rather than by leaving the tag out.
    sendTag(TAG_HAS_CREATED_PR_LEAGUE, hasCreated ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void PushNotificationManager::subscribeToTopic(const QString& topic)
{
    if (backend()->isSupported() && backend()->supportsTopics())
        backend()->subscribeToTopic(topic);
}

void PushNotificationManager::unsubscribeFromTopic(const QString& topic)
{
    if (backend()->isSupported() && backend()->supportsTopics())
        backend()->unsubscribeFromTopic(topic);
}

void PushNotificationManager::badgeNumber(int number)
{
    if (backend()->isSupported())
        backend()->setBadgeNumber(number);
}

void PushNotificationManager::pn_registerSuccessHandler()
{
    tag_connectionType();
}

void PushNotificationManager::payloadHandler(const QString& payload)
{
    // The client shows nothing of a notification's content; a payload that is
    // not JSON is ignored all the same.
    QJsonParseError error;
    (void)QJsonDocument::fromJson(payload.toUtf8(), &error);
}

} // namespace felt
