#include "view/localization/LanguageScreen.h"

#include "customBootstrap/BackgroundCleanupManager.h"
#include "models/LocalPlayer.h"
#include "util/LocalizationHelper.h"
#include "view/gps/GPSPermissionCheckScreen.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QFontDatabase>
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

namespace {

    // The Chinese name is drawn from a cut-out of its face holding just its glyphs
    // (tools/make_language_name_fonts.py): the whole CJK collection is 20 MB, and
    // a process that opened it for one row kept about 3 MB of it and its caches
    // long after the chooser had gone.
    QString languageNameFamily(const LanguageRow& row)
    {
        static const QString cutOut = [] {
            const QString dir = QStringLiteral(":/qt/qml/Felt/view/assets/assets/fonts/");
            const int id = QFontDatabase::addApplicationFont(dir + QStringLiteral("LanguageNamesCJK-Regular.otf"));
            QFontDatabase::addApplicationFont(dir + QStringLiteral("LanguageNamesCJK-Bold.otf"));
            return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
        }();
        if (row.installedFontFamily == QLatin1String("Noto Sans CJK SC") && !cutOut.isEmpty())
            return cutOut;
        return row.installedFontFamily;
    }

} // namespace

QVariantList LanguageScreen::languages() const
{
    QVariantList out;
    for (const LanguageRow& row : LocalizationHelper::LANGUAGES_ARRAY())
        out.append(QVariantMap{ { QStringLiteral("language"), row.language }, { QStringLiteral("label"), row.label },
            { QStringLiteral("image"), row.image }, { QStringLiteral("fontFamily"), languageNameFamily(row) } });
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
