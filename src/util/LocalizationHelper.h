#pragma once

#include "util/LangObject.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

namespace felt {

// One row of the language table.
struct LanguageRow {
    QString language;        // id, stored as the chosen language
    QString label;           // shown in the chooser
    QString fontFamily;      // the family the language is designed for
    bool isTextBlockTextRenderer = true;
    QString image;           // the picture of the name the chooser shows
    bool isRegularFontSizing = true;
    QString installedFontFamily; // the installed family that renders this language
};

// The language table, reading of the language resources and switching languages.
class LocalizationHelper {
public:
    LocalizationHelper() = delete;

    static inline const QString DEFAULT_LANGUAGE = QStringLiteral("English");

    // The table in chooser order.
    static const QList<LanguageRow>& LANGUAGES_ARRAY();

    // The theme's font operation: family, text-block renderer, regular sizing.
    // Set by the user interface; the core only carries the data.
    using FontOperation = std::function<void(const QString& family, bool isTextBlockTextRenderer,
                                             bool isRegularFontSizing)>;
    static void setFontOperation(FontOperation operation);

    // Loads English and the stored language (or English); call once at start-up
    // with the language the player saved.
    static void init(const std::optional<QString>& storedLanguage = std::nullopt);

    // The current language id; setting it switches languages and notifies views.
    static QString language();
    static void setLanguage(const QString& id);

    // The conventions numbers and dates follow in the language of that id;
    // English's for an id outside the table.
    static QLocale localeOf(const QString& id);
    // The table row of an id, or nullptr.
    static const LanguageRow* getLANGUAGE(const QString& id);
    // The whole text of the language's file; none for an id outside the table.
    static std::optional<QString> getText(const QString& id);
    // The resource path of an id in the table; empty for any other value.
    static QString resourcePath(const QString& id);

    // Parses a language file. skippedLines, when given, counts the lines dropped
    // that were neither empty nor comments.
    static LangDictionary parse(const QString& text, int* skippedLines = nullptr);
    // A language object of the id with its parsed file (dic none when there is no file).
    static LangObject loadLanguage(const QString& id);

    // Hands the row's font data to the font operation; an unknown id changes nothing.
    static void updateFont(const QString& id);
};

} // namespace felt
