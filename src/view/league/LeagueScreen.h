#pragma once

#include "view/league/LeagueRowModel.h"
#include "view/privateRoom/RoomScreen.h"

namespace felt {

class ServerConnection;

// What the league screens share: one league, a title fixed at setup, a list
// whose no-records flag follows the latest reply, and the load that shows the
// loading look and asks on the logged-in connection (none: the guard's dialog,
// and the screen waits for a refresh).
class LeagueScreen : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY rowsChanged)
    Q_PROPERTY(felt::LeagueRowModel* listCollection READ listCollection CONSTANT)
public:
    LeagueScreen(QStringList roles, QObject* parent = nullptr);
    ~LeagueScreen() override;

    QString groupName() const override;
    int roomID() const { return m_roomID; }
    virtual QString title() const { return {}; }
    bool isNoRecords() const { return m_isNoRecords; }
    LeagueRowModel* listCollection() { return &m_rows; }

    void creationComplete() override;
    Q_INVOKABLE virtual void load();
    Q_INVOKABLE void refresh() { load(); }
    int requestsSent() const { return m_requests; }

signals:
    void setupChanged();
    void rowsChanged();

protected:
    void initialize() override { listenOnBuses(); }
    // The screen's request on a usable connection.
    virtual void send(ServerConnection* c) = 0;
    virtual QString contentState() const { return QStringLiteral("state1"); }
    // A reply's rows replace the list; the content state shows.
    void showRows(QList<QVariantList> rows);

    int m_roomID = -1;

private:
    LeagueRowModel m_rows;
    bool m_isNoRecords = false;
    int m_requests = 0;
};

} // namespace felt
