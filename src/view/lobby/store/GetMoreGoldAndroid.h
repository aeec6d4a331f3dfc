#pragma once

#include "view/lobby/store/GoldStoreScreen.h"

namespace felt {

struct AndroidConfig;

// The Play store: a purchase is consumed at the store, then reported with all
// its fields; one that ends badly is reported as cancelled.
class GetMoreGoldAndroid : public GoldStoreScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    using GoldStoreScreen::GoldStoreScreen;

    static QString getTag() { return QStringLiteral("GetMoreGoldAnrdoid"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }

    void triggered(int row) override;
    // The purchase account id: SHA-1 of the user name and the build's suffix.
    static QString createHashFromUsername();

protected:
    void initialize() override;
    billing::StoreKind storeKind() const override { return billing::StoreKind::GooglePlay; }
    void sendLoadProducts() override;
    void purchasesUpdated(const QList<billing::Purchase>& purchases) override;
    void purchaseFailed(billing::FailCode code, const QList<billing::Purchase>& purchases) override;
    void ownedPurchases(const QList<billing::Purchase>& owned) override;
    void consumed(const QList<billing::Purchase>& consumed) override;

private:
    std::shared_ptr<AndroidConfig> m_androidConfig;
};

} // namespace felt
