#pragma once

#include "view/dialog/PopupLogic.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/agents/AgentList.h"

namespace felt {

// The agents of one room or league: the list (deleted agents greyed), a tap that
// opens an agent's statistics, and for the host adding and deleting agents.
class PRAgentsScreen : public RoomAgentListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isHostOptionsVisible READ isHostOptionsVisible NOTIFY setupChanged)
public:
    explicit PRAgentsScreen(QObject* parent = nullptr);
    ~PRAgentsScreen() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName, int roleID);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

    void setup(int roomTypeID, int roomID, const QString& roomName, int roleID);

    Q_INVOKABLE void listCmp_triggeredHandler(int row);
    Q_INVOKABLE void addAgentButton_triggeredHandler();
    // The row's delete icon: asks, then deletes that row's agent.
    Q_INVOKABLE void deleteButton_triggeredHandler(int row);

    bool isHostOptionsVisible() const { return m_rights.canAddDeleteAgents; }

private:
    std::shared_ptr<PrivateRoom_Agent_Model> m_selected;
};

// Names a new agent of a room; the name goes out as typed.
class PRAgentsAddDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
public:
    using PopupLogic::PopupLogic;
    Q_INVOKABLE void setup(int roomTypeID, int roomID);
    // OK and Enter: an empty name (or the prompt) keeps the dialog open on its input.
    Q_INVOKABLE void ok(QObject* agentNameInput);
    Q_INVOKABLE void cancel() { close(); }
    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }

private:
    int m_roomTypeID = 0;
    int m_roomID = 0;
};

} // namespace felt
