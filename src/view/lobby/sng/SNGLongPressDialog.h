#pragma once

#include "view/lobby/sng/TourneyDialogBase.h"

#include <QHash>
#include <QList>
#include <QVariantList>

namespace felt {

struct BuddyPlayerPlacementModel;

// The live entrant list of one sit-and-go, with the registration action that fits
// the player's standing and the way into its tournament lobby.
class SNGLongPressDialog : public TourneyDialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList players READ playersVariant NOTIFY playersChanged)
    Q_PROPERTY(int playersNum READ playersNum NOTIFY playersChanged)
public:
    explicit SNGLongPressDialog(QObject* parent = nullptr);

    void setup(int tournamentTypeID, int tournamentID, int roomTypeID, int roomID, int gameTypeID,
        int tournamentState, const QString& tournamentName, const QString& IP_Port,
        const QString& entranceTypesString, bool isHost) override;
    void creationComplete() override;

    using Row = std::shared_ptr<BuddyPlayerPlacementModel>;
    const QList<Row>& players() const { return m_players; }
    QVariantList playersVariant() const;
    // The entrants listed: it follows the pushes as the list does, so the count
    // beside the list is always the list's.
    int playersNum() const { return int(m_players.size()); }

signals:
    void playersChanged();

protected:
    void sendShutdown(ServerConnection* c) override;

private:
    void replace(const QList<Row>& rows);
    // Adds an entrant; one already listed under that entry id is replaced where it stands.
    void enrol(const Row& row);
    void unenrol(qint32 entryID);

    QList<Row> m_players;
    QHash<qint32, Row> m_playerListDictionary;
    bool m_hasList = false;
};

} // namespace felt
