/*
 * Holds the data of a finished tournament as QML properties, filled in one go by the reply
 * handler. The placement count, the bounty flag and the prize pool text are worked out at each
 * read from the rows and the pool, while the other properties read their members directly. One
 * signal, fieldsChanged(), covers them all, so the page refreshes as a whole.
 */
#pragma once

#include "view/tournament/TournamentLobbyFrame.h"

namespace felt {

// Named only through shared_ptr and references here, so declarations are enough; code that reads
// their fields needs the full definitions.
struct PlacementPaidModel;
struct T_Lobby_ViewCOMPLETEDResponse;

// The lobby of a finished tournament: asked once, never subscribed, and
// deaf to pushes, since a completed tournament does not change.
class TournamentViewCOMPLETED : public TournamentLobbyFrame,
                        public TournamentLobbyScreenStatics<TournamentViewCOMPLETED> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tournamentDescription MEMBER m_description NOTIFY fieldsChanged)
    Q_PROPERTY(QString gameTypeString MEMBER m_gameTypeString NOTIFY fieldsChanged)
    Q_PROPERTY(QString tournamentTypeString MEMBER m_tournamentTypeString NOTIFY fieldsChanged)
    Q_PROPERTY(QString tournamentStartedString MEMBER m_startedString NOTIFY fieldsChanged)
    Q_PROPERTY(QString tournamentEndedString MEMBER m_endedString NOTIFY fieldsChanged)
    Q_PROPERTY(QString entrantsString MEMBER m_entrantsString NOTIFY fieldsChanged)
    Q_PROPERTY(double prizePool MEMBER m_prizePool NOTIFY fieldsChanged)
    Q_PROPERTY(double guaranteedPrizePool MEMBER m_guaranteedPrizePool NOTIFY fieldsChanged)
    Q_PROPERTY(QString prizePoolText READ prizePoolText NOTIFY fieldsChanged)
    Q_PROPERTY(int placementsPaid READ placementsPaid NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList placementPaidList MEMBER m_placementRows NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList playerList MEMBER m_playerRows NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList bountyList MEMBER m_bountyRows NOTIFY fieldsChanged)
    Q_PROPERTY(bool isBountyNavVisible READ isBountyNavVisible NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList prizesForPlacementList MEMBER m_prizeRows NOTIFY fieldsChanged)
    Q_PROPERTY(bool isRanked MEMBER m_isRanked NOTIFY fieldsChanged)
    Q_PROPERTY(bool isGPS MEMBER m_isGPS NOTIFY fieldsChanged)
public:
    static inline const QString CLASS_NAME = QStringLiteral("TournamentViewCOMPLETED");
    static inline const QString QML_NAME = QStringLiteral("TournamentViewCOMPLETEDView");

    explicit TournamentViewCOMPLETED(QObject* parent = nullptr);
    ~TournamentViewCOMPLETED() override;

    // Paid places by placement, ascending; equal places in no particular order.
    static QList<std::shared_ptr<PlacementPaidModel>> sortedByPlacement(QList<std::shared_ptr<PlacementPaidModel>> list);

    // Public, so it can be called without going through the event bus; it does nothing once the
    // screen is disposed.
    void lobbyEvent_T_LOBBY_VIEW_COMPLETED(const T_Lobby_ViewCOMPLETEDResponse& r);

    // Counts the rows built, and a null placement makes no row: five in the reply with one of them
    // null gives 4.
    int placementsPaid() const { return int(m_placementRows.size()); }
    bool isBountyNavVisible() const { return !m_bountyRows.isEmpty(); }
    QString prizePoolText() const;
    QVariantList placementRows() const { return m_placementRows; }
    QVariantList playerRows() const { return m_playerRows; }
    QVariantList bountyRows() const { return m_bountyRows; }
    // Rows of the schedule whose id equals m_currentID, or the rows from before if a reply has no
    // such schedule.
    QVariantList prizeRowsOfCurrent() const { return m_prizeRows; }
    QString startedString() const { return m_startedString; }

signals:
    // A plain C++ assignment to the field behind a MEMBER property does not emit this, so code
    // that changes one has to emit it afterwards.
    void fieldsChanged();

protected:
    void bindScreenEvents() override;

private:
    QString m_description;
    QString m_gameTypeString;
    QString m_tournamentTypeString;
    QString m_startedString;
    QString m_endedString;
    QString m_entrantsString;
    // Kept as a number; prizePoolText() formats it on demand.
    double m_prizePool = 0;
    double m_guaranteedPrizePool = 0;
    double m_gold = 0;
    QVariantList m_placementRows;
    QVariantList m_playerRows;
    QVariantList m_bountyRows;
    QVariantList m_prizeRows;
    int m_currentID = 0;
    bool m_isSet = false;
    bool m_isRanked = false;
    bool m_isGPS = false;
};

} // namespace felt
