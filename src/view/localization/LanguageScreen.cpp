#include "view/localization/LanguageScreen.h"

#include "constants/BriselConstants.h"
#include "customBootstrap/BackgroundCleanupManager.h"
#include "models/LocalPlayer.h"
#include "platform/AssetManager.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/AssetImageProvider.h"
#include "view/gps/GPSPermissionCheckScreen.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QFile>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace felt {

ScreenConfigPtr LanguageScreen::screenConfig(bool isReInitAppOnChange, bool backToSettings)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("LanguageScreenView"), getTag(), getGroupName(), false,
        [isReInitAppOnChange, backToSettings](QQuickItem* screen) {
            if (auto* s = qobject_cast<LanguageScreen*>(ScreenManager::logicOf(screen)))
                s->setup(isReInitAppOnChange, backToSettings);
        });
}

void LanguageScreen::setup(bool reInit, bool backToSettings)
{
    isReInitAppOnChange = reInit;
    m_backToSettings = backToSettings;
    m_languageAtOpening = LocalizationHelper::language();
    // Set up while the screen it opens over is still the one shown.
    if (ScreenManager* sm = ScreenManager::instance())
        m_openedOver = sm->currentTag();
}

LanguageScreen::LanguageScreen(QObject* parent)
    : ScreenLogic(parent)
{
}

// Each name is a picture of it in its own script (tools/make_language_pictures.cpp):
// drawn as text, the chooser's first frame opened and laid out a face for each
// script it lists. The asset manager's picture of the name wins when it has one;
// otherwise the drawn one for the screen's density (the next finer one where
// there is none), stored as drawn so that no decoder runs for it. Through the
// app's image provider: it reads a picture by its own format, where Qt Quick
// first loads every image plugin.
QString LanguageScreen::pictureOf(const QString& image, double devicePixelRatio)
{
    if (const AssetManager* assets = BriselConstants::assets(); assets && assets->isLoaded())
        if (const QString loaded = assets->textureFile(image); !loaded.isEmpty())
            return AssetImageProvider::urlFor(QStringLiteral("language/") + image, loaded).toString();
    constexpr int kFinest = 4;
    const int wanted = std::isfinite(devicePixelRatio) ? std::clamp(int(std::ceil(devicePixelRatio)), 1, kFinest) : 1;
    for (int scale = wanted; scale <= kFinest; ++scale) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        const QString path = QStringLiteral(":/qt/qml/Felt/view/assets/assets/languages/%1%2.rgba").arg(image, suffix);
        if (QFile::exists(path))
            return AssetImageProvider::urlFor(QStringLiteral("language/%1%2").arg(image, suffix), path).toString();
    }
    return {};
}

QVariantList LanguageScreen::languages() const
{
    QVariantList out;
    for (const LanguageRow& row : LocalizationHelper::LANGUAGES_ARRAY())
        out.append(QVariantMap{ { QStringLiteral("language"), row.language }, { QStringLiteral("label"), row.label },
            { QStringLiteral("image"), row.image } });
    return out;
}

QString LanguageScreen::picture(const QString& image, double devicePixelRatio) const
{
    return pictureOf(image, devicePixelRatio);
}

void LanguageScreen::initialize()
{
    const auto& rows = LocalizationHelper::LANGUAGES_ARRAY();
    const QString current = LocalizationHelper::language();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].language == current) {
            m_selected = i;
            break;
        }
    emit selectedIndexChanged();
}

void LanguageScreen::pick(int index)
{
    const auto& rows = LocalizationHelper::LANGUAGES_ARRAY();
    if (index < 0 || index >= rows.size() || index == m_selected)
        return;
    m_selected = index;
    emit selectedIndexChanged();
    isLangUpdated = rows[index].language != LocalizationHelper::language();
    LocalizationHelper::setLanguage(rows[index].language);
}

void LanguageScreen::ok()
{
    const auto& rows = LocalizationHelper::LANGUAGES_ARRAY();
    if (m_selected >= 0 && m_selected < rows.size())
        LocalPlayer::language_create(rows[m_selected].language);
    IS_SET = true;
    ScreenManager* sm = ScreenManager::instance();
    if (isReInitAppOnChange && isLangUpdated) {
        dispose();
        BackgroundCleanupManager::reinitialiseAfterLanguageChange();
        return;
    }
    dispose();
    sm->close(getTag(), getGroupName(), false);
    sm->open(GPSPermissionCheckScreen::screenConfig());
}

bool LanguageScreen::backPressed()
{
    ScreenManager* sm = ScreenManager::instance();
    if (!isReInitAppOnChange || !sm)
        return false;
    if (LocalizationHelper::language() != m_languageAtOpening)
        LocalizationHelper::setLanguage(m_languageAtOpening);
    ScreenConfigPtr under = sm->defaultScreenConfig();
    for (const ScreenConfigPtr& c : sm->screens())
        if (c->tag == m_openedOver)
            under = c;
    const bool backToSettings = m_backToSettings;
    sm->close(getTag(), getGroupName(), false);
    sm->open(under);
    if (backToSettings)
        PopupManager::instance()->pop(QStringLiteral("SettingsDialogView"), {}, true, true);
    return true;
}

} // namespace felt
