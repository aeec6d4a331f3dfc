#pragma once

#include "events/EventListener.h"
#include "view/drawer/DrawerTablesModel.h"
#include "Loc.h"

#include <QObject>
#include <QQuickItem>
#include <QVariantList>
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
    // The open table screens, in the order they were opened.
    Q_PROPERTY(QVariantList tables READ tables NOTIFY tablesChanged)
    // The same screens as rows that stay in place while the list changes.
    Q_PROPERTY(QAbstractItemModel* tablesModel READ tablesModel CONSTANT)
    // Decided at each show: whether the open-tables list is part of the menu.
    Q_PROPERTY(bool tablesListShown READ tablesListShown NOTIFY tablesListShownChanged)
public:
    explicit Drawer(QObject* parent = nullptr);
    ~Drawer() override;

    QString header() const { return m_header; }
    QString nickname() const { return m_nickname; }
    QString avatar() const { return m_avatar; }

    Q_INVOKABLE void setLoggedInUI();
    Q_INVOKABLE void toggleExpanded();
    Q_INVOKABLE void home();
    Q_INVOKABLE void publicLobby();
    Q_INVOKABLE void findHomeGame();
    Q_INVOKABLE void login();
    Q_INVOKABLE void createAccount();
    Q_INVOKABLE void account();
    Q_INVOKABLE void settings();
    Q_INVOKABLE void logout();
    Q_INVOKABLE void userManual();
    Q_INVOKABLE void privateRooms();
    Q_INVOKABLE void leagues();
    // The show step of the list: bound to the collection from the first show on.
    Q_INVOKABLE void showing();
    // A tap on a row: brings that table's kept screen back.
    Q_INVOKABLE void openTable(QQuickItem* tableScreen);
    QVariantList tables() const;
    QAbstractItemModel* tablesModel() const { return m_tablesModel; }
    bool tablesListShown() const { return m_tablesListShown; }

signals:
    void headerChanged();
    void tablesChanged();
    void tablesListShownChanged();

private:
    QString m_header = QStringLiteral("loggedOut");
    QString m_nickname;
    QString m_avatar;
    bool m_bound = false;
    bool m_tablesListShown = false;
    DrawerTablesModel* m_tablesModel;
};

} // namespace felt
