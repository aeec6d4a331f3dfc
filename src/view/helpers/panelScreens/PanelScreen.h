#pragma once

#include "events/LobbyEventDispatcher.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/RoomScreen.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace felt {

class ServerConnection;

// The frame of a report or league screen: the room it is about, the load road
// (loading look, guarded connection, request), replies kept to this screen's
// room, the content state or the remembered footer tab, refresh and close.
class PanelScreen : public RoomScreen {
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
    ~PanelScreen() override;

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    // The header's title, worked out from the setup arguments.
    virtual QString title() const { return {}; }
    QString groupName() const override { return ScreenConfigGroupNames::getRoomTypeID(m_roomTypeID); }

    // Loading look, then the request on the screen's connection; without one the
    // guard's dialog shows and the screen stays loading until the next load.
    Q_INVOKABLE void load();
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

    void creationComplete() override;
    void dispose() override;
    bool isCreationComplete() const { return m_creationComplete; }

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
    void initialize() override;
    // Binds the screen's replies (called once, when the screen first shows).
    virtual void bindReplies() {}
    // Sends the screen's request; the connection is connected (and logged in).
    virtual void sendRequest(ServerConnection* c) = 0;
    virtual ServerConnection* requestConnection() const;
    // The state shown when a reply arrives, for screens without tabs.
    virtual QString contentState() const { return QStringLiteral("state1"); }
    // Whether the screen sends at creation complete (false: its data came with setup).
    virtual bool loadsOnCreation() const { return true; }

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
    void showContent();
    bool isThisRoom(int replyRoomID) const { return replyRoomID == m_roomID; }

    // A reply of this screen: a null or foreign record (as `accepts` says) does
    // nothing; otherwise `apply` runs and the content shows.
    template <class R>
    void bindReply(const QString& event, std::function<bool(const R&)> accepts, std::function<void(const R&)> apply)
    {
        m_boundEvents.append(event);
        bindTyped<std::shared_ptr<R>>(event, [this, accepts = std::move(accepts), apply = std::move(apply)](
                                                 const std::shared_ptr<R>& r) {
            if (!r || isDisposed() || !accepts(*r))
                return;
            apply(*r);
            showContent();
        });
    }

private:
    int m_roomTypeID = 0;
    int m_roomID = 0;
    QStringList m_tabLabels;
    QStringList m_tabGroups;
    int m_savedTab = 0;
    bool m_creationComplete = false;
    bool m_footerShown = false;
    QStringList m_boundEvents;
};

} // namespace felt
