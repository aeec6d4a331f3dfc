#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

namespace felt {

// The player's entry to rubies: a cash-out request and the history of requests.
class RubyScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RubyScreen(QObject* parent = nullptr);
    ~RubyScreen() override;

    static QString getTag() { return QStringLiteral("RubyScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    Q_INVOKABLE void requestCashout();
    Q_INVOKABLE void cashoutHistory();
    Q_INVOKABLE void close();
    // The device back key leaves for the lobby and keeps this screen.
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();
};

} // namespace felt
