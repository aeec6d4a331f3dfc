/*
 * Declares the ring game form as its QML view sees it. The view writes the pickers and switches
 * straight into members, takes the row texts from constant label lists, and passes typed text
 * through the base's setText. Calling add then reads all of these through input(), so nothing is
 * checked while the host is still editing.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/dialogs/create/GameFormScreen.h"

#include <QStringList>

namespace felt {

// The host's form that adds a ring game to a room or league: it asks whether the
// room may take rake, checks the table's settings and sends one create.
class PRAddRingGame : public GameFormScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isCanRake READ isCanRake NOTIFY isCanRakeChanged)
    Q_PROPERTY(QStringList gameTypeLabels READ gameTypeLabels CONSTANT)
    Q_PROPERTY(QStringList playersPerTableLabels READ playersPerTableLabels CONSTANT)
    Q_PROPERTY(QStringList minBuyinLabels READ minBuyinLabels CONSTANT)
    Q_PROPERTY(QStringList maxBuyinLabels READ maxBuyinLabels CONSTANT)
    Q_PROPERTY(QStringList gameSpeedLabels READ gameSpeedLabels CONSTANT)
    Q_PROPERTY(QStringList rakeLabels READ rakeLabels CONSTANT)
    Q_PROPERTY(int gameTypeIndex MEMBER m_gameTypeIndex NOTIFY pickersChanged)
    Q_PROPERTY(int maxTablePlayersIndex MEMBER m_seatsIndex NOTIFY pickersChanged)
    Q_PROPERTY(int minBuyinIndex MEMBER m_minBuyinIndex NOTIFY pickersChanged)
    Q_PROPERTY(int maxBuyinIndex MEMBER m_maxBuyinIndex NOTIFY pickersChanged)
    Q_PROPERTY(int playerTimeoutSecondsIndex MEMBER m_speedIndex NOTIFY pickersChanged)
    Q_PROPERTY(int rakePercentageIndex MEMBER m_rakeIndex NOTIFY pickersChanged)
    Q_PROPERTY(bool isAllInDisconnectionProtection MEMBER m_allInProtection NOTIFY pickersChanged)
    Q_PROPERTY(bool isShowHandsWhenEveryoneAllin MEMBER m_showHands NOTIFY pickersChanged)
    Q_PROPERTY(bool isGPS MEMBER m_gps NOTIFY pickersChanged)
    Q_PROPERTY(bool isRanked MEMBER m_ranked NOTIFY pickersChanged)
public:
    explicit PRAddRingGame(QObject* parent = nullptr);
    ~PRAddRingGame() override;

    // The tag names one form per room: type 2 and room 15 give "PRAddRingGame 2 15". tag() builds
    // the same string from the members, so it matches the configuration's tag once setup has run.
    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

    Q_INVOKABLE void add();
    // The help icon of a control, by the control's name.
    Q_INVOKABLE void showHelp(const QString& control);

    bool isCanRake() const { return m_isCanRake; }
    // Each list runs parallel to the one input() indexes, so a view that sorted or filtered the
    // rows would send a different value than it shows.
    static QStringList gameTypeLabels();
    static QStringList playersPerTableLabels();
    static QStringList minBuyinLabels();
    static QStringList maxBuyinLabels();
    static QStringList gameSpeedLabels();
    static QStringList rakeLabels();
    // The form's values as the checks read them.
    GameCreationRules::RingGameInput input() const;

signals:
    void isCanRakeChanged();
    // Shared by the ten picker and switch properties: a change to one makes bindings on the others
    // evaluate again too.
    void pickersChanged();

protected:
    void initialize() override;
    // The view needs a state of this name, as the query's reply and a refused create both switch
    // to it.
    QString contentState() const override { return QStringLiteral("scrollerCon"); }
    // Makes creationComplete start in the loading look and call sendQuery instead of showing the
    // inputs at once.
    bool asksOnOpening() const override { return true; }
    void sendQuery(ServerConnection* c) override;

private:
    // Stays false until the query's answer arrives, and input() passes it on to the checks.
    bool m_isCanRake = false;
    // The opening preselection.
    int m_gameTypeIndex = 1, m_seatsIndex = 8, m_minBuyinIndex = 5, m_maxBuyinIndex = 0, m_speedIndex = 5, m_rakeIndex = 5;
    bool m_allInProtection = true, m_showHands = false, m_gps = false, m_ranked = false;
};

} // namespace felt
