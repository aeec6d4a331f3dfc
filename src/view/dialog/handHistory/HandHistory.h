/*
 * Exposes one hand's number, text, neighbouring hands and arrow flags to QML from a single
 * HandState, with getters that share the handChanged signal. The ids passed to setup() identify
 * the screen: the room type gives its group and a hand number gives its tag. HandHistoryRules
 * supplies the tag text and the state type, so that logic does not depend on the screen.
 */
#pragma once

#include "events/LobbyEventDispatcher.h"
#include "view/dialog/handHistory/HandHistoryRules.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

#include <memory>

namespace felt {

struct HandHistoryResponse;

// The server's text of one hand of a table, with steps to the hands before and
// after it. Opened from a table screen; closing returns to the opener's group.
class HandHistory : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double handNumber READ handNumber NOTIFY handChanged)
    Q_PROPERTY(QString handNumberString READ handNumberString NOTIFY handChanged)
    Q_PROPERTY(double handNumberNext READ handNumberNext NOTIFY handChanged)
    Q_PROPERTY(double handNumberPrevious READ handNumberPrevious NOTIFY handChanged)
    Q_PROPERTY(QString handHistoryText READ handHistoryText NOTIFY handChanged)
    Q_PROPERTY(bool nextButtonVisibility READ nextButtonVisibility NOTIFY handChanged)
    Q_PROPERTY(bool previousButtonVisibility READ previousButtonVisibility NOTIFY handChanged)
public:
    explicit HandHistory(QObject* parent = nullptr);
    ~HandHistory() override;

    // The number is cut to 32 bits for the tag, so 4294967297 and 1 both give "HandHistory
    // handNumber: 1".
    static QString getTag(double handNumber) { return HandHistoryRules::handHistoryTag(handNumber); }
    static QString getGroupName(int roomTypeID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, int gameTypeID, int gameTourneyID, int tableID,
        double handNumber, const QString& closeGroupName);
    // Built from m_handNumberForTag, not from m_hand.handNumber: replacing the hand on display
    // does not by itself change the tag.
    QString tag() const override { return getTag(m_handNumberForTag); }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    void setup(int roomTypeID, int roomID, int gameTypeID, int gameTourneyID, int tableID, double handNumber,
        const QString& closeGroupName);
    void creationComplete() override;
    void dispose() override;

    Q_INVOKABLE void previousButton_triggered();
    Q_INVOKABLE void nextButton_triggered();
    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

    void packetToGetHandHistory(double handNumber);
    void lobbyEvent_HAND_HISTORY(const std::shared_ptr<HandHistoryResponse>& reply);

    double handNumber() const { return m_hand.handNumber; }
    // Fixed notation with no decimals keeps large numbers readable: 1234567890 stays "1234567890",
    // where the default format would give "1.23457e+09".
    QString handNumberString() const { return QString::number(m_hand.handNumber, 'f', 0); }
    double handNumberNext() const { return m_hand.handNumberNext; }
    double handNumberPrevious() const { return m_hand.handNumberPrevious; }
    QString handHistoryText() const { return m_hand.handHistoryText; }
    bool nextButtonVisibility() const { return m_hand.nextButtonVisibility; }
    bool previousButtonVisibility() const { return m_hand.previousButtonVisibility; }
    QString closeGroupName() const { return m_closeGroupName; }

signals:
    void handChanged();

protected:
    void initialize() override;

private:
    int m_roomTypeID = -1;
    int m_roomID = -1;
    int m_gameTypeID = -1;
    int m_gameTourneyID = -1;
    int m_tableID = -1;
    double m_handNumberForTag = 0;
    QString m_closeGroupName;
    // Starts with number 0, empty text and both arrows hidden. Code that changes it must emit
    // handChanged, or the bound properties keep their old values.
    HandHistoryRules::HandState m_hand;
    std::shared_ptr<GameSpecificListener> m_gameSpecificListener;
};

} // namespace felt
