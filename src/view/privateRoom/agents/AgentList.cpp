#include "view/privateRoom/agents/AgentList.h"

#include <QVariantMap>

namespace felt {

QVariantList agentRows(const AgentRecords& agents)
{
    QVariantList out;
    for (const auto& a : agents)
        out.append(QVariantMap{ { QStringLiteral("id"), a->id }, { QStringLiteral("agentIDText"), QString::number(a->id) },
            { QStringLiteral("agentName"), a->agentName }, { QStringLiteral("isDeleted"), a->isDeleted } });
    return out;
}

} // namespace felt
