#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

namespace felt {

// The privacy policy page. This desktop build has no web engine, so the page
// is handed to the system browser: a browser that takes it counts as the page
// loaded, one that refuses it (or an address that may not be opened) as a
// failed load, which closes the screen and shows the network-error dialog.
class PrivacyPolicyScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pageAddress READ pageAddress CONSTANT)
public:
    explicit PrivacyPolicyScreen(QObject* parent = nullptr);
    ~PrivacyPolicyScreen() override;

    static QString getTag() { return QStringLiteral("PrivacyPolicyScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::HOME; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    QString pageAddress() const;
    void creationComplete() override;

    Q_INVOKABLE void load();
    void pageLoaded();
    void pageFailed();
    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

private:
    bool m_loaded = false;
};

} // namespace felt
