#pragma once

#include "interfaces/IFastPokerTableView.h"
#include "view/table/FastPokerTableContainer.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/table/TableScreenLogic.h"

namespace felt {

class FastPokerTableController;

// The screen of one fast-fold pool, drawn on the fast-fold canvas whose four
// states hide what a table between hands must not show. The hero always sits
// at the canvas's hero spot and the other seats turn around it; the screen
// finds the pool's controller again on every open-table notice, so a missed
// transition can't strand it on an old table. Its sounds play whatever screen
// is shown.
class FastPokerTableView : public TableScreenLogic, public IFastPokerTableView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString containerState READ containerState NOTIFY containerChanged)
    Q_PROPERTY(felt::FastPokerTableContainer* fastTable READ fastTable CONSTANT)
    Q_PROPERTY(bool isRenderSeatsVisible READ isRenderSeatsVisible NOTIFY containerChanged)
    Q_PROPERTY(bool isShowAddChipsButtonOrTableSettingsButton READ isShowAddChipsButtonOrTableSettingsButton
                   NOTIFY containerChanged)
public:
    explicit FastPokerTableView(QObject* parent = nullptr);

    static QString getTag(qint32 gameTypeID, qint32 gameTourneyID);
    static ScreenConfigPtr screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                                        qint32 tableID, const QString& gameName);
    QString tag() const override;
    QString groupName() const override { return ScreenConfigGroupNames::TABLE; }

    void view(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
              const QString& tableName) override;
    qint32 getGameTourneyID() const override { return m_pool; }
    // One screen serves the whole pool, so it stands for any of its tables.
    qint32 getTableID() const override { return -1; }
    qint32 getGameTypeID() const override { return m_gameType; }
    int seatView(int modelSeat) const override;
    int heroOrientationOffset() const { return m_offset; }
    FastPokerTableContainer* fastTable() const { return m_fastTable; }
    QString containerState() const { return m_fastTable->currentStateVesk(); }
    // The add-chips and settings icons show while the pool plays or sits out.
    bool isShowAddChipsButtonOrTableSettingsButton() const
    {
        return m_fastTable->isShowAddChipsButtonOrTableSettingsButton();
    }
    // The seat view (index among the canvas's seats) where the hero is always
    // drawn; -1 while the table's size has no hero spot.
    int heroSpot() const;
    // Clears the canvas for a new table: no cards, bets, pots or dealer
    // button, only the hero spot shown, every seat back at its place.
    void resetTable();

    void init_transitionIn() override;
    void init_transitionOut() override;
    void controls_fastFoldEnabled(bool enabled) override;
    void controls_settings(bool, bool, bool, bool) override {}
    void game_showdownStart() override;
    void game_endHand() override;
    // Whether a seat redraw shows the seats other than the hero's spot.
    bool isRenderSeatsVisible() const { return m_isRenderSeatsVisible; }
    // The hero's pool settings; nothing while the hero has no seat.
    void tableSettingsButton() override;

    // A pool never shows the hero's folded cards: he is on his next table by then.
    void cards_heroFoldedCards(qint32) override {}
    // A pool has no chat box.
    ChatExtra* chatBox() const override { return nullptr; }
    // The pool's redraws leave the bet panel and the buttons alone.
    void render_heroSeatedUI(bool) override {}
    // A pool has no premoves and no blind or losing-hand prompts.
    void controls_postBlindsRequest(qint32) override {}
    void controls_showLosingHand(qint32) override {}
    void controls_premoveSelectedOptions(qint32) override {}
    void controls_premoveOptionsVesk(qint32, bool, bool, bool) override {}

    void creationComplete() override;
    void imBack() override;
    void closeButton() override;
    Q_INVOKABLE void addChipsButton();

signals:
    void containerChanged();

protected:
    void play(Sound sound) override;
    void sendViewRequest(ServerConnection*) override {}
    bool sendsViewRequest() const override { return false; }
    void canvasReady() override;
    bool seatsOfferJoining() const override { return false; }
    void seatDrawn(int seatView, const SeatModel& seat) override;
    bool showsHeroFoldedCards() const override { return false; }

private:
    std::shared_ptr<FastPokerTableController> poolController() const;
    void attemptOpenTableState();
    void setContainerState(const QString& state);
    // The hero spot shows the pool's hero, seated, sitting in, left-oriented,
    // with no turn bar running.
    void refreshHeroSpot();
    void fadeOtherSeats(double to);
    void stopSeatFades();
    // Every seat view back at its design place, fully opaque.
    void resetSeatPlaces();
    void setRenderSeatsVisible(bool on);

    qint32 m_gameType = -1;
    qint32 m_pool = -1;
    int m_offset = 0;
    bool m_enteredOnce = false;
    bool m_isRenderSeatsVisible = false;
    FastPokerTableContainer* m_fastTable;
};

} // namespace felt
