#pragma once

#include "events/LobbyEventDispatcher.h"
#include "view/helpers/panelScreens/ListScreen.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace felt {

// The frame of a report or league screen: a list screen about one room, with
// its title, the content state or the remembered footer tab, and the frame's
// refresh and close commands.
class PanelScreen : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the frame of the report screens")
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY tabsChanged)
    Q_PROPERTY(int tabBar_savedSelectedIndex READ tabBar_savedSelectedIndex NOTIFY tabsChanged)
    Q_PROPERTY(bool footerShown READ footerShown NOTIFY footerChanged)
public:
    explicit PanelScreen(QObject* parent = nullptr);

    // A report of one room is kept in the group of the room's type.
    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    // The setup of a report that needs only its room.
    void setup(int roomTypeID, int roomID) { setRoom(roomTypeID, roomID); }
    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    // The header's title, worked out from the setup arguments.
    virtual QString title() const { return {}; }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    Q_INVOKABLE void refreshIcon_onClick() { load(); }
    Q_INVOKABLE void closeIcon_onClick() { close(); }
    Q_INVOKABLE void onBackButton() { backPressed(); }
    Q_INVOKABLE void onMenuButton() { menuPressed(); }
    Q_INVOKABLE void onSearchButton() {}

    QStringList tabLabels() const { return m_tabLabels; }
    int tabBar_savedSelectedIndex() const { return m_savedTab; }
    bool footerShown() const;
    // A tab was chosen: ignored before creation completes, else remembered and shown.
    Q_INVOKABLE void tabBar_changeHandler(int index);

    // A descriptor that runs S::setup(args...) on the new screen.
    template <class S, class... A>
    static ScreenConfigPtr makeConfig(const QString& view, const QString& tag, const QString& group, A... args)
    {
        return std::make_shared<ScreenConfig>(view, tag, group, true, [args...](QQuickItem* screen) {
            if (auto* logic = qobject_cast<S*>(ScreenManager::logicOf(screen)))
                logic->setup(args...);
        });
    }

signals:
    void setupChanged();
    void tabsChanged();
    void footerChanged();

protected:
    // Opens another screen over this one, which stays alive underneath.
    static void openScreen(const ScreenConfigPtr& config)
    {
        if (ScreenManager* sm = ScreenManager::instance())
            sm->open(config);
    }
    void setRoom(int roomTypeID, int roomID);
    // The footer tabs: a fixed English label and the content group of each.
    void setTabs(const QStringList& labels, const QStringList& groups);
    // Screens with more than one kind of bar keep each bar's remembered tab themselves.
    void setSavedTab(int index)
    {
        m_savedTab = index;
        emit tabsChanged();
    }
    // The content state, or the remembered tab's group (the first when it is no longer a tab).
    void showContent() override;
    bool isThisRoom(int replyRoomID) const { return replyRoomID == m_roomID; }
    // A reply taken when it names this screen's room.
    template <class R>
    void bindRoomReply(const QString& event, std::function<void(const R&)> apply)
    {
        bindReply<R>(event, [this](const R& r) { return isThisRoom(r.roomID); }, std::move(apply));
    }

private:
    int m_roomTypeID = 0;
    int m_roomID = 0;
    QStringList m_tabLabels;
    QStringList m_tabGroups;
    int m_savedTab = 0;
    bool m_footerShown = false;
};

} // namespace felt
