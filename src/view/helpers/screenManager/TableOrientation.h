#pragma once

#include "platform/orientation/OrientationBackend.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace felt {

class ScreenManager;

// A phone is turned sideways while a table or the lottery is the screen in
// front, and follows the device again once none is; a tablet always follows
// it. The request goes to the platform's orientation backend only when it
// changes.
class TableOrientation : public QObject {
    Q_OBJECT
public:
    TableOrientation(ScreenManager* screens, QObject* parent);
    ~TableOrientation() override;

    OrientationBackend::Request wanted() const;

private:
    void update();

    QPointer<ScreenManager> m_screens;
    std::optional<OrientationBackend::Request> m_asked;
};

} // namespace felt
