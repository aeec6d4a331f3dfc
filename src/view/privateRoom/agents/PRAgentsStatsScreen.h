#pragma once

#include "privateRoom/PrivateRoom_Agent_Model.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

// One agent's statistics in a room: his rake total and, per player of his, the
// rake and the lottery net coloured by its sign. It only reads.
class PRAgentsStatsScreen : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(int agentID READ agentID NOTIFY setupChanged)
    Q_PROPERTY(QString agentName READ agentName NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    Q_PROPERTY(double rakeTotal READ rakeTotal NOTIFY listChanged)
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY listChanged)
    Q_PROPERTY(QVariantList listCollection READ listCollection NOTIFY listChanged)
public:
    explicit PRAgentsStatsScreen(QObject* parent = nullptr);
    ~PRAgentsStatsScreen() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID);
    // Opening it for another agent of a room whose screen is held shows that agent.
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, int agentID, const QString& agentName);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    void setup(int roomTypeID, int roomID, int agentID, const QString& agentName);
    // A held screen asked for another agent drops the first one's figures and loads.
    void showAgent(int agentID, const QString& agentName);
    void creationComplete() override;
    void dispose() override;

    Q_INVOKABLE void load();

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    int agentID() const { return m_agentID; }
    QString agentName() const { return m_agentName; }
    QString title() const;
    double rakeTotal() const { return m_rakeTotal; }
    bool isNoRecords() const { return m_isNoRecords; }
    QVariantList listCollection() const;
    int rowCount() const { return int(m_rows.size()); }

signals:
    void setupChanged();
    void listChanged();

protected:
    void initialize() override;
    void languageChanged() override;

private:
    int m_roomTypeID = 0;
    int m_roomID = 0;
    int m_agentID = 0;
    QString m_agentName;
    double m_rakeTotal = 0;
    bool m_isNoRecords = false;
    QList<std::shared_ptr<PrivateRoom_Agent_PlayerStats_Model>> m_rows;
};

} // namespace felt
