#pragma once

#include "privateRoom/RoomRights.h"
#include "view/helpers/MapRowsModel.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantMap>

#include <memory>

namespace felt {

class ServerConnection;
struct PrivateRoomViewPlayerModel;
struct PrivateRoomViewPlayerAsHostWithAgentModel;
struct PrivateRoomViewPlayerChipsModel;

// A list screen of one room's members: it asks when it opens and on refresh, and
// takes only the lists that name its room (the room type is not compared).
class RoomMemberListScreen : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(int roleID READ roleID NOTIFY setupChanged)
    Q_PROPERTY(bool isHostOptionsVisible READ isHostOptionsVisible NOTIFY setupChanged)
    Q_PROPERTY(bool isLeague READ isLeague NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    // The rows as shown: row i is rowAt(i), read only while it is on show.
    Q_PROPERTY(QObject* rows READ rowsModel CONSTANT)
public:
    explicit RoomMemberListScreen(QObject* parent = nullptr);

    void setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort, int roleID);
    void creationComplete() override;
    void dispose() override;
    Q_INVOKABLE void load();

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }
    QString ipPort() const { return m_ipPort; }
    int roleID() const { return m_roleID; }
    bool isHostOptionsVisible() const { return m_rights.isHostRole; }
    bool isLeague() const { return m_rights.roomTypeID == 3; }
    QString groupName() const override { return ScreenConfigGroupNames::getRoomTypeID(m_roomTypeID); }
    virtual QString title() const = 0;
    virtual QVariantMap rowAt(int row) const = 0;
    MapRowsModel* rowsModel() { return &m_rows; }
    int count() const { return m_count; }

signals:
    void setupChanged();
    void rowsChanged();

protected:
    void initialize() override;
    virtual void query(ServerConnection* c) = 0;
    // A reply for this room: rows shown, loading left.
    void shown();
    // The screen's rows come from `event`; a list for another room is dropped.
    template <class Response, class Record>
    void bindRows(const QString& event, QList<std::shared_ptr<Record>>& rows,
        QList<std::shared_ptr<Record>> Response::*list)
    {
        m_events.append(event);
        bindTyped<std::shared_ptr<Response>>(event, [this, &rows, list](const std::shared_ptr<Response>& r) {
            if (!r || r->roomID != m_roomID)
                return;
            rows.clear();
            for (const auto& p : (*r).*list)
                if (p)
                    rows.append(p);
            m_count = int(rows.size());
            shown();
        });
    }
    // Chips moved by a popup of this room, or a role changed there: ask again.
    void reloadOnMemberChanges();
    static QString tagOf(const QString& screen, int roomTypeID, int roomID);

    int m_roomTypeID = 0;
    int m_roomID = -1;
    QString m_roomName;
    QString m_ipPort;
    int m_roleID = -1;
    RoomRights m_rights;
    // What the screen listens to, unbound when it is disposed.
    QStringList m_events;

private:
    int m_count = 0;
    MapRowsModel m_rows;
};

// The members' view of the members: avatar, nickname, member id and role.
class PRViewPlayers : public RoomMemberListScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRViewPlayers(QObject* parent = nullptr);
    ~PRViewPlayers() override;

    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString title() const override;
    QVariantMap rowAt(int row) const override;

protected:
    void initialize() override;
    void query(ServerConnection* c) override;

private:
    QList<std::shared_ptr<PrivateRoomViewPlayerModel>> m_players;
};

// The host's and sub-hosts' view: amounts and agent per member, the agent's
// statistics for both, and the host's sub-host toggle, agent assignment and reset.
class PRViewPlayersAsHost : public RoomMemberListScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRViewPlayersAsHost(QObject* parent = nullptr);
    ~PRViewPlayersAsHost() override;

    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(
        int roomTypeID, int roomID, const QString& roomName, const QString& ipPort, int roleID);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString title() const override;
    QVariantMap rowAt(int row) const override;

    Q_INVOKABLE void updateRoleButton_triggeredHandler(int row);
    Q_INVOKABLE void resetAgentButton_triggeredHandler(int row);
    // The host puts the row's member under an agent on the assignment screen.
    Q_INVOKABLE void assignAgentButton_triggeredHandler(int row);
    // The statistics of the row's agent; a member without one has none to open.
    Q_INVOKABLE void agentButton_triggeredHandler(int row);

protected:
    void initialize() override;
    void query(ServerConnection* c) override;

private:
    QList<std::shared_ptr<PrivateRoomViewPlayerAsHostWithAgentModel>> m_players;
};

// The room's chip cashier: each member's total added and amount, with add chips
// for the host and sub-hosts, and remove chips and the sub-host toggle for the host.
class PRViewPlayerChips : public RoomMemberListScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRViewPlayerChips(QObject* parent = nullptr);
    ~PRViewPlayerChips() override;

    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(
        int roomTypeID, int roomID, const QString& roomName, const QString& ipPort, int roleID);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString title() const override;
    QVariantMap rowAt(int row) const override;

    Q_INVOKABLE void addChipsButton_triggeredHandler(int row);
    Q_INVOKABLE void deleteChipsButton_triggeredHandler(int row);
    Q_INVOKABLE void updateRoleButton_triggeredHandler(int row);

protected:
    void initialize() override;
    void query(ServerConnection* c) override;

private:
    QList<std::shared_ptr<PrivateRoomViewPlayerChipsModel>> m_players;
};

// Asks whether to grant or revoke the member's sub-host role and sends the answer;
// the member is the one the button was pressed for, whatever the list shows later.
void askSubHostToggle(int roomTypeID, int roomID, int memberPlayerID, int memberRoleID);

} // namespace felt
