#pragma once

#include "privateRoom/AgentRules.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/agents/AgentList.h"

#include <optional>

namespace felt {

// Puts one member of a room under an agent: the room's agents, each with an
// assign button (off for deleted agents); success closes the screen, a refusal
// returns to the list.
class PRAgentsPlayerAssignmentScreen : public RoomAgentListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int assignPlayerID READ assignPlayerID NOTIFY setupChanged)
public:
    explicit PRAgentsPlayerAssignmentScreen(QObject* parent = nullptr);
    ~PRAgentsPlayerAssignmentScreen() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID);
    // Opening it for another member of a room whose screen is held assigns that member.
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, int assignPlayerID);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

    void setup(int roomTypeID, int roomID, int assignPlayerID);
    // A held screen asked for another member forgets the assignment it waited for.
    void showMember(int assignPlayerID);

    // ASSIGN_AGENT of a row: assigns the screen's member to that row's agent.
    Q_INVOKABLE void assignAgent(int row);

    int assignPlayerID() const { return m_assignPlayerID; }
    bool isWaiting() const { return m_pending.has_value(); }

protected:
    void bindReplies() override;

private:
    int m_assignPlayerID = 0;
    std::optional<AgentRules::Assignment> m_pending;
};

} // namespace felt
