/*
 * Exposes the details of one tournament reply to QML as ready-made values. Most properties read
 * the private members directly and share fieldsChanged, while the prize and entrance properties
 * come from the frame with signals of their own. The second base takes this class as its template
 * argument and builds the tag and configuration from static names, so a screen can be described
 * before one exists.
 */
#pragma once

#include "view/tournament/TournamentLobbyFrame.h"

namespace felt {

class DateTimeCounterWidget;
struct T_Lobby_ViewANNOUNCEDResponse;

// The lobby of a published tournament whose registration has not opened yet:
// its settings, two countdowns and the texts of the prize schedule in force.
class TournamentViewANNOUNCED : public TournamentLobbyFrame,
                        public TournamentLobbyScreenStatics<TournamentViewANNOUNCED> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tournamentDescription MEMBER m_description NOTIFY fieldsChanged)
    Q_PROPERTY(QString registationOpensDateTimeString MEMBER m_registrationOpensString NOTIFY fieldsChanged)
    Q_PROPERTY(QString startDateTimeString MEMBER m_startString NOTIFY fieldsChanged)
    Q_PROPERTY(QString seatsAvailableTimeBeforeTourneyStartsString MEMBER m_seatsString NOTIFY fieldsChanged)
    Q_PROPERTY(int minPlayers MEMBER m_minPlayers NOTIFY fieldsChanged)
    Q_PROPERTY(int maxPlayers MEMBER m_maxPlayers NOTIFY fieldsChanged)
    Q_PROPERTY(int maxPlayersPerTable MEMBER m_maxPlayersPerTable NOTIFY fieldsChanged)
    Q_PROPERTY(QString startingChips MEMBER m_startingChips NOTIFY fieldsChanged)
    Q_PROPERTY(QString startsWhen MEMBER m_startsWhen NOTIFY fieldsChanged)
    Q_PROPERTY(QString endsWhen MEMBER m_endsWhen NOTIFY fieldsChanged)
    Q_PROPERTY(QString gameTypeString MEMBER m_gameTypeString NOTIFY fieldsChanged)
    Q_PROPERTY(QString tournamentTypeString MEMBER m_tournamentTypeString NOTIFY fieldsChanged)
    Q_PROPERTY(QString bountyKnockoutString MEMBER m_bountyKnockoutString NOTIFY fieldsChanged)
    Q_PROPERTY(QString buyInString MEMBER m_buyInString NOTIFY fieldsChanged)
    Q_PROPERTY(QString infoLabel MEMBER m_infoLabel NOTIFY fieldsChanged)
    Q_PROPERTY(bool isGPS MEMBER m_isGPS NOTIFY fieldsChanged)
    Q_PROPERTY(DateTimeCounterWidget* registrationOpensWidget READ registrationOpensWidget CONSTANT)
    Q_PROPERTY(DateTimeCounterWidget* tournamentStartsWidget READ tournamentStartsWidget CONSTANT)
public:
    // The frame's templates and the statics base read these two constants by name, so they must
    // stay public and keep their names. CLASS_NAME also goes into the traits, which keeps tag()
    // equal to getTag() for the same three ids.
    static inline const QString CLASS_NAME = QStringLiteral("TournamentViewANNOUNCED");
    static inline const QString QML_NAME = QStringLiteral("TournamentViewANNOUNCEDView");

    explicit TournamentViewANNOUNCED(QObject* parent = nullptr);
    ~TournamentViewANNOUNCED() override;

    // Expects a real record; the bound lambda drops null ones first.
    void lobbyEvent_T_LOBBY_VIEW_ANNOUNCED(const T_Lobby_ViewANNOUNCEDResponse& r);

    // Both pointers are set in the constructor and never replaced, as CONSTANT requires; a reply
    // only sets up the same widgets again.
    DateTimeCounterWidget* registrationOpensWidget() const { return m_registrationOpens; }
    DateTimeCounterWidget* tournamentStartsWidget() const { return m_tournamentStarts; }
    QString buyInString() const { return m_buyInString; }
    QString infoLabel() const { return m_infoLabel; }
    QString description() const { return m_description; }
    QString startingChips() const { return m_startingChips; }

signals:
    // Sent once per handled reply, before the frame takes the prize block, so a slot must not
    // expect the prize properties to be current yet.
    void fieldsChanged();

protected:
    void bindScreenEvents() override;

private:
    QString m_description;
    QString m_registrationOpensString;
    QString m_startString;
    QString m_seatsString;
    // Zero here means that no reply has been handled yet, or that the reply itself said zero.
    int m_minPlayers = 0;
    int m_maxPlayers = 0;
    int m_maxPlayersPerTable = 0;
    // Text rather than a number, because Utils::shownNumber has already formatted it for display.
    QString m_startingChips;
    QString m_startsWhen;
    QString m_endsWhen;
    QString m_gameTypeString;
    QString m_tournamentTypeString;
    QString m_bountyKnockoutString;
    QString m_buyInString;
    QString m_infoLabel;
    bool m_isGPS = false;
    DateTimeCounterWidget* m_registrationOpens;
    DateTimeCounterWidget* m_tournamentStarts;
};

} // namespace felt
