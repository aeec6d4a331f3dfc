#pragma once

#include "view/table/FeltSprite.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

namespace felt {

// One seat panel (206 x 77 design pixels): empty, empty with a join button, or
// a player sitting in or out, with the last action as a fading badge and the
// turn's countdown as a shrinking bar. It knows nothing of the table model:
// the screens set it up from their seat models. Badge fades and the turn bar
// run on the frame clock.
class Seat : public FeltSprite {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentStateVesk READ getCurrentState NOTIFY stateChanged)
    Q_PROPERTY(QString nickname READ nickname NOTIFY setupChanged)
    Q_PROPERTY(int nicknameSize READ nicknameSize NOTIFY setupChanged)
    Q_PROPERTY(QString moneyText READ moneyText NOTIFY setupChanged)
    Q_PROPERTY(bool leftOrientation READ leftOrientation NOTIFY setupChanged)
    Q_PROPERTY(QVariant avatar READ avatarValue NOTIFY avatarChanged)
    // Visibility of the parts in the current state.
    Q_PROPERTY(bool showPanel READ showPanel NOTIFY stateChanged)
    Q_PROPERTY(bool showPlayer READ showPlayer NOTIFY stateChanged)
    Q_PROPERTY(bool showMoney READ showMoney NOTIFY stateChanged)
    Q_PROPERTY(bool showSittingOut READ showSittingOut NOTIFY stateChanged)
    Q_PROPERTY(bool showTrough READ showTrough NOTIFY stateChanged)
    Q_PROPERTY(bool showJoinButton READ showJoinButton NOTIFY stateChanged)
    // Badge: text, and for the label and each panel its visibility and opacity.
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY badgeChanged)
    Q_PROPERTY(QVariantMap badge READ badge NOTIFY badgeChanged)
    // Turn bar.
    Q_PROPERTY(bool barGreenVisible READ barGreenVisible NOTIFY barChanged)
    Q_PROPERTY(bool barRedVisible READ barRedVisible NOTIFY barChanged)
    Q_PROPERTY(double barWidth READ barWidth NOTIFY barChanged)
    Q_PROPERTY(QVariantMap layout READ layoutValues NOTIFY setupChanged)
public:
    static constexpr double WIDTH = 206;
    static constexpr double HEIGHT = 77;
    static constexpr double BAR_FULL_WIDTH = 109;
    static constexpr double progressTimerTickRate = 0.0625;
    static constexpr int MAX_UNRETAINED_TEXTURES = 50;
    static inline const QString JOIN_BUTTON_CLICKED = QStringLiteral("joinSeatButtonClick");

    enum Part { Label = 0, Blue, Green, Purple, Red, Yellow, PartCount };

    explicit Seat(QObject* parent = nullptr);
    ~Seat() override;

    // The look calls it once it exists; a setup that came earlier is applied then.
    Q_INVOKABLE void markBuilt();
    bool isBuilt() const { return m_built; }

    Q_INVOKABLE void setup(bool isPlayerSeatedHere, bool isShowJoinButton, bool isSittingIn, const QString& nickname,
        double money, const QVariant& avatar, bool leftOrientation, double timingDivisor);
    void setup(bool isPlayerSeatedHere, bool isShowJoinButton, bool isSittingIn, const QString& nickname,
        double money, const std::optional<QString>& avatar, bool leftOrientation, double timingDivisor);
    Q_INVOKABLE void setAction(int actionID);
    Q_INVOKABLE void setProgressTimer(int seconds, bool isFirstHurryUp);
    void avatar_updated(const std::optional<QString>& address);
    Q_INVOKABLE void avatarUpdated(const QVariant& address);
    Q_INVOKABLE void glowFilterShow(bool) {}
    Q_INVOKABLE void updateOrientation(bool leftOrientation);
    Q_INVOKABLE void joinButtonClicked() { emit joinSeatButtonClick(this); }

    QString getCurrentState() const { return m_state; }
    bool leftOrientation() const { return m_left; }
    double gameTimingOffset(double seconds) const { return m_divisor == 0 ? seconds : seconds / m_divisor; }

    QString nickname() const { return m_nickname; }
    int nicknameSize() const { return m_nickname.size() >= 13 ? 12 : 15; }
    QString moneyText() const;
    QVariant avatarValue() const;
    std::optional<QString> storedAvatar() const { return m_avatar; }
    int avatarLoads() const { return m_avatarLoads; }

    bool showPanel() const { return m_state != QLatin1String("emptySeat"); }
    bool showPlayer() const { return isSeatedState(); }
    bool showMoney() const { return m_state == QLatin1String("sittingIn") || m_state == QLatin1String("sittingInWithTimer"); }
    bool showSittingOut() const { return m_state == QLatin1String("sittingOut"); }
    bool showTrough() const { return m_state == QLatin1String("sittingInWithTimer"); }
    bool showJoinButton() const { return m_state == QLatin1String("emptySeatWithJoinButton"); }

    QString badgeText() const { return m_badgeText; }
    QVariantMap badge() const;
    bool partVisible(Part p) const { return m_parts[p].visible; }
    double partAlpha(Part p) const { return m_parts[p].alpha; }
    bool barGreenVisible() const { return m_greenVisible; }
    bool barRedVisible() const { return m_redVisible; }
    double barWidth() const { return m_barWidth; }
    bool isTimerRunning() const { return m_timerId != 0; }
    double remainingSeconds() const { return m_remaining; }

    // Positions of the parts for the current orientation (design pixels inside the panel).
    QVariantMap layoutValues() const;

signals:
    void stateChanged();
    void setupChanged();
    void avatarChanged();
    void badgeChanged();
    void barChanged();
    void joinSeatButtonClick(felt::Seat* seat);

private:
    struct Fade {
        bool visible = false;
        double alpha = 0;
        bool running = false;
        double start = 0;
    };
    bool isSeatedState() const;
    void enterState(const QString& state);
    void applySetup();
    void tick();
    void ensureFrameHandler();
    void onFrame();

    bool m_built = false;
    bool m_waitingSetup = false;
    QString m_state = QStringLiteral("emptySeat");
    bool m_seated = false;
    bool m_joinAllowed = false;
    bool m_sittingIn = false;
    QString m_nickname;
    double m_money = 0;
    std::optional<QString> m_pendingAvatar;
    std::optional<QString> m_avatar;
    bool m_hasAvatar = false;
    int m_avatarLoads = 0;
    bool m_left = true;
    double m_divisor = 0;

    QString m_badgeText;
    std::array<Fade, PartCount> m_parts{};
    int m_frameHandler = 0;

    int m_timerId = 0;
    double m_remaining = 0;
    double m_total = 0;
    bool m_greenVisible = false;
    bool m_redVisible = false;
    double m_barWidth = BAR_FULL_WIDTH;
};

} // namespace felt
