#pragma once

#include "privateRoom/PrivateRoom_Agent_Model.h"
#include "view/privateRoom/RoomIdentityScreen.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace felt {

using AgentRecords = QList<std::shared_ptr<PrivateRoom_Agent_Model>>;

// The rows of an agent list as the views bind them: every field of every record,
// so a reused row never keeps another agent's texts.
QVariantList agentRows(const AgentRecords& agents);

// A screen that lists one room's agents: asked for when it opens and on refresh,
// taken only from the lists that name its room type and room.
class RoomAgentListScreen : public RoomIdentityScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(QVariantList agentsList READ agentsList NOTIFY listChanged)
public:
    using RoomIdentityScreen::RoomIdentityScreen;

    QVariantList agentsList() const { return agentRows(m_agents); }
    const AgentRecords& agents() const { return m_agents; }

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    ServerConnection* requestConnection() const override;
    // Without a connection a load leaves the list as it was.
    bool keepsLookWithoutConnection() const override { return true; }
    QString contentState() const override { return QStringLiteral("loaded"); }

    AgentRecords m_agents;
};

} // namespace felt
