/*
 * Derives the wanted orientation afresh from the screen in front and the stage each time either
 * reports a change, and passes it on only if it differs from the last one recorded. An empty
 * record means that nothing has been decided yet.
 */
#include "view/helpers/screenManager/TableOrientation.h"

#include "view/helpers/Stage.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

using Request = OrientationBackend::Request;

TableOrientation::TableOrientation(ScreenManager* screens, QObject* parent)
    : QObject(parent)
    , m_screens(screens)
{
    connect(screens, &ScreenManager::screenShown, this, &TableOrientation::update);
    // A closed table may leave another screen in front without a new show.
    connect(screens, &ScreenManager::tablesListCollectionChanged, this, &TableOrientation::update);
    connect(Stage::instance(), &Stage::changed, this, &TableOrientation::update);
    update();
}

TableOrientation::~TableOrientation()
{
    // Only a landscape request has to be undone; otherwise the device is being followed already.
    if (m_asked == Request::Landscape)
        OrientationBackend::instance()->request(Request::FollowDevice);
}

Request TableOrientation::wanted() const
{
    // If the manager has gone, no table counts as being in front.
    const bool tableInFront = m_screens && m_screens->isTableTopView();
    return tableInFront && !Stage::instance()->isTablet() ? Request::Landscape : Request::FollowDevice;
}

void TableOrientation::update()
{
    const Request r = wanted();
    if (m_asked == r)
        return;
    // Nothing was asked yet: the device is followed already.
    if (!m_asked && r == Request::FollowDevice) {
        m_asked = r;
        return;
    }
    m_asked = r;
    OrientationBackend::instance()->request(r);
}

} // namespace felt
