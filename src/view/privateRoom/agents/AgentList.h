#pragma once

#include "privateRoom/PrivateRoom_Agent_Model.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace felt {

using AgentRecords = QList<std::shared_ptr<PrivateRoom_Agent_Model>>;

// The rows of an agent list as the views bind them: every field of every record,
// so a reused row never keeps another agent's texts.
QVariantList agentRows(const AgentRecords& agents);

} // namespace felt
