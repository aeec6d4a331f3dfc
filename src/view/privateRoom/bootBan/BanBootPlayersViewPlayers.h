#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

struct PrivateRoomBanPlayerModel;

// The room's members with their banned marker; each row opens the ban popup.
// After a command it shows its loading view until the room's list comes again.
class BanBootPlayersViewPlayers : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY rowsChanged)
public:
    explicit BanBootPlayersViewPlayers(QObject* parent = nullptr);
    ~BanBootPlayersViewPlayers() override;

    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString groupName() const override { return ScreenConfigGroupNames::getRoomTypeID(m_roomTypeID); }

    void setup(int roomTypeID, int roomID);
    void creationComplete() override;
    void dispose() override;
    Q_INVOKABLE void load();
    Q_INVOKABLE void banButton_triggeredHandler(int row);

    QVariantList rows() const;
    bool isNoRecords() const { return m_isNoRecords; }
    int count() const { return int(m_list.size()); }
    int roomID() const { return m_roomID; }

    // A ban command of this room is on its way: every open ban list of the room
    // waits for the list the server sends after it.
    static void commandSent(int roomTypeID, int roomID);

signals:
    void rowsChanged();

protected:
    void initialize() override;

private:
    int m_roomTypeID = 0;
    int m_roomID = -1;
    QList<std::shared_ptr<PrivateRoomBanPlayerModel>> m_list;
    bool m_isNoRecords = false;
};

} // namespace felt
