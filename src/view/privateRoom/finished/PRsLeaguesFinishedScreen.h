/*
 * Declares a list screen whose flow is fixed in the base class and whose variable parts are
 * virtual methods. A subclass picks the event to listen to, the request to send, the replies to
 * accept and the state that shows the result. These choices must agree: the request has to be one
 * that is answered by the chosen event. PRsFinished is such a subclass, keyed by a room type that
 * also decides its tag and group.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

// Used here only by pointer, by reference or inside shared_ptr, so these types need no includes in
// the header.
class ServerConnection;
struct PrivateRoomFinishedListModel;
struct PrivateRooms_ViewFinished_Response;

// The player's ended rooms and leagues; a tap enters one (its finished view).
class PRsLeaguesFinishedScreen : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listChanged)
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY listChanged)
public:
    explicit PRsLeaguesFinishedScreen(QObject* parent = nullptr);
    ~PRsLeaguesFinishedScreen() override;

    static QString getTag() { return QStringLiteral("PRsLeaguesFinishedScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    void creationComplete() override;
    void dispose() override;
    Q_INVOKABLE void load();
    Q_INVOKABLE void rowTapped(int row);

    QVariantList rows() const;
    bool isNoRecords() const { return m_noRecords; }

signals:
    void listChanged();

protected:
    void initialize() override;
    // The groups this screen names for closing; the subclass narrows them to its own group.
    QStringList closeGroups() const override;
    // What the list asks for, which replies it takes and the state that shows it.
    virtual QString listEvent() const;
    // Called by load() with a connection that is not null, after the loading state is set.
    virtual void sendRequest(ServerConnection* c);
    virtual bool accepts(const PrivateRooms_ViewFinished_Response&) const { return true; }
    // The view must define a state of this name, since it is entered when an accepted list
    // arrives.
    virtual QString loadedState() const { return QStringLiteral("loaded"); }

private:
    // Each entry is non-null and has a room; the reply handler filters out the others.
    QList<std::shared_ptr<PrivateRoomFinishedListModel>> m_rooms;
    // False before the first reply, so an unloaded list is not reported as empty.
    bool m_noRecords = false;
};

// The older list of the ended rooms of one room type (opened from the developer panel).
class PRsFinished : public PRsLeaguesFinishedScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomOrLeague READ roomOrLeague NOTIFY listChanged)
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY listChanged)
public:
    explicit PRsFinished(QObject* parent = nullptr);

    // Type 2 gives "PRsFinished 2". This overload hides the base getTag(), which takes no
    // argument.
    static QString getTag(int roomTypeID) { return QStringLiteral("PRsFinished ") + QString::number(roomTypeID); }
    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    static ScreenConfigPtr screenConfig(int roomTypeID);
    QString tag() const override { return getTag(m_roomTypeID); }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    void setup(int roomTypeID);
    int roomTypeID() const { return m_roomTypeID; }
    QString roomOrLeague() const { return m_roomOrLeague; }

protected:
    QStringList closeGroups() const override { return { groupName() }; }
    QString listEvent() const override;
    void sendRequest(ServerConnection* c) override;
    bool accepts(const PrivateRooms_ViewFinished_Response& r) const override;
    // This view names its list state differently from the base view, so the two names can't be
    // swapped.
    QString loadedState() const override { return QStringLiteral("state1"); }

private:
    // The type used until setup() is called with another; the constructor derives the label from
    // it.
    int m_roomTypeID = 2;
    QString m_roomOrLeague;
};

} // namespace felt
