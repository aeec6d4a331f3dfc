#pragma once

#include <QPointer>
#include <QString>

#include <functional>

namespace felt {

class PushBackend;

// The client's use of the device's push notifications: set-up, authorisation,
// registration and the tags by which the game servers choose recipients.
// Everything is static; the state lives for the process.
class PushNotificationManager {
public:
    PushNotificationManager() = delete;

    // The application's identifier at the push service and its one channel.
    static const QString ONE_SIGNAL_APP_ID;
    static const QString CHANNEL_ID;
    static inline const QString SERVICE_TYPE = QStringLiteral("ONE_SIGNAL");

    static inline const QString TAG_USER_ID = QStringLiteral("user_id");
    static inline const QString TAG_CONNECTION_TYPE = QStringLiteral("connection_type");
    static inline const QString TAG_HAS_CREATED_PR_LEAGUE = QStringLiteral("hasCreatedPRLeague");

    static void init(std::function<void()> notDetermined, std::function<void()> denied);
    // Reads the status; returns it (null when push is not supported).
    static QString loadAuthorisationStatus(bool runCallbacks = true);
    static bool isDenied();
    static QString authorisationStatus() { return s_authorisationStatus; }

    static void requestAuthorisation();
    static void registerDevice();
    static void unregisterDevice();
    static void openDeviceSettingsForIOS();

    static void sendTag(const QString& key, const QString& value);
    static void tag_loggedIn(qint32 playerID);
    static void tag_connectionType();
    static void tag_hasCreatedPRLeague(bool hasCreated);
    static QString connectionTypeFor(bool isDebug);

    static void subscribeToTopic(const QString& topic);
    static void unsubscribeFromTopic(const QString& topic);
    static void badgeNumber(int number);

    // The platform's push support; a desktop one unless another is installed.
    // Installing a backend forgets the status read from the previous one.
    static void setBackend(PushBackend* backend);
    static PushBackend* backend();

private:
    static void connectHandlers();
    static void pn_registerSuccessHandler();
    static void payloadHandler(const QString& payload);

    static inline std::function<void()> s_callbackAuthStatus__NOT_DETERMINED;
    static inline std::function<void()> s_callbackAuthStatus__DENIED;
    static inline QString s_authorisationStatus;
    static inline QPointer<PushBackend> s_backend;
    static inline QPointer<PushBackend> s_handlersOn;
};

} // namespace felt
