/*
 * Declares a list model of ranked players and the screen logic that owns and fills it. QML reads
 * the rows through the list property and the named roles, while the month flag decides which
 * request goes out. The base screen drives the flow through the protected overrides.
 */
#pragma once

#include "view/helpers/panelScreens/ListScreen.h"
#include "view/helpers/screenManager/ScreenConfig.h"

#include "view/helpers/RecordList.h"

#include <memory>

namespace felt {

struct LeaderboardPlayerModel;

// The rows of one leaderboard reply, in the server's order.
class LeaderboardList : public RecordList<LeaderboardPlayerModel> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    // Values start one past Qt::UserRole (256), so they run from 257 to 260, clear of Qt's own
    // roles. A new role also needs a name in roleNames() and a case in data().
    enum Role { RankRole = Qt::UserRole + 1, NicknameRole, AvatarRole, ChipsRole };
    using RecordList::RecordList;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The public lobby's monthly chips leaderboard, current or last month.
class LeaderboardView : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isCurrentMonth READ isCurrentMonth NOTIFY setupChanged)
    Q_PROPERTY(LeaderboardList* list READ list CONSTANT)
public:
    explicit LeaderboardView(QObject* parent = nullptr);
    ~LeaderboardView() override;

    static QString getTag() { return QStringLiteral("LeaderboardView"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    static ScreenConfigPtr screenConfig(bool isCurrentMonth);
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    void setup(bool isCurrentMonth);

    void showRows(const QList<std::shared_ptr<LeaderboardPlayerModel>>& rows);

    bool isCurrentMonth() const { return m_isCurrentMonth; }
    // Points at a member, so the pointer is good only while the view lives and must not be
    // deleted.
    LeaderboardList* list() { return &m_list; }

signals:
    void setupChanged();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    // The board needs no login.
    ServerConnection* requestConnection() const override;
    QString contentState() const override { return QStringLiteral("loadedGroup"); }

private:
    bool m_isCurrentMonth = true;
    LeaderboardList m_list;
};

} // namespace felt
