#pragma once

#include "view/lobby/store/GoldStoreScreen.h"

namespace felt {

struct IOSConfig;

// The App Store: a purchase is finished at the store and reported by its
// receipt alone; one that ends badly is finished and not reported. The list
// stays on view while a purchase runs.
class GetMoreGoldIOS : public GoldStoreScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    using GoldStoreScreen::GoldStoreScreen;

    static QString getTag() { return QStringLiteral("GetMoreGoldIOS"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }

    void triggered(int row) override;

protected:
    void initialize() override;
    billing::StoreKind storeKind() const override { return billing::StoreKind::AppleIap; }
    void sendLoadProducts() override;
    void purchasesUpdated(const QList<billing::Purchase>& purchases) override;
    void purchaseFailed(billing::FailCode code, const QList<billing::Purchase>& purchases) override;
    void ownedPurchases(const QList<billing::Purchase>& owned) override;

private:
    void sendPurchaseFulfillPacket(const billing::Purchase& purchase);
    std::shared_ptr<IOSConfig> m_iosConfig;
};

} // namespace felt
