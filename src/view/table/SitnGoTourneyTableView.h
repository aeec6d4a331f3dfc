#pragma once

#include "interfaces/ITourneynSitnGoTableView.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/table/TableScreenLogic.h"
#include "view/table/TournamentBreakingMessage.h"
#include "view/table/TournamentPleaseWaitToStartMessage.h"
#include "view/table/ads/AdWidget.h"

class QQuickItem;

namespace felt {

// The screen of one tournament or sit-and-go table: the ring screen's drawing
// and attach rule with the tournament's header name, its lobby and information
// buttons, the notices the server shows and hides, the timed-out I'm back and
// the hero-card check after each board deal.
class SitnGoTourneyTableView : public TableScreenLogic, public ITourneynSitnGoTableView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(felt::AdWidget* adWidget READ adWidget CONSTANT)
    Q_PROPERTY(felt::TournamentPleaseWaitToStartMessage* pleaseWaitForStartMessage READ pleaseWaitForStartMessage CONSTANT)
    Q_PROPERTY(felt::TournamentBreakingMessage* breakingMessage READ breakingMessage CONSTANT)
    Q_PROPERTY(bool waitingForRebalanceVisible MEMBER m_rebalanceVisible NOTIFY noticesChanged)
    Q_PROPERTY(bool waitingForHandForHandVisible MEMBER m_waitingForHandForHandVisible NOTIFY noticesChanged)
    Q_PROPERTY(bool handForHandVisible MEMBER m_handForHandVisible NOTIFY noticesChanged)
public:
    explicit SitnGoTourneyTableView(QObject* parent = nullptr);
    static QString getTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static QString getGroupName() { return ScreenConfigGroupNames::TABLE; }
    static ScreenConfigPtr screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                                        qint32 tableID, const QString& tableName);
    QString tag() const override;
    QString groupName() const override { return getGroupName(); }

    AdWidget* adWidget() { return &m_adWidget; }
    TournamentPleaseWaitToStartMessage* pleaseWaitForStartMessage() { return &m_pleaseWaitForStart; }
    TournamentBreakingMessage* breakingMessage() { return &m_breaking; }
    bool isWaitingForRebalanceVisible() const { return m_rebalanceVisible; }
    bool isWaitingForHandForHandVisible() const { return m_waitingForHandForHandVisible; }
    bool isHandForHandVisible() const { return m_handForHandVisible; }

    // ----- ITableView parts that differ from the ring screen -----
    void view(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
              const QString& tableName) override;
    void renderView() override;
    void cards_dealFlop() override;
    void cards_dealTurn() override;
    void cards_dealRiver() override;
    void game_startNewHand() override;
    void seat_heroJoin(qint32 seat) override;
    void game_cancelHand() override {}
    void badbeatJackpotWon(const std::shared_ptr<BadbeatJackPotWon>&) override {}
    void chips_removeBBJ(double, qint32) override {}
    void render_heroSeatedUI(bool isSeated) override;

    // ----- ITourneynSitnGoTableView -----
    void ad_Show() override { setupAdWidget(); }
    void ad_Hide() override { m_adWidget.hide(); }
    void showWaitingForStartTourneyMessage(double ms) override { m_pleaseWaitForStart.setup(ms); }
    void hideWaitingForStartTourneyMessage() override { m_pleaseWaitForStart.hide(); }
    void showWaitingForRebalanceMessage() override { setNotice(m_rebalanceVisible, true); }
    void hideWaitingForRebalanceMessage() override { setNotice(m_rebalanceVisible, false); }
    void showHandForHandMessage() override { setNotice(m_handForHandVisible, true); }
    void hideHandForHandMessage() override { setNotice(m_handForHandVisible, false); }
    void showWaitingForHandForHandMessage() override { setNotice(m_waitingForHandForHandVisible, true); }
    void hideWaitingForHandForHandMessage() override { setNotice(m_waitingForHandForHandVisible, false); }
    void showBreakingMessage(double ms) override { m_breaking.setup(ms); }
    // The break's timer runs on unseen.
    void hideBreakingMessage() override { m_breaking.setVisible(false); }
    void multiEntry_mergeSeatsTable(qint32 seat) override { render_seatUsingSeatNumber(seat); }
    void blindsToIncreaseIn60Seconds() override;
    void controls_timeoutSoFolding_showImBack() override;

    // Rebalance, waiting-for-hand-for-hand and break notices out of sight.
    void render_hideMessaging();
    void render_ads();
    void setupAdWidget();
    // The consistency of the hero's first two hole cards with the model after a
    // board deal: the text of the first failed condition, or empty. A failure is
    // logged and counted, and changes nothing.
    QString checkHeroCards();
    int heroCardCheckFailures() const { return m_heroCardCheckFailures; }
    // The bet panel's I'm-back-callback button: the hero is back after a timed-out fold.
    void imBackButtonCallback();

    void imBack() override { imBackButtonCallback(); }
    void closeButton() override;
    Q_INVOKABLE void tourneyLobbyButton();
    // The information pop-up it opened, for its opener's tests.
    Q_INVOKABLE QQuickItem* tourneyTableInfoDialogButton();
    Q_INVOKABLE void handForHandMessageTapped();
    // After the confirmation (or at once): leave through the tournament controller.
    void leaveGame();

signals:
    void noticesChanged();

protected:
    bool seatsOfferJoining() const override { return false; }

private:
    QString composeTableName(const QString& passed) const;
    void setNotice(bool& field, bool visible);

    AdWidget m_adWidget;
    TournamentPleaseWaitToStartMessage m_pleaseWaitForStart;
    TournamentBreakingMessage m_breaking;
    bool m_rebalanceVisible = false;
    bool m_waitingForHandForHandVisible = false;
    bool m_handForHandVisible = false;
    int m_heroCardCheckFailures = 0;
};

} // namespace felt
