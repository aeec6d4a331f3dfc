#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

struct PrivateRoomFinishedListModel;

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
    QStringList closeGroups() const override;

private:
    QList<std::shared_ptr<PrivateRoomFinishedListModel>> m_rooms;
    bool m_noRecords = false;
};

} // namespace felt
