#pragma once

#include "view/dialog/PopupLogic.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

struct PrivateRoomModel;
struct PrivateRoomInviteFromSearchModel;

// A player finds the rooms and leagues of a host by the host's nickname; a tap on
// one asks the server whether he may ask to join it.
class SearchForPRsLeaguesView : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList listCollection READ listCollection NOTIFY listChanged)
    Q_PROPERTY(QString searchHostNickname READ searchHostNickname NOTIFY listChanged)
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY listChanged)
    Q_PROPERTY(bool hasSearched READ hasSearched NOTIFY listChanged)
public:
    explicit SearchForPRsLeaguesView(QObject* parent = nullptr);
    ~SearchForPRsLeaguesView() override;

    static QString getTag() { return QStringLiteral("SearchForPRsLeaguesView"); }
    static QString getGroupName() { return ScreenConfigGroupNames::HOME; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }
    void dispose() override;

    // The search button: the nickname field's text goes out as typed.
    Q_INVOKABLE void findHomeGameButton_triggeredHandler(QObject* nicknameInput);
    // A tap on a found room opens its ask-to-join popup.
    Q_INVOKABLE void listCmp_triggeredHandler(int row);

    QVariantList listCollection() const;
    QString searchHostNickname() const { return m_searchHostNickname; }
    bool isNoRecords() const { return m_isNoRecords; }
    bool hasSearched() const { return m_hasSearched; }
    int rowCount() const { return int(m_rooms.size()); }

signals:
    void listChanged();

protected:
    void initialize() override;

private:
    QList<std::shared_ptr<PrivateRoomModel>> m_rooms;
    QString m_searchHostNickname;
    bool m_isNoRecords = false;
    bool m_hasSearched = false;
};

// One found room: what the server says of joining it (already a member, short of
// gold, a request still open, or free to ask), and asking or withdrawing.
class InviteFromSearchViewDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY changed)
    Q_PROPERTY(int roomID READ roomID NOTIFY changed)
    Q_PROPERTY(QString roomName READ roomName NOTIFY changed)
    Q_PROPERTY(bool isLeague READ isLeague NOTIFY changed)
    Q_PROPERTY(QString roomOrLeague READ roomOrLeague NOTIFY changed)
    Q_PROPERTY(QString responseMessage READ responseMessage NOTIFY changed)
    Q_PROPERTY(double goldToJoinRoom READ goldToJoinRoom NOTIFY changed)
    Q_PROPERTY(double availableGold READ availableGold NOTIFY changed)
public:
    explicit InviteFromSearchViewDialog(QObject* parent = nullptr);
    ~InviteFromSearchViewDialog() override;

    // The six looks, in their order below the header.
    static const QStringList& currentStatesVesk();

    Q_INVOKABLE void setup(int roomTypeID, int roomID, const QString& roomName);
    // The query, once the popup stands on the display.
    void creationComplete() override { load(); }
    Q_INVOKABLE void load();
    Q_INVOKABLE void askToJoinButton_triggeredHandler();
    Q_INVOKABLE void cancelInviteButton_triggeredHandler();

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }
    bool isLeague() const { return m_isLeague; }
    QString roomOrLeague() const;
    QString responseMessage() const { return m_responseMessage; }
    double goldToJoinRoom() const { return m_goldToJoinRoom; }
    double availableGold() const { return m_availableGold; }

signals:
    void changed();

private:
    void answer(int roomID, const QString& message, const QString& state);

    int m_roomTypeID = 0;
    int m_roomID = 0;
    QString m_roomName;
    bool m_isLeague = false;
    QString m_responseMessage;
    std::shared_ptr<PrivateRoomInviteFromSearchModel> m_unansweredInviteModel;
    double m_goldToJoinRoom = 0;
    double m_availableGold = 0;
};

} // namespace felt
