#pragma once

#include "events/EventListener.h"
#include "Loc.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The side drawer's behaviour: which header shows, and the entries' actions.
// Sliding in and out is the view's (DrawerView).
class Drawer : public QObject, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    // "loggedOut", "loggedInClosed" or "loggedInExpanded".
    Q_PROPERTY(QString header READ header NOTIFY headerChanged)
    Q_PROPERTY(QString nickname READ nickname NOTIFY headerChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY headerChanged)
public:
    explicit Drawer(QObject* parent = nullptr);
    ~Drawer() override;

    QString header() const { return m_header; }
    QString nickname() const { return m_nickname; }
    QString avatar() const { return m_avatar; }

    Q_INVOKABLE void setLoggedInUI();
    Q_INVOKABLE void toggleExpanded();
    Q_INVOKABLE void home();
    Q_INVOKABLE void login();
    Q_INVOKABLE void account();
    Q_INVOKABLE void logout();
    Q_INVOKABLE void userManual();

signals:
    void headerChanged();

private:
    QString m_header = QStringLiteral("loggedOut");
    QString m_nickname;
    QString m_avatar;
};

} // namespace felt
