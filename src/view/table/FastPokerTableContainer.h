#pragma once

#include "view/table/PokerTableContainer.h"

#include <QString>

namespace felt {

// The fast-fold table's waiting-for-players notice. It starts transparent and
// fades in 2 s after the waiting state begins, over 1.5 s; the times are
// fixed, whatever the table's speed.
class WaitingForPlayersLabel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the fast-fold canvas")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(double alpha READ alpha NOTIFY changed)
    Q_PROPERTY(bool onTop READ isOnTop NOTIFY changed)
public:
    static constexpr double DELAY = 2.0;
    static constexpr double FADE = 1.5;

    explicit WaitingForPlayersLabel(QObject* parent = nullptr);
    ~WaitingForPlayersLabel() override;

    void playEffect();
    void stopEffect();
    void moveToTop();

    bool isVisible() const { return m_visible; }
    double alpha() const { return m_alpha; }
    bool isOnTop() const { return m_onTop; }
    bool isPending() const { return m_delayId != 0 || m_fadeId != 0; }

signals:
    void changed();

private:
    void cancel();

    bool m_visible = false;
    bool m_onTop = false;
    double m_alpha = 0;
    int m_delayId = 0;
    int m_fadeId = 0;
};

// The fast-fold table's canvas: the base canvas plus four display states and
// the waiting notice.
class FastPokerTableContainer : public PokerTableContainer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentStateVesk READ currentStateVesk WRITE setCurrentStateVesk NOTIFY currentStateVeskChanged)
    Q_PROPERTY(bool isShowAddChipsButtonOrTableSettingsButton READ isShowAddChipsButtonOrTableSettingsButton NOTIFY
            currentStateVeskChanged)
    Q_PROPERTY(felt::WaitingForPlayersLabel* waitingForPlayersRect READ waitingForPlayersRect CONSTANT)
public:
    static inline const QString PLAY = QStringLiteral("play");
    static inline const QString WAITING_FOR_PLAYERS = QStringLiteral("waitingForPlayers");
    static inline const QString TRANSITION_OUT = QStringLiteral("transitionOut");
    static inline const QString SITTING_OUT = QStringLiteral("sittingOut");

    explicit FastPokerTableContainer(QObject* parent = nullptr);

    QString currentStateVesk() const { return m_state; }
    // Re-runs the state's rules even when the state is unchanged.
    void setCurrentStateVesk(const QString& s);
    bool isCurrentState_Play() const { return m_state == PLAY; }
    bool isCurrentState_WaitingForPlayers() const { return m_state == WAITING_FOR_PLAYERS; }
    bool isCurrentState_TransitionOut() const { return m_state == TRANSITION_OUT; }
    bool isCurrentState_SittingOut() const { return m_state == SITTING_OUT; }
    bool isShowAddChipsButtonOrTableSettingsButton() const { return m_showButtons; }
    WaitingForPlayersLabel* waitingForPlayersRect() const { return m_waiting; }

signals:
    void currentStateVeskChanged();

private:
    QString m_state;
    bool m_showButtons = false;
    WaitingForPlayersLabel* m_waiting;
};

} // namespace felt
