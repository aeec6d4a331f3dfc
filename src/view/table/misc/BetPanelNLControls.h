/*
 * Sits between a slider with its buttons in QML and the bet panel. Limits and enabled flags come
 * in through setupNLControls, and moves and clicks go out as calls on betPanel. The properties are
 * split over three signals, so dragging the slider doesn't make QML reread the button flags. Until
 * betPanel is set, the object updates itself but reports to no one.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace felt {

// Breaks an include cycle: BetPanel.h includes this header, so this one can only name the class.
class BetPanel;

// The no-limit sizing controls beside a bet panel: the slider, minus and
// plus, the pot buttons and the time bank. They keep no amount of their own:
// every action goes straight to the bet panel.
class BetPanelNLControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double sliderMinimum READ sliderMinimum NOTIFY sliderChanged)
    Q_PROPERTY(double sliderMaximum READ sliderMaximum NOTIFY sliderChanged)
    Q_PROPERTY(double sliderStep READ sliderStep NOTIFY sliderChanged)
    Q_PROPERTY(double sliderValue READ sliderValue NOTIFY sliderChanged)
    Q_PROPERTY(bool isPotButtonEnabled READ isPotButtonEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool isHalfPotButtonEnabled READ isHalfPotButtonEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool isTwoXPotButtonEnabled READ isTwoXPotButtonEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool isTwoXPotButtonVisible READ isTwoXPotButtonVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool hasTimebankButton READ hasTimebankButton NOTIFY buttonsChanged)
    Q_PROPERTY(double timeBankTimeSecs READ timeBankTimeSecs NOTIFY buttonsChanged)
    Q_PROPERTY(QString setup_minBetText READ setup_minBetText NOTIFY buttonsChanged)
    Q_PROPERTY(QString currentStateVesk READ currentStateVesk WRITE setCurrentStateVesk NOTIFY stateChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY stateChanged)
public:
    explicit BetPanelNLControls(QObject* parent = nullptr);

    // A QPointer, so it reads as null after the panel is destroyed, and the null tests before each
    // call then hold. It is public and has to be assigned from outside; the constructor leaves it
    // empty.
    QPointer<BetPanel> betPanel;

    // Call it for each new decision: it replaces the limits, the step and the button flags
    // together and puts the slider at the minimum.
    void setupNLControls(int gameTypeID, double chosenAmount, double minimum, double maximum, double fixed,
        bool showTimebank, double timeBankSecs, bool potEnabled, bool halfPotEnabled, bool twoXPotEnabled);
    // 0 gives a step of 1, anything else 0.01.
    void setFIXED(double fixed);
    // Hides or shows the button, apart from whether it is enabled. setupNLControls leaves this
    // setting alone, so it lasts from one decision to the next.
    void setTwoXPotButtonVisible(bool visible);

    // Sets the slider as code does; the change is reported to the panel at once.
    void setSliderValue(double value);
    // The player moved the slider.
    Q_INVOKABLE void sliderMoved(double value) { setSliderValue(value); }
    Q_INVOKABLE void minusClicked();
    Q_INVOKABLE void plusClicked();
    Q_INVOKABLE void halfPotClicked();
    Q_INVOKABLE void potClicked();
    Q_INVOKABLE void twoXPotClicked();
    Q_INVOKABLE void timebankClicked();

    double sliderMinimum() const { return m_min; }
    double sliderMaximum() const { return m_max; }
    double sliderStep() const { return m_step; }
    double sliderValue() const { return m_value; }
    bool isPotButtonEnabled() const { return m_pot; }
    bool isHalfPotButtonEnabled() const { return m_halfPot; }
    bool isTwoXPotButtonEnabled() const { return m_twoXPot; }
    bool isTwoXPotButtonVisible() const { return m_twoXVisible; }
    bool hasTimebankButton() const { return m_timebank; }
    double timeBankTimeSecs() const { return m_timeBankSecs; }
    QString setup_minBetText() const { return m_minBetText; }
    QString currentStateVesk() const { return m_state; }
    // Stores the name and refreshes m_visible with it, so the two can't drift apart; it emits even
    // when the name is unchanged.
    void setCurrentStateVesk(const QString& state);
    bool controlsVisible() const { return m_visible; }
    static bool isSizingState(const QString& state);

signals:
    void sliderChanged();
    void buttonsChanged();
    void stateChanged();

private:
    // Fits a value into the range and onto the step grid; setSliderValue passes each input through
    // it, so m_value has been snapped to the limits in force at that time.
    double snap(double value) const;

    double m_min = 0;
    double m_max = 0;
    double m_step = 1;
    // The snapped slider position, kept to tell a real change from a repeat: an input that snaps
    // to the same value is not reported again.
    double m_value = 0;
    bool m_pot = false;
    bool m_halfPot = false;
    bool m_twoXPot = false;
    bool m_twoXVisible = true;
    bool m_timebank = false;
    double m_timeBankSecs = 0;
    QString m_minBetText;
    // Not a sizing state, which agrees with m_visible starting as false.
    QString m_state = QStringLiteral("none");
    bool m_visible = false;
};

} // namespace felt
