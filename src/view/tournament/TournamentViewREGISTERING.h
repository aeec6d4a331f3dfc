/*
 * Exposes the registration lobby to QML through three groups of properties, each with its own
 * signal: the summary fields, the entry counts with the player list, and the registration
 * controls. Enrolment pushes touch only the second group, so they do not make the page read the
 * summary again. The control flags are set together by setControls(), and the invokable click
 * handlers are the way back from the page.
 */
#pragma once

#include "view/tournament/TournamentLobbyFrame.h"

#include <optional>

namespace felt {

struct BuddyPlayerPlacementModel;
struct T_Lobby_ViewREGISTERINGResponse;

// The lobby of a tournament open for registration: summary, entry rules, the
// entries so far and the prize schedules, kept current by the pushes, with the
// register, unregister or register-or-unregister control that fits the player.
class TournamentViewREGISTERING : public TournamentLobbyFrame,
                        public TournamentLobbyScreenStatics<TournamentViewREGISTERING> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tournamentDescription MEMBER m_description NOTIFY fieldsChanged)
    Q_PROPERTY(int placementsPaid MEMBER m_placementsPaid NOTIFY fieldsChanged)
    Q_PROPERTY(int minPlayers MEMBER m_minPlayers NOTIFY fieldsChanged)
    Q_PROPERTY(int maxPlayers MEMBER m_maxPlayers NOTIFY fieldsChanged)
    Q_PROPERTY(int maxPlayersPerTable MEMBER m_maxPlayersPerTable NOTIFY fieldsChanged)
    Q_PROPERTY(QString startingChips MEMBER m_startingChips NOTIFY fieldsChanged)
    Q_PROPERTY(QString startsWhen MEMBER m_startsWhen NOTIFY fieldsChanged)
    Q_PROPERTY(QString endsWhen MEMBER m_endsWhen NOTIFY fieldsChanged)
    Q_PROPERTY(int entrants READ entrants NOTIFY playersChanged)
    Q_PROPERTY(int entries READ entries NOTIFY playersChanged)
    Q_PROPERTY(QString entrantsString READ entrantsString NOTIFY playersChanged)
    Q_PROPERTY(QVariantList playerList READ playerRows NOTIFY playersChanged)
    Q_PROPERTY(QString gameTypeString MEMBER m_gameTypeString NOTIFY fieldsChanged)
    Q_PROPERTY(QString tournamentTypeString MEMBER m_tournamentTypeString NOTIFY fieldsChanged)
    Q_PROPERTY(QString bountyKnockoutString MEMBER m_bountyKnockoutString NOTIFY fieldsChanged)
    Q_PROPERTY(QString infoLabel MEMBER m_infoLabel NOTIFY fieldsChanged)
    Q_PROPERTY(QString unregistrationString MEMBER m_unregistrationString NOTIFY fieldsChanged)
    Q_PROPERTY(QString buyInString MEMBER m_buyInString NOTIFY fieldsChanged)
    Q_PROPERTY(bool isRanked MEMBER m_isRanked NOTIFY fieldsChanged)
    Q_PROPERTY(bool isGPS MEMBER m_isGPS NOTIFY fieldsChanged)
    Q_PROPERTY(bool registerButtonVisibility READ registerVisible NOTIFY controlsChanged)
    Q_PROPERTY(bool unregisterButtonVisibility READ unregisterVisible NOTIFY controlsChanged)
    Q_PROPERTY(bool registerUnregisterButtonVisibility READ registerUnregisterVisible NOTIFY controlsChanged)
public:
    static inline const QString CLASS_NAME = QStringLiteral("TournamentViewREGISTERING");
    static inline const QString QML_NAME = QStringLiteral("TournamentViewREGISTERINGView");

    explicit TournamentViewREGISTERING(QObject* parent = nullptr);
    ~TournamentViewREGISTERING() override;

    // Static and free of screen state, so the wording depends on the two numbers alone.
    static QString entrantsText(int entrants, int entries);

    // Takes the full reply: refills the fields, the list and the prize block, and subscribes at
    // the end. Ignored after disposal.
    void lobbyEvent_T_LOBBY_VIEW_REGISTERING(const T_Lobby_ViewREGISTERINGResponse& r);
    // Decides the three registration controls from the lobby row and the joined set.
    void setRegisterUnregisterSitnGoState(int gameTypeID, int tournamentID);

    // This and the next are direct requests; each needs a connection and is dropped without one.
    Q_INVOKABLE void registerButton_clickHandler();
    Q_INVOKABLE void unregisterButton_clickHandler();
    // Opens the register-or-unregister chooser of the registration dialogs.
    Q_INVOKABLE void registerUnregisterButton_clickHandler();

    int entrants() const { return m_entrants; }
    int entries() const { return m_entries; }
    QString entrantsString() const { return entrantsText(m_entrants, m_entries); }
    // One map with the nickname per listed entry, so a player with two entries appears twice.
    QVariantList playerRows() const;
    // Size of the list, 0 while there is none. It can differ from entries(), which is a total sent
    // by the server.
    int playerCount() const { return m_players ? int(m_players->size()) : 0; }
    // At most one of these three is true at a time.
    bool registerVisible() const { return m_register; }
    bool unregisterVisible() const { return m_unregister; }
    bool registerUnregisterVisible() const { return m_registerUnregister; }

signals:
    void fieldsChanged();
    void playersChanged();
    // Sent by setControls() only when at least one flag really changes.
    void controlsChanged();

protected:
    void bindScreenEvents() override;
    void afterSetup() override;

private:
    // Compares before it stores, so changes to the flags have to go through here for
    // controlsChanged() to be sent.
    void setControls(bool reg, bool unreg, bool both);

    QString m_description;
    int m_placementsPaid = 0;
    int m_minPlayers = 0;
    int m_maxPlayers = 0;
    int m_maxPlayersPerTable = 0;
    QString m_startingChips;
    QString m_startsWhen;
    QString m_endsWhen;
    // Entrants and entries come from the reply and the pushes, not from the length of m_players.
    int m_entrants = 0;
    int m_entries = 0;
    // Null until the first list arrives: enrolment pushes before it add no row.
    std::optional<QList<std::shared_ptr<BuddyPlayerPlacementModel>>> m_players;
    QString m_gameTypeString;
    QString m_tournamentTypeString;
    QString m_bountyKnockoutString;
    QString m_infoLabel;
    QString m_unregistrationString;
    QString m_buyInString;
    bool m_isRanked = false;
    bool m_isGPS = false;
    // Until the first decision, Register is the one control on show.
    bool m_register = true;
    bool m_unregister = false;
    bool m_registerUnregister = false;
};

} // namespace felt
