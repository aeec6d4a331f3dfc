#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace felt {

class SoundOutput;

// The client's short sound effects: one play function per effect, each at a
// volume fixed when the manager is made, all silenced by isPlaySound.
class SoundManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum class Effect {
        YourTurn,
        WakeUp,
        Shuffle,
        DealCCs,
        DealCard,
        Check,
        Bet,
        Raise,
        Fold,
        Swipe,
        Plus,
        Minus,
        WinPot,
        Chimes,
        Blinds60SecondWarning,
        MatchDeal,
        LineDeal,
        SlotLottoWin,
    };
    Q_ENUM(Effect)
    static constexpr int EFFECT_COUNT = int(Effect::SlotLottoWin) + 1;

    // Finds a sound file by its asset name; an empty URL when there is none.
    using SoundLookup = std::function<QUrl(const QString& name)>;

    // false silences every effect. Follows the player's sound setting.
    static inline bool isPlaySound = true;
    // Copies the player's sound setting into isPlaySound (on SETTINGS_LOADED).
    static void applyPlayerSetting();

    // The volume values, read once when the manager is made.
    static inline double yourTurnTransformVolume = 0.25;
    static inline double wakeUpSoundTransformVolume = 0.3;
    static inline double shuffleSoundTransformVolume = 0.3;
    static inline double flopSoundTransformVolume = 0.5;
    static inline double checkingSoundTransformVolume = 0.5;
    static inline double bettingSoundTransformVolume = 1;
    static inline double raisingSoundTransformVolume = 1.3;
    static inline double foldingSoundTransformVolume = 1.2;
    static inline double swipeSoundTransformVolume = 0.5;
    static inline double plusClickedTransformVolume = 0.7;
    static inline double minusClickedTransformVolume = 0.5;
    static inline double winPotTransformVolume = 0.5;
    static inline double chimesSoundTransformVolume = 0.5;
    static inline double chimesTransformVolume = 0.5;
    static inline double smsAlertTransformVolume = 0.5;
    static inline double matchDealTransformVolume = 1;
    static inline double lineDealTransformVolume = 1;
    static inline double slotLottoWinTransformVolume = 0.4;

    // The one manager, made on first use over the device's audio and the theme's assets.
    static SoundManager* getInstance();
    static SoundManager* create(QQmlEngine*, QJSEngine*);
    // Replaces the one manager (tests play through a recording output).
    static SoundManager* installInstance(std::shared_ptr<SoundOutput> output, SoundLookup lookup);
    static void resetInstance();

    SoundManager(std::shared_ptr<SoundOutput> output, SoundLookup lookup);
    ~SoundManager() override;

    Q_INVOKABLE void play_YourTurn() { play(Effect::YourTurn); }
    Q_INVOKABLE void play_WakeUp() { play(Effect::WakeUp); }
    Q_INVOKABLE void play_Shuffle() { play(Effect::Shuffle); }
    Q_INVOKABLE void play_DealCCs() { play(Effect::DealCCs); }
    Q_INVOKABLE void play_DealCard() { play(Effect::DealCard); }
    Q_INVOKABLE void play_Check() { play(Effect::Check); }
    Q_INVOKABLE void play_Bet() { play(Effect::Bet); }
    Q_INVOKABLE void play_Raise() { play(Effect::Raise); }
    Q_INVOKABLE void play_Fold() { play(Effect::Fold); }
    Q_INVOKABLE void play_Swipe() { play(Effect::Swipe); }
    Q_INVOKABLE void play_Plus() { play(Effect::Plus); }
    Q_INVOKABLE void play_Minus() { play(Effect::Minus); }
    Q_INVOKABLE void play_WinPot() { play(Effect::WinPot); }
    Q_INVOKABLE void play_Chimes() { play(Effect::Chimes); }
    Q_INVOKABLE void play_Blinds60SecondWarning() { play(Effect::Blinds60SecondWarning); }
    Q_INVOKABLE void play_MatchDeal() { play(Effect::MatchDeal); }
    Q_INVOKABLE void play_LineDeal() { play(Effect::LineDeal); }
    Q_INVOKABLE void play_SlotLottoWin() { play(Effect::SlotLottoWin); }

    Q_INVOKABLE void play(Effect effect);
    // Loads every found sound into the output, once. The screens that play
    // sounds call it when they open (and the first playback does): made at
    // start-up, the audio would hold its backend from the first screen on.
    void prepareSounds();
    // The same on the one manager when sound is on: what those screens call.
    static void prepareSoundsIfOn();

    // A table screen's effect: the dealing, move, fold and shuffle sounds are
    // heard only from the table on display; the hero's turn, the wake-up and
    // the blinds warning are heard from any table. The fast-fold screen passes
    // true, as it plays everything.
    Q_INVOKABLE void playAtTable(Effect effect, bool tableOnDisplay);
    static bool needsTableOnDisplay(Effect effect);

    // The asset an effect plays and the volume it plays at (clamped to what audio takes).
    static QString assetName(Effect effect);
    double volume(Effect effect) const;
    QUrl source(Effect effect) const;

private:
    struct Sound {
        QString name;
        QUrl source;
        double volume = 0;
    };
    std::shared_ptr<SoundOutput> m_output;
    std::array<Sound, EFFECT_COUNT> m_sounds;
    bool m_prepared = false;
};

} // namespace felt
