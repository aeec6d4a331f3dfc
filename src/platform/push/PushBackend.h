#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace felt {

// Authorisation states a push backend reports, as text.
namespace PushAuthorisation {
inline const QString NOT_DETERMINED = QStringLiteral("notDetermined");
inline const QString DENIED = QStringLiteral("denied");
inline const QString AUTHORISED = QStringLiteral("authorised");
inline const QString PROVISIONAL = QStringLiteral("provisional");
inline const QString EPHEMERAL = QStringLiteral("ephemeral");
} // namespace PushAuthorisation

// What the client asks of the push service when it sets it up.
struct PushServiceSetup {
    struct Channel {
        QString id;
        QString name;
        bool showsBadge = true;
        QString importance; // "high", "default", "low"
    };
    QString serviceType;
    QString applicationId;
    bool showWhileActive = true;
    bool sandbox = false;
    QList<Channel> channels;
};

// The device's push-notification support. One backend per platform; the
// desktop has none, tests script one. Every event arrives on the UI thread.
class PushBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PushBackend() override = default;

    // The native-service core that the push support lives in; may throw.
    virtual void initCore() { }
    virtual bool isSupported() const = 0;
    virtual bool isServiceTypeSupported(const QString& serviceType) const = 0;
    // Sets the service up; false when it refused. May throw.
    virtual bool setup(const PushServiceSetup& setup) = 0;
    virtual QString authorisationStatus() = 0;
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;
    virtual void unregisterDevice() = 0;
    virtual void sendTag(const QString& key, const QString& value) = 0;
    virtual bool canOpenDeviceSettings() const = 0;
    virtual void openDeviceSettings() = 0;
    virtual bool supportsTopics() const = 0;
    virtual void subscribeToTopic(const QString& topic) = 0;
    virtual void unsubscribeFromTopic(const QString& topic) = 0;
    virtual void setBadgeNumber(int number) = 0;

signals:
    void authorisationChanged();
    void registrationSucceeded(const QString& token);
    void registrationFailed(const QString& reason);
    void registrationStarted();
    void registrationRemoved();
    void registrationChanged(const QString& token);
    void registrationError(const QString& reason);
    void notificationReceived(const QString& payload);
    void notificationSelected(const QString& payload);
    void actionSelected(const QString& action, const QString& payload);
    void notificationError(const QString& reason);
    void groupSelected(const QString& group);
};

} // namespace felt
