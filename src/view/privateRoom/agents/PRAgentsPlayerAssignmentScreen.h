#pragma once

#include "privateRoom/AgentRules.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"
#include "view/privateRoom/agents/AgentList.h"

#include <optional>

namespace felt {

// Puts one member of a room under an agent: the room's agents, each with an
// assign button (off for deleted agents); success closes the screen, a refusal
// returns to the list.
class PRAgentsPlayerAssignmentScreen : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(int assignPlayerID READ assignPlayerID NOTIFY setupChanged)
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY listChanged)
    Q_PROPERTY(QVariantList agentsList READ agentsList NOTIFY listChanged)
public:
    explicit PRAgentsPlayerAssignmentScreen(QObject* parent = nullptr);
    ~PRAgentsPlayerAssignmentScreen() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID);
    // Opening it for another member of a room whose screen is held assigns that member.
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, int assignPlayerID);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    void setup(int roomTypeID, int roomID, int assignPlayerID);
    // A held screen asked for another member forgets the assignment it waited for.
    void showMember(int assignPlayerID);
    void creationComplete() override;
    void dispose() override;

    Q_INVOKABLE void load();
    // ASSIGN_AGENT of a row: assigns the screen's member to that row's agent.
    Q_INVOKABLE void assignAgent(int row);

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    int assignPlayerID() const { return m_assignPlayerID; }
    bool isNoRecords() const { return m_isNoRecords; }
    QVariantList agentsList() const { return agentRows(m_agents); }
    const AgentRecords& agents() const { return m_agents; }
    bool isWaiting() const { return m_pending.has_value(); }

signals:
    void setupChanged();
    void listChanged();

protected:
    void initialize() override;

private:
    int m_roomTypeID = 0;
    int m_roomID = 0;
    int m_assignPlayerID = 0;
    bool m_isNoRecords = false;
    AgentRecords m_agents;
    std::optional<AgentRules::Assignment> m_pending;
};

} // namespace felt
