#pragma once

#include "view/helpers/MapRowsModel.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomIdentityScreen.h"

#include <QVariantMap>

#include <memory>

namespace felt {

class ServerConnection;
struct PrivateRoomViewPlayerModel;
struct PrivateRoomViewPlayerAsHostWithAgentModel;
struct PrivateRoomViewPlayerChipsModel;

// A list screen of one room's members: it asks when it opens and on refresh, and
// takes only the lists that name its room (the room type is not compared).
class RoomMemberListScreen : public RoomIdentityScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(bool isHostOptionsVisible READ isHostOptionsVisible NOTIFY setupChanged)
    Q_PROPERTY(bool isLeague READ isLeague NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    // The rows as shown: row i is rowAt(i), read only while it is on show.
    Q_PROPERTY(QObject* rows READ rowsModel CONSTANT)
public:
    // `screenName` begins the screen's tag.
    RoomMemberListScreen(const QString& screenName, QObject* parent);

    QString tag() const override { return tagOf(m_screenName, m_roomTypeID, m_roomID); }
    bool isHostOptionsVisible() const { return m_rights.isHostRole; }
    bool isLeague() const { return m_rights.roomTypeID == 3; }
    virtual QString title() const = 0;
    virtual QVariantMap rowAt(int row) const = 0;
    MapRowsModel* rowsModel() { return &m_rows; }
    int count() const { return m_count; }

signals:
    void rowsChanged();

protected:
    ServerConnection* requestConnection() const override;
    QString contentState() const override { return QStringLiteral("loaded"); }
    // The screen's rows come from `event`; a list for another room is dropped.
    template <class Response, class Record>
    void bindRows(const QString& event, QList<std::shared_ptr<Record>>& rows,
        QList<std::shared_ptr<Record>> Response::*list)
    {
        bindRoomReply<Response>(event, [this, &rows, list](const Response& r) {
            rows.clear();
            for (const auto& p : r.*list)
                if (p)
                    rows.append(p);
            m_count = int(rows.size());
            listShown(m_count);
            m_rows.update(m_count);
            emit rowsChanged();
        });
    }
    // Chips moved by a popup of this room, or a role changed there: ask again.
    void reloadOnMemberChanges();
    static QString tagOf(const QString& screen, int roomTypeID, int roomID);

private:
    QString m_screenName;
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
    QString title() const override;
    QVariantMap rowAt(int row) const override;

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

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
    QString title() const override;
    QVariantMap rowAt(int row) const override;

    Q_INVOKABLE void updateRoleButton_triggeredHandler(int row);
    Q_INVOKABLE void resetAgentButton_triggeredHandler(int row);
    // The host puts the row's member under an agent on the assignment screen.
    Q_INVOKABLE void assignAgentButton_triggeredHandler(int row);
    // The statistics of the row's agent; a member without one has none to open.
    Q_INVOKABLE void agentButton_triggeredHandler(int row);

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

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
    QString title() const override;
    QVariantMap rowAt(int row) const override;

    Q_INVOKABLE void addChipsButton_triggeredHandler(int row);
    Q_INVOKABLE void deleteChipsButton_triggeredHandler(int row);
    Q_INVOKABLE void updateRoleButton_triggeredHandler(int row);

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    QList<std::shared_ptr<PrivateRoomViewPlayerChipsModel>> m_players;
};

// Asks whether to grant or revoke the member's sub-host role and sends the answer;
// the member is the one the button was pressed for, whatever the list shows later.
void askSubHostToggle(int roomTypeID, int roomID, int memberPlayerID, int memberRoleID);

} // namespace felt
