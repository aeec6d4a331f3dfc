#include "view/helpers/panelScreens/PanelScreen.h"

#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

PanelScreen::PanelScreen(QObject* parent)
    : RoomScreen(parent)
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

PanelScreen::~PanelScreen() { dispose(); }

void PanelScreen::initialize()
{
    listenOnBuses();
    bindReplies();
}

void PanelScreen::creationComplete()
{
    RoomScreen::creationComplete();
    m_creationComplete = true;
    if (loadsOnCreation())
        load();
    else
        showContent();
}

void PanelScreen::dispose()
{
    if (isDisposed())
        return;
    for (const QString& e : std::as_const(m_boundEvents))
        unbind(e);
    RoomScreen::dispose();
}

ServerConnection* PanelScreen::requestConnection() const { return NetworkHelper::loggedInConnection(); }

void PanelScreen::load()
{
    if (isDisposed())
        return;
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = requestConnection())
        sendRequest(c);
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
        setCurrentStateVesk(contentState());
        return;
    }
    if (m_savedTab < 0 || m_savedTab >= m_tabGroups.size())
        m_savedTab = 0;
    setCurrentStateVesk(m_tabGroups.at(m_savedTab));
}

void PanelScreen::tabBar_changeHandler(int index)
{
    if (!m_creationComplete || index < 0 || index >= m_tabGroups.size())
        return;
    m_savedTab = index;
    emit tabsChanged();
    setCurrentStateVesk(m_tabGroups.at(index));
}

} // namespace felt
