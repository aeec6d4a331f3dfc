#pragma once

#include "view/privateRoom/RoomIdentityScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

struct PrivateRoomViewPlayerModelWithBanned;

// The host's and sub-hosts' finder of one room's members: by nickname or all of
// them, and one member's page with the member's figures and tools (chips, ban,
// role, statistics). After a change to a member the last search runs again, so
// list and page show the new figures.
class FindPlayer : public RoomIdentityScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList players READ players NOTIFY listChanged)
    Q_PROPERTY(bool isHostOptionsVisible READ isHostOptionsVisible NOTIFY setupChanged)
    Q_PROPERTY(QString nicknameText READ nicknameText WRITE setNicknameText NOTIFY nicknameTextChanged)
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(bool isUpdateRoleEnabled READ isUpdateRoleEnabled NOTIFY selectedChanged)
    Q_PROPERTY(bool canAddChips READ canAddChips NOTIFY setupChanged)
    Q_PROPERTY(bool canBan READ canBan NOTIFY setupChanged)
    Q_PROPERTY(bool canViewStats READ canViewStats NOTIFY setupChanged)
public:
    explicit FindPlayer(QObject* parent = nullptr);
    ~FindPlayer() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    static ScreenConfigPtr screenConfig(
        int roomTypeID, int roomID, const QString& roomName, const QString& ipPort, int roleID);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

    // False when the nickname field holds nothing (it takes the focus, nothing is sent).
    Q_INVOKABLE bool findButton_triggeredHandler(const QString& prompt = QString());
    Q_INVOKABLE void allButton_triggeredHandler() { search(true); }
    Q_INVOKABLE void rowTapped(int row);
    Q_INVOKABLE void backToList();
    Q_INVOKABLE void updateRoleButton_triggeredHandler();
    // The selected member's page: the statistics report, the add-chips popup the
    // root picks by the viewer's role, the host's removal popup and the ban popup.
    Q_INVOKABLE void statsDetailButton_triggeredHandler();
    Q_INVOKABLE void addChipsButton_triggeredHandler();
    Q_INVOKABLE void deleteChipsButton_triggeredHandler();
    Q_INVOKABLE void banButton_triggeredHandler();

    QVariantList players() const;
    int count() const { return int(m_players.size()); }
    bool isHostOptionsVisible() const { return m_rights.isHostRole; }
    QString nicknameText() const { return m_nickname; }
    void setNicknameText(const QString& t);
    QVariantMap selected() const;
    bool isUpdateRoleEnabled() const;
    bool canAddChips() const { return m_rights.canAddChips; }
    bool canBan() const { return m_rights.canBanMembers; }
    bool canViewStats() const { return m_rights.canViewReports; }
    bool previousCallIsAll() const { return m_previousCallIsAll; }

signals:
    void nicknameTextChanged();
    void selectedChanged();

protected:
    void bindReplies() override;
    // The last search again: by the nickname field, or all members.
    void sendRequest(ServerConnection* c) override;
    ServerConnection* requestConnection() const override;
    // Without a connection a search leaves the screen as it was.
    bool keepsLookWithoutConnection() const override { return true; }
    QString contentState() const override { return QStringLiteral("loaded"); }
    // Nothing is asked before the host searches.
    bool loadsOnCreation() const override { return false; }

private:
    void search(bool all);
    void reload() { search(m_previousCallIsAll); }
    void select(const std::shared_ptr<PrivateRoomViewPlayerModelWithBanned>& member);

    QList<std::shared_ptr<PrivateRoomViewPlayerModelWithBanned>> m_players;
    bool m_previousCallIsAll = false;
    QString m_returnView;
    QString m_nickname;
    // A copy: the page keeps its values when a later list lacks the member.
    std::shared_ptr<PrivateRoomViewPlayerModelWithBanned> m_selected;
};

} // namespace felt
