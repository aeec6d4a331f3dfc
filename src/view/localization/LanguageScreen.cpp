#include "view/localization/LanguageScreen.h"

#include "customBootstrap/BackgroundCleanupManager.h"
#include "models/LocalPlayer.h"
#include "util/LocalizationHelper.h"
#include "view/gps/GPSPermissionCheckScreen.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QFontDatabase>
#include <QVariantMap>

#include <utility>

namespace felt {

ScreenConfigPtr LanguageScreen::screenConfig(bool isReInitAppOnChange)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("LanguageScreenView"), getTag(), getGroupName(), false,
        [isReInitAppOnChange](QQuickItem* screen) {
            if (auto* s = qobject_cast<LanguageScreen*>(ScreenManager::logicOf(screen)))
                s->setup(isReInitAppOnChange);
        });
}

namespace {

    bool isCjkCollection(const LanguageRow& row) { return row.installedFontFamily == QLatin1String("Noto Sans CJK SC"); }

    // The chooser's own font while it is registered, and how many choosers exist.
    struct LanguageNameFont {
        int id = -1;
        QString family;
        int choosers = 0;
    };

    LanguageNameFont& languageNameFont()
    {
        static LanguageNameFont font;
        return font;
    }

} // namespace

// The Chinese name is drawn from a cut-out of its face holding just its glyphs
// (tools/make_language_name_fonts.py): the whole CJK collection is 20 MB, and a
// process that opened it for one row kept about 3 MB of it and its caches long
// after the chooser had gone. The cut-out is the chooser's alone: it goes with
// the chooser, and so do the faces its rows opened (the font caches are dropped
// then). Every registration makes the texts lay themselves out again, so at
// start it is made before the first text exists.
void LanguageScreen::addLanguageNameFonts()
{
    LanguageNameFont& font = languageNameFont();
    if (font.id >= 0)
        return;
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/Felt/view/assets/assets/fonts/LanguageNamesCJK.ttc"));
    if (id < 0)
        return;
    font.id = id;
    font.family = QFontDatabase::applicationFontFamilies(id).value(0);
}

void LanguageScreen::removeLanguageNameFonts()
{
    LanguageNameFont& font = languageNameFont();
    if (font.id < 0)
        return;
    QFontDatabase::removeApplicationFont(std::exchange(font.id, -1));
    font.family.clear();
}

LanguageScreen::LanguageScreen(QObject* parent)
    : ScreenLogic(parent)
{
    ++languageNameFont().choosers;
    addLanguageNameFonts();
}

LanguageScreen::~LanguageScreen()
{
    // A chooser made while another is still going keeps the font.
    if (--languageNameFont().choosers == 0)
        removeLanguageNameFonts();
}

QVariantList LanguageScreen::languages() const
{
    QVariantList out;
    for (const LanguageRow& row : LocalizationHelper::LANGUAGES_ARRAY())
        out.append(QVariantMap{ { QStringLiteral("language"), row.language }, { QStringLiteral("label"), row.label },
            { QStringLiteral("image"), row.image }, { QStringLiteral("fontFamily"),
                isCjkCollection(row) && !languageNameFont().family.isEmpty() ? languageNameFont().family
                                                                             : row.installedFontFamily } });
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
