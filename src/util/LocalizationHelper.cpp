/*
 * Turns a language id into a parsed dictionary, a font choice and a locale, and puts a language in
 * force. An id is checked against the fixed table, its resource file is read as UTF-8, and parse
 * splits that into keys and values. init and setLanguage both end in the same order: the current
 * id is stored, the font operation runs, and LocData takes the current language with English as
 * fallback and notifies the views. init leaves English in LocData, where later calls to
 * setLanguage find it.
 */
#include "util/LocalizationHelper.h"

#include "util/LocData.h"

#include <QFile>
#include <QHash>
#include <QStringTokenizer>

namespace felt {

namespace {

LocalizationHelper::FontOperation& fontOperation()
{
    // Empty until setFontOperation is called; updateFont checks for that before calling it.
    static LocalizationHelper::FontOperation op;
    return op;
}

QString& currentId()
{
    // Kept apart from the language object in LocData, so whatever switches languages must update
    // both. LocData::reset leaves this one as it was.
    static QString id;
    return id;
}

// Every leading and trailing character of code 32 or below goes.
QStringView trimControl(QStringView s)
{
    // The result is a view into the caller's text, so it must not outlive it. A carriage return
    // (13) goes, while a no-break space (160) stays. In a blank line b reaches e, and the second
    // loop has nothing left to do.
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

} // namespace

const QList<LanguageRow>& LocalizationHelper::LANGUAGES_ARRAY()
{
    // installedFontFamily: the packaged family that renders the script.
    static const QList<LanguageRow> rows{
        {"English", "English", "Roboto", true, "english", true, "Noto Sans"},
        {"Arabic", QStringLiteral("العربية"), "Scheherazade", true, "arabic", true, "Noto Naskh Arabic"},
        {"BahasaIndonesia", "Bahasa Indonesia", "Roboto", true, "indonesian", true, "Noto Sans"},
        {"Chinese", QStringLiteral("中文"), "Noto Sans Chinese", false, "chinese", true, "Noto Sans CJK SC"},
        {"French", QStringLiteral("Français"), "Roboto", true, "french", true, "Noto Sans"},
        {"German", "Deutsch", "Roboto", true, "german", true, "Noto Sans"},
        {"Hindi", QStringLiteral("हिंदी"), "Hindi", false, "hindi", true, "Noto Sans Devanagari"},
        {"Italian", "Italiano", "Roboto", true, "italian", true, "Noto Sans"},
        {"Portuguese", QStringLiteral("Português"), "Roboto", true, "portuguese", true, "Noto Sans"},
        {"Russian", QStringLiteral("Русский"), "Roboto", true, "russian", true, "Noto Sans"},
        {"Spanish", QStringLiteral("Español"), "Roboto", true, "spanish", true, "Noto Sans"},
        {"Tagalog", "Tagalog", "Roboto", true, "tagalog", true, "Noto Sans"},
        {"Thai", QStringLiteral("ภาษาไทย"), "Prompt", false, "thai", true, "Noto Sans Thai"},
        {"Ukrainian", QStringLiteral("Українська"), "Roboto", true, "ukrainian", true, "Noto Sans"},
        {"Vietnamese", QStringLiteral("Tiếng Việt"), "Roboto", true, "vietnamese", true, "Noto Sans"},
    };
    // The list is built once and never changed, so the row pointers getLANGUAGE hands out stay
    // valid while the program runs.
    return rows;
}

QLocale LocalizationHelper::localeOf(const QString& id)
{
    // Arabic as written with Latin digits, as the rest of the client shows them.
    static const QHash<QString, QLocale> locales{
        {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"Arabic", QLocale(QLocale::Arabic, QLocale::Libya)},
        {"BahasaIndonesia", QLocale(QLocale::Indonesian, QLocale::Indonesia)},
        {"Chinese", QLocale(QLocale::Chinese, QLocale::China)},
        {"French", QLocale(QLocale::French, QLocale::France)},
        {"German", QLocale(QLocale::German, QLocale::Germany)},
        {"Hindi", QLocale(QLocale::Hindi, QLocale::India)},
        {"Italian", QLocale(QLocale::Italian, QLocale::Italy)},
        {"Portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil)},
        {"Russian", QLocale(QLocale::Russian, QLocale::Russia)},
        {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain)},
        {"Tagalog", QLocale(QLocale::Filipino, QLocale::Philippines)},
        {"Thai", QLocale(QLocale::Thai, QLocale::Thailand)},
        {"Ukrainian", QLocale(QLocale::Ukrainian, QLocale::Ukraine)},
        {"Vietnamese", QLocale(QLocale::Vietnamese, QLocale::Vietnam)},
    };
    return locales.value(id, QLocale(QLocale::English, QLocale::UnitedStates));
}

void LocalizationHelper::setFontOperation(FontOperation operation)
{
    fontOperation() = std::move(operation);
}

const LanguageRow* LocalizationHelper::getLANGUAGE(const QString& id)
{
    // The match is exact and case-sensitive: "english" finds no row, though it is the image name
    // of one.
    for (const LanguageRow& row : LANGUAGES_ARRAY()) {
        if (row.language == id)
            return &row;
    }
    return nullptr;
}

QString LocalizationHelper::resourcePath(const QString& id)
{
    // Only the table's ids form a path: a stored value never names a file.
    if (!getLANGUAGE(id))
        return {};
    return QStringLiteral(":/assetsNotInAssetManager/languages/") + id + QStringLiteral("-UTF-8.txt");
}

std::optional<QString> LocalizationHelper::getText(const QString& id)
{
    const QString path = resourcePath(id);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

LangDictionary LocalizationHelper::parse(const QString& text, int* skippedLines)
{
    LangDictionary dic;
    int skipped = 0;
    QStringView all(text);
    // The byte order mark is above code 32, so trimControl would leave it in front of the first
    // key, or hide the ## of a first comment line.
    if (all.startsWith(QChar(0xFEFF)))
        all = all.mid(1);
    // The files run about 45 characters a line: sized once rather than grown
    // through rehashes (counting the lines first costs more than those).
    dic.reserve(all.size() / 32);
    for (QStringView raw : QStringTokenizer(all, u'\n')) {
        const QStringView line = trimControl(raw);
        if (line.isEmpty() || line.startsWith(u"##"))
            continue;
        // Only the first colon separates: "Time: 10:30" gives the key "Time" and the value
        // "10:30". A key therefore can't contain a colon, but a value can.
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) {
            ++skipped;
            continue;
        }
        const QStringView key = trimControl(line.left(colon));
        const QStringView value = trimControl(line.mid(colon + 1));
        // An entry without a value is left out rather than stored empty, so a lookup finds the key
        // missing.
        if (key.isEmpty() || value.isEmpty()) {
            ++skipped;
            continue;
        }
        // A key that appears twice keeps the value of its later line, and the earlier one is not
        // counted as skipped.
        dic.insert(key.toString(), value.toString());
    }
    if (skippedLines)
        *skippedLines = skipped;
    return dic;
}

LangObject LocalizationHelper::loadLanguage(const QString& id)
{
    LangObject lang;
    lang.language = id;
    // The id is stored even when no text was found. A file that opens but holds no entries still
    // gives a dictionary, an empty one, so dic tells a missing file from an empty one.
    if (const std::optional<QString> text = getText(id))
        lang.dic = parse(*text);
    return lang;
}

void LocalizationHelper::updateFont(const QString& id)
{
    const LanguageRow* row = getLANGUAGE(id);
    // Without a row or a font operation the font in force stays.
    if (!row || !fontOperation())
        return;
    fontOperation()(row->installedFontFamily, row->isTextBlockTextRenderer, row->isRegularFontSizing);
}

void LocalizationHelper::init(const std::optional<QString>& storedLanguage)
{
    const LangObject english = loadLanguage(DEFAULT_LANGUAGE);
    // With no stored language, or with English stored, the copy just parsed serves as both current
    // and fallback, and the file is read once.
    LangObject current = english;
    if (storedLanguage && *storedLanguage != english.language)
        current = loadLanguage(*storedLanguage);
    currentId() = current.language;
    updateFont(current.language);
    LocData::setLanguage(current, english);
}

QString LocalizationHelper::language()
{
    return currentId();
}

void LocalizationHelper::setLanguage(const QString& id)
{
    // English doesn't change while the app runs: the copy in force serves, so a
    // pick in the chooser reads one file, not two.
    const LangObject& kept = LocData::fallback();
    // Before init the fallback's id is empty, so English is loaded here. The result is a copy,
    // because kept refers to LocData's own state, which the last call of this method overwrites.
    const LangObject english = kept.language == DEFAULT_LANGUAGE && kept.dic ? kept : loadLanguage(DEFAULT_LANGUAGE);
    LangObject current = id == DEFAULT_LANGUAGE ? english : loadLanguage(id);
    // An unknown id or a file that can't be opened leaves dic unset. English then replaces the
    // whole object, id included, so language() reports "English" and not the id asked for.
    if (!current.dic)
        current = english;
    currentId() = current.language;
    updateFont(current.language);
    // Comes last because it notifies the views at once: a view that asks for language() or lays
    // out its text in languageChanged() must already meet the new id and font.
    LocData::setLanguage(current, english);
}

} // namespace felt
