#pragma once

#include "events/responses/T_TourneyTableInfoDialogResponse.h"
#include "view/dialog/PopupLogic.h"
#include "view/table/NoticeTimer.h"

#include <QVariantList>

namespace felt {

struct GameSpecificListener;

// The state of a whole tournament, asked once from the table's server at a
// tournament table: levels, the next break, entrants, stacks and the player's
// own entries, with the level and break countdowns running locally.
class TourneyTableInfoDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tournamentName MEMBER tournamentName NOTIFY textsChanged)
    Q_PROPERTY(QString levelString MEMBER levelString NOTIFY textsChanged)
    Q_PROPERTY(QString nextLevelString MEMBER nextLevelString NOTIFY textsChanged)
    Q_PROPERTY(QString nextBreakString MEMBER nextBreakString NOTIFY textsChanged)
    Q_PROPERTY(QString totalEntrantsString MEMBER totalEntrantsString NOTIFY textsChanged)
    Q_PROPERTY(QString remainingEntrantsString MEMBER remainingEntrantsString NOTIFY textsChanged)
    Q_PROPERTY(QString stacksString MEMBER stacksString NOTIFY textsChanged)
    Q_PROPERTY(QString largestStackString MEMBER largestStackString NOTIFY textsChanged)
    Q_PROPERTY(QString smallestStackString MEMBER smallestStackString NOTIFY textsChanged)
    Q_PROPERTY(QString averageStackString MEMBER averageStackString NOTIFY textsChanged)
    Q_PROPERTY(int hisEntriesLength MEMBER hisEntriesLength NOTIFY textsChanged)
    // Rows of the own entries: entryLabel, chipsLabel, rankingLabel.
    Q_PROPERTY(QVariantList list MEMBER list NOTIFY textsChanged)
public:
    explicit TourneyTableInfoDialog(QObject* parent = nullptr);
    ~TourneyTableInfoDialog() override;

    // Loading state, listens for the tournament's reply and asks the server
    // at that address when a connection to it exists.
    void setup(const QString& IP_Port, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    void lobbyEvent_T_TOURNEY_TABLE_INFO_DIALOG(const T_TourneyTableInfoDialogResponse& r);
    void progressTimerTick();
    bool isTimerRunning() const { return m_progressTimer.isRunning(); }
    bool isListening() const { return m_gameSpecificListener != nullptr; }
    void close() override;

    QString IP_PORT;
    qint32 gameTypeID = -1, gameTourneyID = -1, tableID = -1;
    // The last reply; the countdown fields are lowered in place.
    T_TourneyTableInfoDialogResponse reply;

    QString tournamentName, levelString, nextLevelString, nextBreakString, totalEntrantsString,
        remainingEntrantsString, stacksString, largestStackString, smallestStackString, averageStackString;
    int hisEntriesLength = 0;
    QVariantList list;

signals:
    void textsChanged();

private:
    void computeNextBreak();
    void computeNextLevel();
    void dispose();

    NoticeTimer m_progressTimer;
    std::shared_ptr<GameSpecificListener> m_gameSpecificListener;
};

} // namespace felt
