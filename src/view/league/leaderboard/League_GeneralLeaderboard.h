#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/panelScreens/PanelListScreen.h"

#include <QVariantMap>

#include <memory>

namespace felt {

struct LEAGUES_GENERAL_LEADERBOARD_response;
struct LEAGUES_RINGGAME_LEADERBOARD_response;
struct LeagueLeaderboard_GeneralModel;

// A league's points standing in the server's order. A member's row opens his
// detail, from which the league's host or sub-host adds points by hand; anyone
// may list the points added to him.
class League_GeneralLeaderboard : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isHost READ isHost NOTIFY setupChanged)
    Q_PROPERTY(QVariantMap selectedModel READ selectedModel NOTIFY selectedChanged)
public:
    explicit League_GeneralLeaderboard(QObject* parent = nullptr);

    static QString getTag(int roomID);
    static ScreenConfigPtr screenConfig(int roomID, const QString& roomName, bool isHost);
    QString tag() const override { return getTag(roomID()); }
    QString title() const override;

    void setup(int roomID, const QString& roomName, bool isHost);
    // A standing of this league.
    void lobbyEvent_LEAGUES_GENERAL_LEADERBOARD(const LEAGUES_GENERAL_LEADERBOARD_response& r);

    bool isHost() const { return m_isHost; }
    QVariantMap selectedModel() const;
    Q_INVOKABLE void listCmp_triggeredHandler(int index);
    Q_INVOKABLE void backLink_triggeredHandler();
    Q_INVOKABLE void addPointsButton_triggeredHandler();
    Q_INVOKABLE void viewPointsButton_triggeredHandler();

signals:
    void selectedChanged();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    QString m_roomName;
    bool m_isHost = false;
    QList<std::shared_ptr<LeagueLeaderboard_GeneralModel>> m_list;
    std::shared_ptr<LeagueLeaderboard_GeneralModel> m_selected;
};

// A league's ring-game standing: rank, member and chips, in the server's order.
class League_RingGameLeaderboard : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit League_RingGameLeaderboard(QObject* parent = nullptr);

    static QString getTag(int roomID);
    static ScreenConfigPtr screenConfig(int roomID, const QString& roomName);
    QString tag() const override { return getTag(roomID()); }
    QString title() const override;

    void setup(int roomID, const QString& roomName);
    // A standing of this league.
    void lobbyEvent_LEAGUES_RINGGAME_LEADERBOARD(const LEAGUES_RINGGAME_LEADERBOARD_response& r);

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    QString m_roomName;
};

} // namespace felt
