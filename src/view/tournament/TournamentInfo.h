/*
 * Declares the tournament settings screen: QML reads the fields through properties bound straight
 * to the members, and the frame it extends supplies loading, tabs and prize schedules. Plain C++
 * assignments to those members notify nobody, so code that changes them has to emit fieldsChanged
 * afterwards, as the reply handler does once for the whole set.
 */
#pragma once

#include "view/tournament/TournamentLobbyFrame.h"

namespace felt {

struct T_Lobby_ViewInfoResponse;

// Every setting of one tournament, asked once: summary, entry rules, the blind
// schedule and the prize schedules with a picker. It follows the pushes of the
// schedule in force and of the pool, and leaves the subscription it opens to the
// lobby below it.
class TournamentInfo : public TournamentLobbyFrame {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tournamentDescription MEMBER m_description NOTIFY fieldsChanged)
    Q_PROPERTY(int minPlayers MEMBER m_minPlayers NOTIFY fieldsChanged)
    Q_PROPERTY(int maxPlayers MEMBER m_maxPlayers NOTIFY fieldsChanged)
    Q_PROPERTY(int maxPlayersPerTable MEMBER m_maxPlayersPerTable NOTIFY fieldsChanged)
    Q_PROPERTY(QString startingChips MEMBER m_startingChips NOTIFY fieldsChanged)
    Q_PROPERTY(QString startsWhen MEMBER m_startsWhen NOTIFY fieldsChanged)
    Q_PROPERTY(QString endsWhen MEMBER m_endsWhen NOTIFY fieldsChanged)
    Q_PROPERTY(QString gameTypeString MEMBER m_gameTypeString NOTIFY fieldsChanged)
    Q_PROPERTY(QString tournamentTypeString MEMBER m_tournamentTypeString NOTIFY fieldsChanged)
    Q_PROPERTY(QString buyInString MEMBER m_buyInString NOTIFY fieldsChanged)
    Q_PROPERTY(QString unregistrationString MEMBER m_unregistrationString NOTIFY fieldsChanged)
    Q_PROPERTY(QString infoLabel MEMBER m_infoLabel NOTIFY fieldsChanged)
    Q_PROPERTY(QString bountyKnockoutString MEMBER m_bountyKnockoutString NOTIFY fieldsChanged)
    Q_PROPERTY(QString breaksString MEMBER m_breaksString NOTIFY fieldsChanged)
    Q_PROPERTY(QString timebankString MEMBER m_timebankString NOTIFY fieldsChanged)
    Q_PROPERTY(bool isAllInDisconnectionProtection MEMBER m_allInProtection NOTIFY fieldsChanged)
    Q_PROPERTY(bool isRanked MEMBER m_isRanked NOTIFY fieldsChanged)
    Q_PROPERTY(bool isGPS MEMBER m_isGPS NOTIFY fieldsChanged)
    // Rows: levelLabel, blindsLabel, anteLabel, minuteLabel.
    Q_PROPERTY(QVariantList blindSchedules MEMBER m_blindRows NOTIFY fieldsChanged)
public:
    // Goes into the tag that getTag builds, so it must differ from the names of other tournament
    // screens.
    static inline const QString CLASS_NAME = QStringLiteral("TournamentInfo");
    static inline const QString QML_NAME = QStringLiteral("TournamentInfoView");

    explicit TournamentInfo(QObject* parent = nullptr);
    ~TournamentInfo() override;

    // Identifies the screen by room and tournament only. Game type, tournament type and state are
    // not part of it, so the same tournament in a later state gives the same tag.
    static QString getTag(int roomTypeID, int roomID, int tournamentID)
    {
        return makeTag(CLASS_NAME, roomTypeID, roomID, tournamentID);
    }
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, int tournamentID, int gameTypeID,
        int tournamentTypeID, int tournamentState, const QString& IP_Port, const QString& tournamentName);

    // Expects a response whose model is set; the bound listener checks this before calling.
    void lobbyEventT_LOBBY_VIEW_INFO(const T_Lobby_ViewInfoResponse& r);

    QVariantList blindRows() const { return m_blindRows; }
    QString buyInString() const { return m_buyInString; }
    QString infoLabel() const { return m_infoLabel; }
    QString unregistrationString() const { return m_unregistrationString; }
    QString breaksString() const { return m_breaksString; }

signals:
    // One signal serves every settings property, so each emission makes all their bindings read
    // again.
    void fieldsChanged();

protected:
    // Called by the frame at the end of its initialize, after the common listeners are bound.
    void bindScreenEvents() override;

private:
    QString m_description;
    // Zero until the first reply arrives.
    int m_minPlayers = 0, m_maxPlayers = 0, m_maxPlayersPerTable = 0;
    // Finished display texts, not raw values. They are empty before the first reply, and those
    // built from an optional model stay empty when the tournament has none.
    QString m_startingChips, m_startsWhen, m_endsWhen, m_gameTypeString, m_tournamentTypeString, m_buyInString,
        m_unregistrationString, m_infoLabel, m_bountyKnockoutString, m_breaksString, m_timebankString;
    bool m_allInProtection = false, m_isRanked = false, m_isGPS = false;
    // One map per blind level, in the reply's order; null levels are left out.
    QVariantList m_blindRows;
};

} // namespace felt
