/*
 * Declares a QML-creatable object that QML both feeds and reads. The screen group and drawer are
 * writable MEMBER properties announced by changed(), while the tournament state list is read-only
 * and announced by languageRebuilt(), so bindings on the two groups refresh independently. One
 * object serves as event listener and language listener, and the helpers it owns for table events
 * live and die with it.
 */
#pragma once

#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "Loc.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace felt {

class RootTableRouting;
class ScreenManagerTableHost;

// The root container: holds the screen group and the drawer, opens the first
// screen, and stays on both buses for the whole run, following connections,
// logins, the location and the device keys.
class VeskBrisel : public QObject, public EventListener, public LocListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* screenGroup MEMBER m_screenGroup NOTIFY changed)
    Q_PROPERTY(QObject* drawerMenu MEMBER m_drawer NOTIFY changed)
    Q_PROPERTY(QVariantList TOURNAMENT_STATE_FOR_USERS_PLUS_ALL READ tournamentStates NOTIFY languageRebuilt)
public:
    explicit VeskBrisel(QObject* parent = nullptr);
    // Must be defined where ScreenManagerTableHost and RootTableRouting are complete types,
    // because both are only forward-declared here and unique_ptr deletes them from this
    // destructor.
    ~VeskBrisel() override;
    static VeskBrisel* instance();

    struct Choice {
        QString label;
        qint32 gameTypeID;
    };
    static const QList<Choice> GAMETYPE_RING_GAME_ONLY_PLUS_ALL;
    static const QList<Choice> GAMETYPE_FAST_POKER_GAME_ONLY_PLUS_ALL;
    static const QList<Choice> GAMETYPE_SNG_ONLY_PLUS_ALL;
    static const QList<Choice> GAMETYPE_AC_MTT_ONLY_PLUS_ALL;
    static const QList<Choice> GAMETYPE_ADD_RINGGAME_PR_AC;
    static const QList<Choice> GAMETYPE_ADD_SNG_PR_AC;
    static const QList<Choice> GAMETYPE_ADD_MTT_PR_AC;
    static const QList<Choice> GAMETYPE_NO_TOURNEYS_AC;

    qint32 roomTypeID = 1;
    qint32 roomID = -1;

    Q_INVOKABLE void initialize();
    Q_INVOKABLE void creationComplete();
    void sendIntroPackets();
    void languageChanged() override;
    QVariantList tournamentStates() const { return m_tournamentStates; }
    bool isUpdateRequired() const { return m_updateRequired; }

signals:
    void changed();
    void languageRebuilt();

private:
    void initLang();
    void menuIcon_MENU_ICON_CLICKED();
    void drawerCall(const char* method);
    bool drawerVisible() const;

    // A QPointer turns null when the QML side destroys the item, so test it before each use.
    QPointer<QQuickItem> m_screenGroup;
    QPointer<QObject> m_drawer;
    std::shared_ptr<GameSpecificListener> m_tableListener;
    // Table events to controllers and table screens.
    std::unique_ptr<ScreenManagerTableHost> m_tableHost;
    // Declared after m_tableHost, so member destruction releases the routing first and the host
    // second; keep this order if the routing refers to the host.
    std::unique_ptr<RootTableRouting> m_tableRouting;
    std::shared_ptr<RoomSpecificListener> m_roomListener;
    QVariantList m_tournamentStates;
    bool m_initialized = false;
    bool m_updateRequired = false;
};

} // namespace felt
