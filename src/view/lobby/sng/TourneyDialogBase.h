/*
 * Declares the shared half of the tournament dialogs as properties QML binds to and clicks it can
 * invoke. The row properties change together under setupChanged and the button properties under
 * buttonsChanged. A subclass has to supply sendShutdown(), may extend setup() and the re-entry
 * rule, and calls listen() to have its buttons follow the events.
 */
#pragma once

#include "events/LobbyEventDispatcher.h"
#include "view/dialog/PopupLogic.h"
#include "view/lobby/LobbyListRules.h"

namespace felt {

// What the sit-and-go and multi-table detail dialogs share: the row they were opened
// with, its derived texts, the registration controls and the lobby hand-off.
class TourneyDialogBase : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(QString tournamentName READ tournamentName NOTIFY setupChanged)
    Q_PROPERTY(int tournamentID READ tournamentID NOTIFY setupChanged)
    Q_PROPERTY(QString tournamentTypeString READ tournamentTypeString NOTIFY setupChanged)
    Q_PROPERTY(QString gameTypeString READ gameTypeString NOTIFY setupChanged)
    Q_PROPERTY(QString tournamentStateString READ tournamentStateString NOTIFY setupChanged)
    Q_PROPERTY(QString entranceTypesString READ entranceTypesString NOTIFY setupChanged)
    Q_PROPERTY(bool isHost READ isHost NOTIFY setupChanged)
    Q_PROPERTY(bool registerButtonVisibility READ registerVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool unregisterButtonVisibility READ unregisterVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool registerUnregisterButtonVisibility READ registerUnregisterVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool reentryButtonVisibility READ reentryVisible NOTIFY buttonsChanged)
public:
    explicit TourneyDialogBase(QObject* parent = nullptr);
    ~TourneyDialogBase() override;

    // An override has to call this version: otherwise the IDs keep their defaults, and the
    // requests and listeners would be made with those.
    virtual void setup(int tournamentTypeID, int tournamentID, int roomTypeID, int roomID, int gameTypeID,
        int tournamentState, const QString& tournamentName, const QString& IP_Port,
        const QString& entranceTypesString, bool isHost);

    // The button rule, for the tournament an event names.
    void setRegisterUnregisterSitnGoState(int gameTypeID, int tournamentID);
    LobbyListRules::RegistrationControl control() const { return m_control; }

    Q_INVOKABLE void registerClicked();
    Q_INVOKABLE void unregisterClicked();
    Q_INVOKABLE void registerUnregisterClicked();
    Q_INVOKABLE void reentryClicked();
    Q_INVOKABLE void sitnGoTournamentLobbyButton_clickHandler();
    Q_INVOKABLE void deleteGame();
    // Takes the answer to the question deleteGame() asks. It is not invokable from QML, so the
    // view reaches it through that question.
    void confirmDelete(bool yes);

    QString tournamentName() const { return m_tournamentName; }
    int tournamentID() const { return m_tournamentID; }
    QString tournamentTypeString() const { return m_tournamentTypeString; }
    QString gameTypeString() const { return m_gameTypeString; }
    QString tournamentStateString() const { return m_tournamentStateString; }
    QString entranceTypesString() const { return m_entranceTypesString; }
    bool isHost() const { return m_isHost; }
    // The four visibility getters compare the same value with different controls, so no two of
    // them are true at once, and a value outside the four shows no button.
    bool registerVisible() const { return m_control == LobbyListRules::RegistrationControl::Register; }
    bool unregisterVisible() const { return m_control == LobbyListRules::RegistrationControl::Unregister; }
    bool registerUnregisterVisible() const
    {
        return m_control == LobbyListRules::RegistrationControl::RegisterOrUnregister;
    }
    bool reentryVisible() const { return m_control == LobbyListRules::RegistrationControl::Reentry; }

signals:
    void setupChanged();
    void buttonsChanged();

protected:
    // The multi-table dialog also offers re-entry.
    virtual bool allowsReentry() const { return false; }
    // confirmDelete() calls this after a yes and after checking the connection, so the pointer it
    // passes is non-null and was connected at that moment.
    virtual void sendShutdown(class ServerConnection* c) = 0;
    // Registers for the per-table and room events, and the logout.
    void listen(const QString& removalEvent);

    // Within this class setup() is the one writer, so these keep the opening row even when the
    // tournament moves on. A tournament ID of -1 means setup() has not run.
    int m_tournamentTypeID = 0, m_tournamentID = -1, m_roomTypeID = 0, m_roomID = -1, m_gameTypeID = -1;
    int m_tournamentState = 0;
    QString m_tournamentName, m_IP_Port, m_entranceTypesString;
    // Derived in setup(). Code that changes an ID or the state later has to derive the text again
    // and emit setupChanged, or the view goes on showing the old one.
    QString m_tournamentTypeString, m_gameTypeString, m_tournamentStateString;
    bool m_isHost = false;
    // Starts at Register, so a first recomputation that also gives Register emits no
    // buttonsChanged.
    LobbyListRules::RegistrationControl m_control = LobbyListRules::RegistrationControl::Register;
    // The handles listen() receives, kept because the destructor needs them to unsubscribe; both
    // are null until listen() has run.
    std::shared_ptr<GameSpecificListener> m_gameSpecificListener;
    std::shared_ptr<RoomSpecificListener> m_roomSpecificListener;
};

} // namespace felt
