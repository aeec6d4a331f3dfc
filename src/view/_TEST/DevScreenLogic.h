#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

namespace felt {

// The behaviour shared by the developer views: a fixed tag and group, the
// frame's keys, and a close that works whether the view was opened through the
// screen manager or placed straight on the root.
class DevScreenLogic : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString screenTag READ tag WRITE setScreenTag NOTIFY identityChanged)
    Q_PROPERTY(QString screenGroup READ groupName WRITE setScreenGroup NOTIFY identityChanged)
    Q_PROPERTY(bool keyHandlers MEMBER m_keyHandlers NOTIFY identityChanged)
public:
    explicit DevScreenLogic(QObject* parent = nullptr);
    ~DevScreenLogic() override;

    QString tag() const override { return m_tag; }
    QString groupName() const override { return m_group; }
    void setScreenTag(const QString& tag);
    void setScreenGroup(const QString& group);

    // A configuration for the QML type `className + "View"` under `tag`.
    static ScreenConfigPtr config(const QString& tag, const QString& group, bool isLoginRequired);

    void creationComplete() override;
    Q_INVOKABLE virtual void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();
    // A delayed call on the frame clock that ends with the view.
    Q_INVOKABLE void schedule(double seconds, const QJSValue& callback);

signals:
    void identityChanged();
    // Raised right before the view leaves the display for good.
    void closing();

private:
    QString m_tag;
    QString m_group = QStringLiteral("TESTING");
    bool m_keyHandlers = true;
};

// Places developer views on the root, above the screens and below the drawer
// and the pop-ups, and takes them off again.
class DevTools : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static DevTools* create(QQmlEngine*, QJSEngine*) { return new DevTools; }
    static QQuickItem* placeOnRoot(const QString& typeName, const QVariantMap& properties = {});
    // Off the display and disposed, whichever way it was shown; the manager closes its tag.
    static void closeView(QQuickItem* view, const QString& tag, const QString& group);
    Q_INVOKABLE QQuickItem* place(const QString& typeName) { return placeOnRoot(typeName); }
    Q_INVOKABLE void open(const QString& tag);
    Q_INVOKABLE void openDebugScreen();
    // Samples of the client's dialogs, opened as the dialog tests do.
    Q_INVOKABLE QQuickItem* pop(const QString& typeName, bool isModal = true);
    Q_INVOKABLE QQuickItem* popDialogSimple(double width, double height, const QString& title);
    Q_INVOKABLE QQuickItem* popDialogHeaderX(double width, double height, const QString& title);
    Q_INVOKABLE QQuickItem* popAddChipsTest(double min, double max);
    // The gold-short notice with 100 gold on hand and 10 a hand.
    Q_INVOKABLE QQuickItem* popInsufficientGold();
    Q_INVOKABLE QQuickItem* popTableDialog(bool isShowOkButton, const QString& text, int durationSeconds);
    Q_INVOKABLE QQuickItem* popSelectRegisterUnregister(int gameTypeID, int gameTourneyID, const QString& IP_Port);
    // The developer tournament dialog's queries: only on the row's connected connection.
    Q_INVOKABLE bool sendRegisterQuery(const QString& IP_Port, int tournamentID);
    Q_INVOKABLE bool sendUnregisterQuery(const QString& IP_Port, int tournamentID);
};

} // namespace felt
