/*
 * Answers the push interface with fixed values: queries give false or an empty string and actions
 * return without effect, so there is no state to keep and calls may come in any order.
 */
#pragma once

#include "platform/push/PushBackend.h"

namespace felt {

// A desktop has no push notifications: it reports no support, and every
// operation does nothing.
class DesktopPushBackend : public PushBackend {
    Q_OBJECT
public:
    using PushBackend::PushBackend;

    bool isSupported() const override { return false; }
    bool isServiceTypeSupported(const QString&) const override { return false; }
    bool setup(const PushServiceSetup&) override { return false; }
    QString authorisationStatus() override { return {}; }
    // Emits nothing, so code that would wait for an answer has to check isSupported() first.
    void requestAuthorisation() override { }
    void registerDevice() override { }
    void unregisterDevice() override { }
    void sendTag(const QString&, const QString&) override { }
    bool canOpenDeviceSettings() const override { return false; }
    void openDeviceSettings() override { }
    bool supportsTopics() const override { return false; }
    void subscribeToTopic(const QString&) override { }
    void unsubscribeFromTopic(const QString&) override { }
    void setBadgeNumber(int) override { }
};

} // namespace felt
