/*
 * Adds remembered footer tabs to the list screen. A tab's group doubles as the state name, so
 * choosing a tab or showing a reply comes down to setting the state, and the constructor's handler
 * derives the footer's visibility from it.
 */
#include "view/helpers/panelScreens/PanelScreen.h"

namespace felt {

PanelScreen::PanelScreen(QObject* parent)
    : ListScreen(parent)
{
    connect(this, &ScreenLogic::currentStateVeskChanged, this, [this] {
        const bool shown = footerShown();
        if (shown != m_footerShown) {
            m_footerShown = shown;
            emit footerChanged();
        }
        // The bar is built again when the state leaves loading: it shows the remembered tab.
        if (shown)
            emit tabsChanged();
    });
}

void PanelScreen::setRoom(int roomTypeID, int roomID)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    emit setupChanged();
}

void PanelScreen::setTabs(const QStringList& labels, const QStringList& groups)
{
    m_tabLabels = labels;
    m_tabGroups = groups;
    // With three groups a saved index of 2 is kept, while 3 falls back to the first tab.
    if (m_savedTab < 0 || m_savedTab >= m_tabGroups.size())
        m_savedTab = 0;
    emit tabsChanged();
}

bool PanelScreen::footerShown() const
{
    return !m_tabGroups.isEmpty() && !currentStateVesk().isEmpty() && currentStateVesk() != QLatin1String("loading");
}

void PanelScreen::showContent()
{
    if (m_tabGroups.isEmpty()) {
        ListScreen::showContent();
        return;
    }
    if (m_savedTab < 0 || m_savedTab >= m_tabGroups.size())
        m_savedTab = 0;
    setCurrentStateVesk(m_tabGroups.at(m_savedTab));
}

void PanelScreen::tabBar_changeHandler(int index)
{
    if (!isCreationComplete() || index < 0 || index >= m_tabGroups.size())
        return;
    // Remembered before the state changes, because the state handler emits tabsChanged and its
    // listeners read this index.
    m_savedTab = index;
    emit tabsChanged();
    setCurrentStateVesk(m_tabGroups.at(index));
}

} // namespace felt
