#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/helpers/screenManager/ScreenLogic.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

namespace felt {

struct BadbeatJackpot;
struct BadbeatJackPotWon;

// The developers' panel: the keyboard test screens, the other test views, real
// screens and pop-ups opened with sample values, a random public cash table.
class DebugScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList keyboardScreenNames READ keyboardScreenNames CONSTANT)
    Q_PROPERTY(QVariantList operationRows READ operationRows CONSTANT)
public:
    explicit DebugScreen(QObject* parent = nullptr);
    ~DebugScreen() override;

    static QString getTag() { return QStringLiteral("DebugScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::HOME; }
    static ScreenConfigPtr screenConfig();
    // The operation the root, home, lobby and language diagnostics each carry.
    static void open();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    void creationComplete() override;

    // The seven keyboard test screens, in the order of the buttons.
    static const QStringList& keyboardScreens();
    QStringList keyboardScreenNames() const { return keyboardScreens(); }
    Q_INVOKABLE void openKeyboardScreen(int index);
    // The operations bound to no control of the panel's layout; a developer build lists them.
    static const QStringList& operations();
    // Each operation's name and the caption of its button, in the panel's order.
    QVariantList operationRows() const;
    Q_INVOKABLE void run(const QString& operation);

    Q_INVOKABLE void closeIcon_onClick();
    Q_INVOKABLE void upSkinButton();
    Q_INVOKABLE void upSkinButton2();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

    void viewTableButton_triggeredHandler();
    // Lets the window's scene graph go, as a device drops the display's context
    // of an app it hides, and shows the window again CONTEXT_LOST_MS later.
    void destroyContextButton_triggeredHandler();
    static constexpr int CONTEXT_LOST_MS = 1500;
    // The developer tournament dialog for the public lobby's first tournament row.
    static QQuickItem* debugTourneyDialog();
    static std::shared_ptr<BadbeatJackpot> sampleJackpot();
    static std::shared_ptr<BadbeatJackPotWon> sampleHit();
};

} // namespace felt
