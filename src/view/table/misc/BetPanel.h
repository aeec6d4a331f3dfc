/*
 * Holds the state name, the amounts and the premove boxes behind a player's betting buttons, and
 * publishes them to QML as properties. A setup call loads the ids and limits of a decision, the
 * getters below read the stored fields, and the click methods take the player's answer back.
 * Visibility is worked out from m_state rather than stored, so a change of that one string moves
 * the panel from one look to another. The sizing object in m_controls calls back into
 * updateSliderInput and the step and pot methods, so the bet amount stays on this side.
 */
#pragma once

#include "Loc.h"
#include "models/BlindOptions.h"
#include "view/table/misc/BetPanelNLControls.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace felt {

// A forward declaration is enough here, because the header only names a pointer to the connection
// in one private method.
class ServerConnection;

// The hero's action strip of a table: one of 28 looks chosen by
// currentStateVesk, the moves each control sends on the table's own
// connection, premoves, blinds, dealer's choice, fast fold and I'm back. It
// reads no table state itself; the screens call its setup entry points.
class BetPanel : public QObject, public LocListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentStateVesk READ currentStateVesk NOTIFY stateChanged)
    Q_PROPERTY(felt::BetPanelNLControls* betPanelNLControls READ betPanelNLControls CONSTANT)
    Q_PROPERTY(double myBet READ myBet NOTIFY amountsChanged)
    Q_PROPERTY(QString myBetString READ myBetString NOTIFY amountsChanged)
    Q_PROPERTY(double currentBet READ currentBet NOTIFY amountsChanged)
    Q_PROPERTY(QString currentBetString READ currentBetString NOTIFY amountsChanged)
    Q_PROPERTY(QString raiseToAmountString READ raiseToAmountString NOTIFY amountsChanged)
    Q_PROPERTY(int raiseButtonFontSize READ raiseButtonFontSize NOTIFY amountsChanged)
    Q_PROPERTY(double callAmount READ callAmount NOTIFY amountsChanged)
    Q_PROPERTY(QString callAmountString READ callAmountString NOTIFY amountsChanged)
    Q_PROPERTY(double pot READ pot NOTIFY amountsChanged)
    Q_PROPERTY(QString postingLabelText READ postingLabelText NOTIFY stateChanged)
    Q_PROPERTY(QVariantList dealersChoiceList READ dealersChoiceList NOTIFY stateChanged)
    Q_PROPERTY(int dealersChoiceSelectedIndex READ dealersChoiceSelectedIndex WRITE setDealersChoiceSelectedIndex NOTIFY stateChanged)
    Q_PROPERTY(bool isPreaction_fold_Selected READ foldBox NOTIFY premovesChanged)
    Q_PROPERTY(bool isPreaction_checkFold_Selected READ checkFoldBox NOTIFY premovesChanged)
    Q_PROPERTY(bool isPreaction_checkCall_Selected READ checkCallBox NOTIFY premovesChanged)
    Q_PROPERTY(bool preactionFoldEnabled READ preactionFoldEnabled NOTIFY premovesChanged)
    Q_PROPERTY(bool preactionCheckFoldEnabled READ preactionCheckFoldEnabled NOTIFY premovesChanged)
    Q_PROPERTY(bool preactionCheckCallEnabled READ preactionCheckCallEnabled NOTIFY premovesChanged)
    // What the current state shows.
    Q_PROPERTY(bool showPreaction READ showPreaction NOTIFY stateChanged)
    Q_PROPERTY(bool showImBack READ showImBack NOTIFY stateChanged)
    Q_PROPERTY(bool showImBackCallback READ showImBackCallback NOTIFY stateChanged)
    Q_PROPERTY(bool showLosingHand READ showLosingHand NOTIFY stateChanged)
    Q_PROPERTY(bool showPosting READ showPosting NOTIFY stateChanged)
    Q_PROPERTY(bool showBetControls READ showBetControls NOTIFY stateChanged)
    Q_PROPERTY(bool showFold READ showFold NOTIFY stateChanged)
    Q_PROPERTY(bool showCheck READ showCheck NOTIFY stateChanged)
    Q_PROPERTY(bool showCall READ showCall NOTIFY stateChanged)
    Q_PROPERTY(bool showBet READ showBet NOTIFY stateChanged)
    Q_PROPERTY(bool showRaise READ showRaise NOTIFY stateChanged)
    Q_PROPERTY(bool showDealersChoice READ showDealersChoice NOTIFY stateChanged)
    Q_PROPERTY(bool showFastFold READ showFastFold NOTIFY stateChanged)
public:
    // Pairs the text of a choice with its numeric game id, so that one position in the list leads
    // to both.
    struct DealersChoiceEntry {
        QString label;
        int gameID;
    };
    static const QList<DealersChoiceEntry>& DEALERS_CHOICE_AC__REGULAR();
    static const QList<DealersChoiceEntry>& DEALERS_CHOICE_AC__NLH_PLO();

    // Opens the fold-or-check confirmation and hands the answer back; the
    // default is the toolkit's two-button alert. Tests replace it.
    using ConfirmOpener = std::function<QQuickItem*(std::function<void(bool)>)>;
    // Static, so it belongs to the class and not to one panel: a test that replaces the opener
    // also affects panels created after it.
    static void setConfirmOpener(ConfirmOpener opener);

    explicit BetPanel(QObject* parent = nullptr);
    ~BetPanel() override;
    // The raise caption is a made text: it follows a language change mid-decision.
    void languageChanged() override { updateRaiseCaption(); }

    // ----- Entry points of the screens -----
    void setup(int gameTypeID, int gameTourneyID, int tableID, bool isShowNLControls, bool isShowTwoXPot,
        double betMin, double betMax, double raiseMin, double raiseMax, double callAmount, double pot, bool canCheck,
        bool canCall, bool canBet, bool canRaise, int seconds, double bigBlind, int heroSeat, double currentBet,
        double herosChipsOnTable, double timeBankTimeSecs);
    // The three offered flags come in the order fold, check/fold, check/call, the same order as
    // the slots of m_box and m_boxEnabled. All three are plain bools, so the compiler can't catch
    // a swapped pair.
    void setupPremoveVesk(int gameTypeID, int gameTourneyID, int tableID, double betMin, double betMax,
        double raiseMin, double raiseMax, double callAmount, double pot, int heroSeat, int selectedOption,
        bool foldOffered, bool checkFoldOffered, bool checkCallOffered);
    void setupBlinds(int gameTypeID, int gameTourneyID, int tableID, int heroSeat, const BlindOptions& blinds,
        int seconds);
    void setupShowLosingHand(int gameTypeID, int gameTourneyID, int tableID, int heroSeat, int seconds);
    void setupImBack(int gameTypeID, int gameTourneyID, int tableID, int heroSeat);
    void setupImBackCallback(std::function<void()> callback);
    // QML can't build a std::function, so this overload takes the JavaScript function as a
    // QJSValue; C++ callers use the one above.
    Q_INVOKABLE void setupImBackCallback(const QJSValue& callback);
    void setupDealersChoice(int gameTypeID, int gameTourneyID, int tableID, int heroSeat, double seconds);
    void setupFastFoldButton(int gameTypeID, int gameTourneyID, int tableID, bool show, int heroSeat);
    Q_INVOKABLE void setupHide();
    Q_INVOKABLE void premoveSelectedOptions(int option);
    Q_INVOKABLE void premoveSelectedOptionsReset();

    // ----- Controls -----
    Q_INVOKABLE void foldClicked();
    Q_INVOKABLE void checkClicked();
    Q_INVOKABLE void callClicked();
    Q_INVOKABLE void betClicked();
    Q_INVOKABLE void raiseToClicked();
    Q_INVOKABLE void postYesClicked();
    Q_INVOKABLE void postNoClicked();
    Q_INVOKABLE void showLosingHandClicked();
    Q_INVOKABLE void muckLosingHandClicked();
    Q_INVOKABLE void imBackClicked();
    Q_INVOKABLE void imBackCallBackClicked();
    Q_INVOKABLE void dealersChoiceChooseClicked();
    Q_INVOKABLE void fastFoldClicked();
    // A premove box changed (by a tap or by the panel): 1 fold, 2 check/fold, 3 check/call.
    Q_INVOKABLE void setPreactionBox(int option, bool ticked);

    // ----- Called by the sizing controls -----
    void updateSliderInput(double value);
    // The sizing controls forward their minus and plus clicks here without moving their own slider
    // first.
    Q_INVOKABLE void minusClicked();
    Q_INVOKABLE void plusClicked();
    // The three pot methods are reached from the sizing controls only while the matching enabled
    // flag there is on.
    Q_INVOKABLE void betHalfPot();
    Q_INVOKABLE void betPot();
    Q_INVOKABLE void betTwoTimesPot();
    Q_INVOKABLE void timebank();

    // ----- Reading -----
    QString currentStateVesk() const { return m_state; }
    // The property is declared CONSTANT, so QML doesn't watch it for changes: the pointer has to
    // be in place before QML first reads it and must stay the same afterwards.
    BetPanelNLControls* betPanelNLControls() const { return m_controls; }
    double myBet() const { return m_myBet; }
    QString myBetString() const;
    double currentBet() const { return m_currentBet; }
    QString currentBetString() const;
    QString raiseToAmountString() const { return m_raiseTo; }
    int raiseButtonFontSize() const { return m_raiseFont; }
    double callAmount() const { return m_callAmount; }
    QString callAmountString() const;
    double pot() const { return m_pot; }
    int FIXED() const { return m_fixed; }
    QString postingLabelText() const;
    QVariantList dealersChoiceList() const;
    int dealersChoiceSelectedIndex() const { return m_dcSelected; }
    // Setter of the one writable property of the panel, which lets QML assign the chosen row
    // directly. The other properties change only through method calls.
    void setDealersChoiceSelectedIndex(int i);
    // The slot in m_box is the option number of setPreactionBox minus one: option 1, fold, is slot
    // 0 and option 3, check/call, is slot 2.
    bool foldBox() const { return m_box[0]; }
    bool checkFoldBox() const { return m_box[1]; }
    bool checkCallBox() const { return m_box[2]; }
    bool preactionFoldEnabled() const { return m_boxEnabled[0]; }
    bool preactionCheckFoldEnabled() const { return m_boxEnabled[1]; }
    bool preactionCheckCallEnabled() const { return m_boxEnabled[2]; }
    // 0 stands for no timer, which fits Qt, where a running timer has a non-zero id.
    bool isTimerPending() const { return m_timer != 0; }
    bool isFoldConfirmOpen() const { return m_confirmOpen; }
    // The QML property of the same name reads foldBox, which is m_box, while this C++ getter reads
    // m_selFold. They are separate fields, and the same split holds for the two getters below, so
    // choose by which of the two values is wanted.
    bool isPreaction_fold_Selected() const { return m_selFold; }
    bool isPreaction_checkCall_Selected() const { return m_selCheckCall; }
    bool isPreaction_checkFold_Selected() const { return m_selCheckFold; }

    // The state names are compared as exact, case-sensitive text. A name spelled differently
    // raises no error; the part just stays hidden.
    bool showPreaction() const { return m_state == QLatin1String("preaction"); }
    bool showImBack() const { return m_state == QLatin1String("imBack"); }
    bool showImBackCallback() const { return m_state == QLatin1String("imBackCallback"); }
    bool showLosingHand() const { return m_state == QLatin1String("showLosingHand"); }
    // Tests for 0 or more because postMoveOf returns -1 outside the posting states; a move code of
    // 0 would still count as posting.
    bool showPosting() const { return postMoveOf(m_state) >= 0; }
    // Tied to the fold button, so a state that offers no fold also shows no bet controls.
    bool showBetControls() const { return showFold(); }
    bool showFold() const;
    bool showCheck() const;
    bool showCall() const;
    bool showBet() const;
    bool showRaise() const;
    bool showDealersChoice() const { return m_state == QLatin1String("dealersChoice"); }
    bool showFastFold() const { return m_state == QLatin1String("fastFold"); }

    // The move code that post-yes sends in a posting state, -1 elsewhere.
    static int postMoveOf(const QString& state);
    // True when the number's plain text has a non-zero part after the point.
    static bool isCentValue(double n);
    static double roundFixed(double value, int decimals);

signals:
    // Announces more than the show flags: the posting label, the dealer's choice list and its
    // selected index are reread on this signal too, so a change to those needs it even when
    // m_state stays the same.
    void stateChanged();
    // Shared by the numbers, their texts and the raise font size, so one emit after the last
    // assignment refreshes them together.
    void amountsChanged();
    void premovesChanged();

private:
    void setState(const QString& state);
    void storeIds(int gameTypeID, int gameTourneyID, int tableID, int heroSeat);
    // Hides QObject::startTimer, which counts in milliseconds. A plain call inside this class
    // lands here and passes seconds; the Qt one needs its class name in front.
    void startTimer(int seconds);
    void cancelTimer();
    void closeFoldConfirm();
    void setMyBet(double v);
    void updateRaiseCaption();
    bool isChipsGame() const;
    // The table's connection, or null; with a controller but no usable
    // connection the network-error dialog shows when `report` is set.
    ServerConnection* tableConnection(bool report, bool* hasController = nullptr) const;
    // The scale flag has the same default as in TableWire::doMove, where true turns a money amount
    // into its wire form and tournament or sit and go amounts go out as they are.
    void makeMove(int move, double amount, bool scale = true);
    void stepBy(double sign);
    void betAmount(double amount);
    void playerMoved();
    void sendPremove(int option);

    BetPanelNLControls* m_controls = nullptr;
    // Matches none of the names tested in the inline getters above, so a new panel shows none of
    // those parts until a setup call.
    QString m_state = QStringLiteral("none");
    // The four ids stay at -1 until a setup call supplies real ones.
    int m_gameTypeID = -1;
    int m_gameTourneyID = -1;
    int m_tableID = -1;
    int m_heroSeat = -1;
    double m_minBet = 0, m_maxBet = 0, m_minRaise = 0, m_maxRaise = 0;
    bool m_canCheck = false, m_canCall = false, m_canBet = false, m_canRaise = false;
    bool m_isShowNLControls = false;
    double m_callAmount = 0;
    double m_pot = 0;
    double m_myBet = 0;
    double m_currentBet = 0;
    QString m_raiseTo;
    int m_raiseFont = 16;
    // An int here, while the sizing controls take their fixed value as a double; there 0 means
    // steps of 1 and anything else steps of 0.01.
    int m_fixed = 0;
    double m_postBlindAmount = 0;
    double m_postAnteAmount = 0;
    double m_bigBlindAmount = 0;
    double m_herosChipsOnTable = 0;
    int m_timer = 0;
    // Empty until a callback is supplied. Calling an empty std::function throws
    // std::bad_function_call, so it has to be tested before use.
    std::function<void()> m_imBackCallback;
    bool m_selFold = false, m_selCheckCall = false, m_selCheckFold = false;
    bool m_box[3] = {false, false, false}; // fold, check/fold, check/call as shown
    bool m_boxEnabled[3] = {true, true, true};
    QList<DealersChoiceEntry> m_dealersChoice;
    // -1 means that no row is chosen and is not a usable list position, so check it before
    // indexing m_dealersChoice.
    int m_dcSelected = -1;
    // A QPointer, so it turns null by itself when the item is destroyed elsewhere. The flag below
    // is a plain bool and has no such link, so it must be cleared explicitly.
    QPointer<QQuickItem> m_confirm;
    bool m_confirmOpen = false;
    int m_turn = 0;
};

} // namespace felt
