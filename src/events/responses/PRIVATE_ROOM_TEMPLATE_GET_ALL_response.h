#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace felt {

struct TourneyTemplateModel;

// The room's saved tournament templates.
struct PRIVATE_ROOM_TEMPLATE_GET_ALL_response {
    QList<std::shared_ptr<TourneyTemplateModel>> list;
};

} // namespace felt
