/*
 * Walks the language table at creation: it probes installed font families with sample texts, then
 * switches the application through each language to collect its label, and finally restores the
 * language it started with. Sample texts are loaded separately through textIn(), so the survey
 * needs no language switch. Afterwards picker_changeHandler() changes the language by table index,
 * and languageChanged() refreshes the text bound in QML.
 */
#include "view/_TEST/DebugLocalization.h"

#include "Loc.h"
#include "util/LocalizationHelper.h"
#include "view/_TEST/DebugScreen.h"
#include "view/lobby/LobbyScreen.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QFontDatabase>
#include <QRawFont>

namespace felt {

namespace {

// Whether a font family has a glyph for every character of a text.
bool hasGlyphs(const QString& family, const QString& text)
{
    QFont font(family);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return false;
    for (const QChar c : text)
        if (!c.isSpace() && !raw.supportsCharacter(c))
            return false;
    // Empty or all-space text gets here too, so with a valid font it counts as covered.
    return true;
}

QString textIn(const QString& language, const QString& key)
{
    // Loads the dictionary on its own and leaves the application's current language alone; a
    // language without a dictionary yields an empty string.
    const LangObject lang = LocalizationHelper::loadLanguage(language);
    return lang.dic ? lang.dic->value(key) : QString();
}

} // namespace

DebugLocalization::DebugLocalization(QObject* parent)
    : DevScreenLogic(parent)
{
    setScreenTag(QStringLiteral("DebugLocalization"));
}

ScreenConfigPtr DebugLocalization::screenConfig()
{
    return DevScreenLogic::config(QStringLiteral("DebugLocalization"), ScreenConfigGroupNames::TESTING, false);
}

QStringList DebugLocalization::languages() const
{
    QStringList out;
    for (const auto& row : LocalizationHelper::LANGUAGES_ARRAY())
        out << row.language;
    return out;
}

QString DebugLocalization::language() { return LocalizationHelper::language(); }

void DebugLocalization::initialize()
{
    m_initVariable = Loc(QStringLiteral("Cancel"));
}

void DebugLocalization::languageChanged()
{
    DevScreenLogic::languageChanged();
    m_initVariable = Loc(QStringLiteral("Cancel"));
    // Also the notify signal of the language property, so a binding on the language id refreshes
    // with the text.
    emit initVariableChanged();
}

void DebugLocalization::creationComplete()
{
    DevScreenLogic::creationComplete();
    // Must be read before the loop below, which changes the current language on each pass.
    const QString found = LocalizationHelper::language();

    // The survey's answers are neither shown nor kept; only its reach is counted.
    QStringList samples = { textIn(QStringLiteral("Ukrainian"), QStringLiteral("dealerChatMessage_startHand")),
        textIn(QStringLiteral("Hindi"), QStringLiteral("dealerChatMessage_handForHandNextHand")),
        textIn(QStringLiteral("Arabic"), QStringLiteral("dealerChatMessage_handForHandNextHand")) };
    // Drops one trailing full stop from the Arabic sample, so that mark alone cannot decide the
    // glyph check; the test keeps chop() from cutting a letter when there is no stop.
    if (samples[2].endsWith(QLatin1Char('.')))
        samples[2].chop(1);
    m_fontsSurveyed = 0;
    for (const QString& family : QFontDatabase::families()) {
        for (const QString& s : std::as_const(samples))
            (void)hasGlyphs(family, s);
        ++m_fontsSurveyed;
    }

    // Qt Quick has no application-wide default text renderer to replace; the
    // theme's font switch at each language below serves every label.
    m_labels.clear();
    for (const auto& row : LocalizationHelper::LANGUAGES_ARRAY()) {
        // The switch has to come before Loc(), which looks the key up in the language then
        // current.
        LocalizationHelper::setLanguage(row.language);
        m_labels << row.language + QStringLiteral(": ") + Loc(QStringLiteral("Cancel"));
    }
    // Leave the application as it was found.
    LocalizationHelper::setLanguage(found);
    // Sent once, after both results are complete, since fontsSurveyed shares this signal with
    // cancelLabels.
    emit cancelLabelsChanged();
}

void DebugLocalization::picker_changeHandler(int index)
{
    const auto& rows = LocalizationHelper::LANGUAGES_ARRAY();
    // The index follows the order of languages(), which is built from the same table. A picker
    // with no selection (-1) or an index equal to the row count changes nothing.
    if (index >= 0 && index < rows.size())
        LocalizationHelper::setLanguage(rows[index].language);
}

void DebugLocalization::debugScreenButton_triggeredHandler() { DebugScreen::open(); }

void DebugLocalization::onBackButton()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyScreen::screenConfig());
}

} // namespace felt
