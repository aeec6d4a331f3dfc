#pragma once

#include "view/helpers/panelScreens/PanelListScreen.h"

#include <QVariantMap>

namespace felt {

struct PlayerStatsModel;

// The members of a room with their chips and net results; one chosen member's
// detail (state2) opens the member's statistics and cashier history.
class PRReporting_PlayersStats : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(int playerID READ playerID NOTIFY setupChanged)
    Q_PROPERTY(bool isAgent READ isAgent NOTIFY selectedChanged)
    // The chosen member's values as shown: nickname, money texts, agent.
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY selectedChanged)
public:
    using PanelListScreen::PanelListScreen;

    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(const QString& roomName, int roomTypeID, int roomID, int playerID = -1);
    QString tag() const override { return getTag(roomTypeID(), roomID()); }
    QString title() const override;

    void setup(const QString& roomName, int roomTypeID, int roomID, int playerID);
    // Opened again on another member while kept: that member is shown.
    void reopen(int playerID);
    QString roomName() const { return m_roomName; }
    int playerID() const { return m_playerID; }
    bool isAgent() const;
    QVariantMap selected() const;
    std::shared_ptr<PlayerStatsModel> selectedModel() const { return m_selected; }

    Q_INVOKABLE void listCmp_triggered(int row);
    Q_INVOKABLE void state1BackButton_triggeredHandler();
    Q_INVOKABLE void statsDetailButton_triggeredHandler();
    Q_INVOKABLE void cashierHistoryButton_triggeredHandler();
    Q_INVOKABLE void agentButton_triggeredHandler();

signals:
    void selectedChanged();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    QString contentState() const override { return m_contentState; }

private:
    // The first member with the screen's player id, in list order: its detail, else the list.
    void setFromPlayerID();
    void select(const std::shared_ptr<PlayerStatsModel>& m);

    QString m_roomName;
    int m_playerID = -1;
    QList<std::shared_ptr<PlayerStatsModel>> m_records;
    std::shared_ptr<PlayerStatsModel> m_selected;
    QString m_contentState = QStringLiteral("state1");
};

} // namespace felt
