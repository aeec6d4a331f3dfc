#include "view/localization/LanguageScreen.h"

#include "customBootstrap/BackgroundCleanupManager.h"
#include "models/LocalPlayer.h"
#include "util/LocalizationHelper.h"
#include "view/gps/GPSPermissionCheckScreen.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QVariantMap>

namespace felt {

LanguageScreen::LanguageScreen(QObject* parent)
    : ScreenLogic(parent)
{
}

ScreenConfigPtr LanguageScreen::screenConfig(bool isReInitAppOnChange)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("LanguageScreenView"), getTag(), getGroupName(), false,
        [isReInitAppOnChange](QQuickItem* screen) {
            if (auto* s = qobject_cast<LanguageScreen*>(ScreenManager::logicOf(screen)))
                s->setup(isReInitAppOnChange);
        });
}

QVariantList LanguageScreen::languages() const
{
    QVariantList out;
    for (const LanguageRow& row : LocalizationHelper::LANGUAGES_ARRAY())
        out.append(QVariantMap{ { QStringLiteral("language"), row.language }, { QStringLiteral("label"), row.label },
            { QStringLiteral("image"), row.image }, { QStringLiteral("fontFamily"), row.installedFontFamily } });
    return out;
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

} // namespace felt
