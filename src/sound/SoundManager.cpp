/*
 * Ties game effects to sound files and volumes and plays them through an output object handed in
 * at construction. The constructor looks up the file addresses once and keeps them per effect;
 * handing them to the output for preparation waits for the first audible play or an earlier
 * prepare call, and happens once per manager. One shared manager is built on first request unless
 * another was installed before. A play request is dropped quietly when sound is off, the file is
 * missing or there is no output.
 */
#include "sound/SoundManager.h"

#include "constants/BriselConstants.h"
#include "models/LocalPlayer.h"
#include "sound/SoundOutput.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>

namespace felt {

namespace {

// The single owner of the shared manager. Creating, installing, resetting and the clean-up at quit
// all go through this slot, so they act on the same object.
std::unique_ptr<SoundManager>& instanceSlot()
{
    static std::unique_ptr<SoundManager> instance;
    return instance;
}

struct EffectSpec {
    SoundManager::Effect effect;
    const char* asset;
};

// Bet and raise share one asset, so do the plus and minus clicks; a dealt
// card sounds like the board cards.
constexpr EffectSpec kEffects[] = {
    {SoundManager::Effect::YourTurn, "your_turn2"},
    {SoundManager::Effect::WakeUp, "wake_up"},
    {SoundManager::Effect::Shuffle, "shuffle_deck"},
    {SoundManager::Effect::DealCCs, "flop_dealing"},
    {SoundManager::Effect::DealCard, "flop_dealing"},
    {SoundManager::Effect::Check, "checking"},
    {SoundManager::Effect::Bet, "chips_betting"},
    {SoundManager::Effect::Raise, "chips_betting"},
    {SoundManager::Effect::Fold, "folding"},
    {SoundManager::Effect::Swipe, "swipe"},
    {SoundManager::Effect::Plus, "click_sound"},
    {SoundManager::Effect::Minus, "click_sound"},
    {SoundManager::Effect::WinPot, "win-pot-short"},
    {SoundManager::Effect::Chimes, "chimes"},
    {SoundManager::Effect::Blinds60SecondWarning, "sms_alert"},
    {SoundManager::Effect::MatchDeal, "multimedia_button_click_001"},
    {SoundManager::Effect::LineDeal, "multimedia_button_click_004"},
    {SoundManager::Effect::SlotLottoWin, "slotLottoWin"},
};

double volumeValue(SoundManager::Effect e)
{
    using E = SoundManager::Effect;
    switch (e) {
    case E::YourTurn: return SoundManager::yourTurnTransformVolume;
    case E::WakeUp: return SoundManager::wakeUpSoundTransformVolume;
    case E::Shuffle: return SoundManager::shuffleSoundTransformVolume;
    case E::DealCCs:
    case E::DealCard: return SoundManager::flopSoundTransformVolume;
    case E::Check: return SoundManager::checkingSoundTransformVolume;
    case E::Bet: return SoundManager::bettingSoundTransformVolume;
    case E::Raise: return SoundManager::raisingSoundTransformVolume;
    case E::Fold: return SoundManager::foldingSoundTransformVolume;
    case E::Swipe: return SoundManager::swipeSoundTransformVolume;
    case E::Plus: return SoundManager::plusClickedTransformVolume;
    case E::Minus: return SoundManager::minusClickedTransformVolume;
    case E::WinPot: return SoundManager::winPotTransformVolume;
    case E::Chimes: return SoundManager::chimesTransformVolume; // overrides chimesSoundTransformVolume
    case E::Blinds60SecondWarning: return SoundManager::smsAlertTransformVolume;
    case E::MatchDeal: return SoundManager::matchDealTransformVolume;
    case E::LineDeal: return SoundManager::lineDealTransformVolume;
    case E::SlotLottoWin: return SoundManager::slotLottoWinTransformVolume;
    }
    // Reached only by a value outside the listed effects, which is then silent.
    return 0;
}

// The sounds shipped in the module's resources, by file name without extension.
QUrl bundledSound(const QString& name)
{
    // The resource tree is walked once, on the first call; later calls only look up the result.
    static const QHash<QString, QUrl> sounds = [] {
        QHash<QString, QUrl> found;
        QDirIterator it(QStringLiteral(":/qt/qml/Felt/view/assets"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // The path starts with ":/", so adding "qrc" gives a "qrc:/" address. The key drops
            // only the last extension, and of two files with the same name in different folders,
            // the one visited later wins.
            if (info.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0)
                found.insert(info.completeBaseName(), QUrl(QStringLiteral("qrc") + info.filePath()));
        }
        return found;
    }();
    return sounds.value(name);
}

} // namespace

SoundManager::SoundManager(std::shared_ptr<SoundOutput> output, SoundLookup lookup)
    : m_output(std::move(output))
{
    // Sounds are stored by the effect's number, which play, volume and source use as the index
    // later. An effect without a row in the table would keep an empty entry.
    for (const EffectSpec& spec : kEffects) {
        Sound& s = m_sounds[size_t(spec.effect)];
        s.name = QString::fromLatin1(spec.asset);
        s.source = lookup ? lookup(s.name) : QUrl();
        // Audio takes volumes from silent (0) to full (1); louder values play at full.
        s.volume = std::clamp(volumeValue(spec.effect), 0.0, 1.0);
        // A missing file is only logged; the empty address makes play skip this effect.
        if (s.source.isEmpty())
            qDebug() << "SoundManager: no sound named" << s.name;
    }
}

void SoundManager::prepareSounds()
{
    if (m_prepared || !m_output)
        return;
    // Set before the loop, so play can call this each time at little cost. Without an output the
    // flag stays false.
    m_prepared = true;
    // Effects that share an asset, such as bet and raise, pass the same name and address to the
    // output more than once.
    for (const Sound& s : m_sounds)
        if (!s.source.isEmpty())
            m_output->prepare(s.name, s.source);
}

void SoundManager::prepareSoundsIfOn()
{
    // With sound off, this call neither creates the manager nor loads anything.
    if (isPlaySound)
        getInstance()->prepareSounds();
}

SoundManager::~SoundManager() = default;

SoundManager* SoundManager::getInstance()
{
    auto& slot = instanceSlot();
    if (!slot) {
        // The lookup runs inside the constructor and is not kept, so theme assets loaded after
        // this moment do not change the addresses of a manager already built.
        slot = std::make_unique<SoundManager>(std::make_shared<DeviceSoundOutput>(), [](const QString& name) {
            // The theme's loaded assets first; the module's own files when none are loaded.
            if (const AssetManager* assets = BriselConstants::assets()) {
                const QUrl url = assets->getSound(name);
                if (!url.isEmpty())
                    return url;
            }
            return bundledSound(name);
        });
        // The audio objects must go while the application still exists, not
        // at process exit after it: that frees them into a torn-down backend.
        static const bool dropOnQuit = [] {
            qAddPostRoutine([] { instanceSlot().reset(); });
            return true;
        }();
        Q_UNUSED(dropOnQuit);
    }
    return slot.get();
}

SoundManager* SoundManager::create(QQmlEngine*, QJSEngine*)
{
    SoundManager* m = getInstance();
    // The slot owns the manager. Without this mark the QML engine could take ownership and delete
    // it as well.
    QJSEngine::setObjectOwnership(m, QJSEngine::CppOwnership);
    return m;
}

SoundManager* SoundManager::installInstance(std::shared_ptr<SoundOutput> output, SoundLookup lookup)
{
    // Any earlier manager is destroyed here, so pointers obtained before this call must not be
    // used again.
    instanceSlot() = std::make_unique<SoundManager>(std::move(output), std::move(lookup));
    return instanceSlot().get();
}

void SoundManager::resetInstance()
{
    // Pointers handed out earlier become invalid; the next request builds a new manager with the
    // device output.
    instanceSlot().reset();
}

void SoundManager::applyPlayerSetting()
{
    // Changes only the flag, which play reads on each call; it loads nothing and does not stop a
    // sound already playing.
    isPlaySound = LocalPlayer::sound;
}

void SoundManager::play(Effect effect)
{
    const int i = int(effect);
    if (!isPlaySound || i < 0 || i >= EFFECT_COUNT || !m_output)
        return;
    const Sound& s = m_sounds[size_t(i)];
    if (s.source.isEmpty())
        return;
    // Covers the case where nobody prepared the sounds earlier; afterwards it returns at once.
    prepareSounds();
    m_output->play(s.name, s.source, s.volume);
}

// True for dealing, shuffling and player actions, which belong to one table. The rest, such as the
// turn alert or the blinds warning, play whether or not that table is on display.
bool SoundManager::needsTableOnDisplay(Effect effect)
{
    switch (effect) {
    case Effect::DealCard:
    case Effect::DealCCs:
    case Effect::Check:
    case Effect::Bet:
    case Effect::Raise:
    case Effect::Fold:
    case Effect::Shuffle:
        return true;
    default:
        return false;
    }
}

void SoundManager::playAtTable(Effect effect, bool tableOnDisplay)
{
    if (needsTableOnDisplay(effect) && !tableOnDisplay)
        return;
    play(effect);
}

QString SoundManager::assetName(Effect effect)
{
    // Reads the fixed table and not the stored sounds, so the name is given even when no file was
    // found for it.
    for (const EffectSpec& spec : kEffects) {
        if (spec.effect == effect)
            return QString::fromLatin1(spec.asset);
    }
    return {};
}

double SoundManager::volume(Effect effect) const
{
    const int i = int(effect);
    // This is the volume after clamping, so it can be lower than the constant it came from.
    return i >= 0 && i < EFFECT_COUNT ? m_sounds[size_t(i)].volume : 0.0;
}

QUrl SoundManager::source(Effect effect) const
{
    const int i = int(effect);
    return i >= 0 && i < EFFECT_COUNT ? m_sounds[size_t(i)].source : QUrl();
}

} // namespace felt
