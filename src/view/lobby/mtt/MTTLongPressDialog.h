/*
 * Declares the dialog's bindable summary fields, its three clocks and the state behind its close
 * notice. onSummary() writes the fields together and announces them with the single summaryChanged
 * signal. Each way of closing passes through sendCloseNotice() unless the flag shows that it has
 * already run.
 */
#pragma once

#include "view/helpers/labels/DateTimeCounterWidget.h"
#include "view/lobby/sng/TourneyDialogBase.h"

namespace felt {

struct T_Lobby_ViewMTTGridBuddyResponse;

// The summary of one multi-table tournament with its clocks and the registration or
// re-entry action; tells the server when it closes.
class MTTLongPressDialog : public TourneyDialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int enrolled MEMBER enrolled NOTIFY summaryChanged)
    Q_PROPERTY(int entries MEMBER entries NOTIFY summaryChanged)
    Q_PROPERTY(QString tournamentStartsString MEMBER tournamentStartsString NOTIFY summaryChanged)
    Q_PROPERTY(QString registrationOpensString MEMBER registrationOpensString NOTIFY summaryChanged)
    Q_PROPERTY(bool isVisible_registrationOpensWidget MEMBER isVisible_registrationOpensWidget NOTIFY summaryChanged)
    Q_PROPERTY(bool isVisible_tournamentStartsWidget MEMBER isVisible_tournamentStartsWidget NOTIFY summaryChanged)
    Q_PROPERTY(bool isVisible_runningWidget MEMBER isVisible_runningWidget NOTIFY summaryChanged)
    Q_PROPERTY(bool isVisible_tournamentStartsString MEMBER isVisible_tournamentStartsString NOTIFY summaryChanged)
    Q_PROPERTY(DateTimeCounterWidget* registrationOpensWidget READ registrationOpensWidget CONSTANT)
    Q_PROPERTY(DateTimeCounterWidget* tournamentStartsWidget READ tournamentStartsWidget CONSTANT)
    Q_PROPERTY(DateTimeCounterWidget* runningWidget READ runningWidget CONSTANT)
public:
    explicit MTTLongPressDialog(QObject* parent = nullptr);
    ~MTTLongPressDialog() override;

    void setup(int tournamentTypeID, int tournamentID, int roomTypeID, int roomID, int gameTypeID,
        int tournamentState, const QString& tournamentName, const QString& IP_Port,
        const QString& entranceTypesString, bool isHost) override;
    void creationComplete() override;
    void close() override;
    // Overwrites the whole summary, so a later reply replaces an earlier one. The exceptions are
    // the texts and clocks of parts the new state hides, which keep their old values.
    void onSummary(const T_Lobby_ViewMTTGridBuddyResponse& r);
    bool closeNoticeSent() const { return m_closeNoticeSent; }

    // The three clock getters return addresses of members, which is why their properties are
    // CONSTANT. The dialog keeps ownership.
    DateTimeCounterWidget* registrationOpensWidget() { return &m_registrationOpens; }
    DateTimeCounterWidget* tournamentStartsWidget() { return &m_tournamentStarts; }
    DateTimeCounterWidget* runningWidget() { return &m_running; }

    int enrolled = 0;
    int entries = 0;
    double registationOpensDateTime = 0;
    double startDateTime = 0;
    QString tournamentStartsString;
    QString registrationOpensString;
    // The visibility flags start true and hold that value until the first summary decides them
    // from the tournament state.
    bool isVisible_registrationOpensWidget = true;
    bool isVisible_tournamentStartsWidget = true;
    bool isVisible_runningWidget = true;
    bool isVisible_tournamentStartsString = true;

signals:
    void summaryChanged();

protected:
    bool allowsReentry() const override { return true; }
    void sendShutdown(ServerConnection* c) override;

private:
    // The close notice: through the guard when the player closes the dialog, silently
    // on any connection when it goes for another reason (a teardown among them).
    void sendCloseNotice(bool guarded);
    // Used when a broadcast ends the dialog, that is, when its tournament is removed or a game
    // server connection is lost.
    void closeSilently();

    DateTimeCounterWidget m_registrationOpens, m_tournamentStarts, m_running;
    // Goes from false to true once and is not reset, so a dialog object serves one viewing of one
    // tournament.
    bool m_closeNoticeSent = false;
};

} // namespace felt
