#pragma once

#include "platform/push/PushBackend.h"

#include <QPair>
#include <QStringList>

#include <stdexcept>

namespace felt {

// A push backend that tests script: they choose what it supports and the
// authorisation it reports, play the service's events, and read back what
// the client asked of it.
class ScriptedPushBackend : public PushBackend {
    Q_OBJECT
public:
    using PushBackend::PushBackend;

    // Script.
    bool supported = true;
    bool serviceTypeSupported = true;
    bool setupSucceeds = true;
    bool throwOnSetup = false;
    bool settingsPage = true;
    bool topics = true;
    QString status = PushAuthorisation::NOT_DETERMINED;

    // The user answers the system prompt, or changes the setting later.
    void changeAuthorisation(const QString& newStatus)
    {
        status = newStatus;
        emit authorisationChanged();
    }

    // Record.
    QList<QPair<QString, QString>> tags;
    QList<PushServiceSetup> setups;
    QStringList subscribed;
    QStringList unsubscribed;
    int coreInits = 0;
    int statusReads = 0;
    int authorisationRequests = 0;
    int registrations = 0;
    int unregistrations = 0;
    int settingsOpened = 0;
    int badge = -1;

    void initCore() override { ++coreInits; }
    bool isSupported() const override { return supported; }
    bool isServiceTypeSupported(const QString&) const override { return serviceTypeSupported; }
    bool setup(const PushServiceSetup& s) override
    {
        setups.append(s);
        if (throwOnSetup)
            throw std::runtime_error("push set-up failed");
        return setupSucceeds;
    }
    QString authorisationStatus() override
    {
        ++statusReads;
        return status;
    }
    void requestAuthorisation() override { ++authorisationRequests; }
    void registerDevice() override { ++registrations; }
    void unregisterDevice() override { ++unregistrations; }
    void sendTag(const QString& key, const QString& value) override { tags.append({key, value}); }
    bool canOpenDeviceSettings() const override { return settingsPage; }
    void openDeviceSettings() override { ++settingsOpened; }
    bool supportsTopics() const override { return topics; }
    void subscribeToTopic(const QString& topic) override { subscribed.append(topic); }
    void unsubscribeFromTopic(const QString& topic) override { unsubscribed.append(topic); }
    void setBadgeNumber(int number) override { badge = number; }
};

} // namespace felt
