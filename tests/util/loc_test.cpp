/*
 * Checks how a shown text is found and how a language switch spreads. LocalizationHelper::parse
 * turns "key: text" lines into a dictionary, LocData holds the shown dictionary beside the English
 * fallback, and Loc, LocArg and LocCount read their texts through that pair. Some tests hand small
 * dictionaries straight to LocData::setLanguage; others load the real language files through
 * LocalizationHelper. Both kinds of switch notify the registered listeners. This state outlives a
 * single test, so the LocTest fixture resets it before and after; the tests of the parser, the
 * language table and the files work without the fixture.
 */
#include "Loc.h"
#include "models/LocalPlayer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"
#include "util/LocData.h"
#include "util/LocalizationHelper.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace felt;

namespace {

// The result holds a dictionary even when dic is empty, unlike the std::nullopt that stands below
// for a language without one.
LangObject lang(const QString& id, LangDictionary dic)
{
    return LangObject{id, std::move(dic)};
}

// GoogleTest builds a new fixture for each test, so the stores start afresh and a language stored
// by one test does not reach the next.
class LocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalPlayer::reset();
        // LocalPlayer is handed the addresses of the fixture's own members, so it must not use
        // them once the fixture is destroyed.
        LocalPlayer::setStorage(&plain, &secrets);
        LocData::reset();
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the resets still find both stores
        // alive.
        LocData::reset();
        LocalPlayer::reset();
        // An empty function takes the place of a test's lambda, which may capture locals that
        // ended with the test body.
        LocalizationHelper::setFontOperation({});
    }
    MemoryKeyValueStore plain;
    MemorySecretStore secrets;
};

// Each row is parsed as a whole file of one line. The first colon splits key from text, so "key:
// a: b" gives "a: b", and a line with an empty key or an empty text adds nothing. Both sides also
// lose control characters such as \x01, which QString::trimmed would keep.
TEST(LanguageFileFormat, Lines)
{
    struct Case {
        const char* line;
        const char* key; // nullptr: the line adds nothing
        const char* text;
    };
    const Case cases[] = {
        {"key: a: b", "key", "a: b"},
        {"  ## key: comment", nullptr, nullptr},
        {"## key: comment", nullptr, nullptr},
        {": text", nullptr, nullptr},
        {"key:", nullptr, nullptr},
        {"key:   \t", nullptr, nullptr},
        {"no colon here", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"\tkey\t:\ttext\r", "key", "text"},
        {"k:v", "k", "v"},
        {"x\x01: y\x1f", "x", "y"},
        {"k: *x1* wins", "k", "*x1* wins"},
    };
    for (const auto& c : cases) {
        const LangDictionary dic = LocalizationHelper::parse(QString::fromUtf8(c.line));
        if (!c.key) {
            EXPECT_TRUE(dic.isEmpty()) << c.line;
        } else {
            // The size is checked too, so a line that added its key and a stray second one would
            // fail.
            ASSERT_EQ(dic.size(), 1) << c.line;
            EXPECT_EQ(dic.value(QString::fromUtf8(c.key)), QString::fromUtf8(c.text)) << c.line;
        }
    }
}

TEST(LanguageFileFormat, WholeFiles)
{
    // Starts at a value no count can have, so a parse that left it unwritten would fail below.
    int skipped = -1;
    // The literal is split after \xFEFF because "a" is a hex digit and would join the escape. If
    // the byte order mark stayed on the first key, that line would make an entry of its own and
    // the size would be 3, not 2.
    const LangDictionary dic = LocalizationHelper::parse(
        QStringLiteral("\xFEFF" "a: 1\r\nb: 2\r\n\r\n## c: 3\r\na: 4\r\nbroken\r\n: x\r\n"), &skipped);
    EXPECT_EQ(dic.size(), 2);
    EXPECT_EQ(dic.value("a"), "4"); // a repeated key replaces the earlier text
    EXPECT_EQ(dic.value("b"), "2");
    EXPECT_EQ(skipped, 2); // "broken" and ": x"; the empty line and the comment don't count
}

TEST_F(LocTest, LookupFallsBackToEnglishThenBrackets)
{
    EXPECT_EQ(Loc("OK"), "[OK]"); // before any language is loaded
    // "OK" stands in both dictionaries to show that the shown language wins; "Only" stands in
    // English alone to show the fallback.
    LocData::setLanguage(lang("French", {{"OK", "D'accord"}}), lang("English", {{"OK", "OK"}, {"Only", "English only"}}));
    EXPECT_EQ(Loc("OK"), "D'accord");
    EXPECT_EQ(Loc("Only"), "English only");
    EXPECT_EQ(Loc("Missing"), "[Missing]");
    LocData::setLanguage(LangObject{"Nowhere", std::nullopt}, lang("English", {{"OK", "OK"}}));
    EXPECT_EQ(Loc("OK"), "OK");
}

TEST_F(LocTest, LocArgPlaceholders)
{
    // The shown dictionary is empty, so these texts all come through the fallback.
    LocData::setLanguage(lang("English", {}), lang("English", {
                                                                  {"twice", "*x1* and *x1*"},
                                                                  {"one", "got *x1*"},
                                                                  {"three", "*x1* wins *x2* with *x3*."},
                                                                  {"reversed", "*x2* before *x1*"},
                                                                  {"gap", "*x1* *x3*"},
                                                              }));
    struct Case {
        const char* key;
        QStringList args;
        const char* text;
    };
    // *x1* takes the first argument, and only the first occurrence of a placeholder is filled.
    // Surplus arguments are dropped, and a placeholder without an argument stays as written.
    // Filling the whole text once per argument would break the row with "*x2*", "*x3*", "x": the
    // inserted "*x2*" would be taken for the second placeholder, and the result would be "x wins
    // *x2* with *x3*."
    const Case cases[] = {
        {"twice", {"A"}, "A and *x1*"},
        {"one", {"A", "B"}, "got A"},
        {"three", {"Ann", "100", "a flush"}, "Ann wins 100 with a flush."},
        {"three", {"Ann"}, "Ann wins *x2* with *x3*."},
        {"reversed", {"1", "2"}, "2 before 1"},
        {"gap", {"a", "b", "c"}, "a c"},
        // An argument that holds a placeholder is never filled again.
        {"three", {"*x2*", "*x3*", "x"}, "*x2* wins *x3* with x."},
        {"one", {}, "got *x1*"},
        {"missing", {"A"}, "[missing]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocArg(QString::fromLatin1(c.key), c.args), QString::fromUtf8(c.text)) << c.key;
}

// onChange runs inside the notice, which lets a test alter the registry while the listeners are
// still being told.
struct CountingListener : LocListener {
    int count = 0;
    std::function<void()> onChange;
    void languageChanged() override
    {
        ++count;
        // Calling an empty std::function throws, and most of the listeners here set none.
        if (onChange)
            onChange();
    }
};

// A count of one takes its key's singular form where the shown language has
// one; a language whose words do not change with the count keeps its text.
TEST_F(LocTest, ACountOfOneIsSaidInTheLanguagesSingular)
{
    struct Case {
        const char* language;
        const char* key;
        QStringList args;
        // Positions of the arguments that are counts, numbered from 1 like the placeholders. With
        // "6", "1" and { 1, 2 } only the second is one, so only "table" turns singular. In the
        // RemainingEntrants row the second argument is "1" as well, but it is not listed and so
        // chooses no form.
        QList<int> counted;
        QString text;
    } cases[] = {
        { "English", "EntrantsString", { "1" }, { 1 }, "1 player registered" },
        { "English", "EntrantsString", { "6" }, { 1 }, "6 players registered" },
        { "English", "remainingEntrantsString", { "6", "1" }, { 1, 2 }, "6 players left at 1 table" },
        { "English", "remainingEntrantsString", { "1", "1" }, { 1, 2 }, "1 player left at 1 table" },
        { "English", "remainingEntrantsString", { "6", "2" }, { 1, 2 }, "6 players left at 2 tables" },
        // "11" and "21" are not one.
        { "English", "remainingEntrantsString", { "21", "11" }, { 1, 2 }, "21 players left at 11 tables" },
        { "English", "RemainingEntrants", { "6", "1", "1" }, { 3 }, "1 of 6 players left at 1 table" },
        { "English", "mttEnrolledEntriesString", { "1" }, { 1 }, "1 Player" },
        { "German", "remainingEntrantsString", { "6", "1" }, { 1, 2 }, "6 Spieler übrig an 1 Tisch" },
        { "German", "EntrantsString", { "1" }, { 1 }, "1 Spieler angemeldet" },
        { "Chinese", "remainingEntrantsString", { "6", "1" }, { 1, 2 }, "剩余 6 名玩家，1 张牌桌" },
    };
    // The Chinese row must show its own plain text, even though English has a singular for the
    // same key.
    for (const Case& c : cases) {
        LocalizationHelper::setLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(LocCount(QString::fromLatin1(c.key), c.args, c.counted), c.text) << c.language << " " << c.key;
    }
    LocalizationHelper::setLanguage(QStringLiteral("English"));
}

TEST_F(LocTest, ListenersNotifiedOncePerSwitch)
{
    CountingListener a;
    CountingListener b;
    LocListenerAdd(&a);
    // A second add of the same listener changes nothing: a is told once, and the single remove
    // below is enough to silence it.
    LocListenerAdd(&a);
    LocListenerAdd(&b);
    LocData::setLanguage(lang("English", {}), lang("English", {}));
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 1);
    LocListenerRemove(&a);
    LocData::setLanguage(lang("English", {}), lang("English", {}));
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 2);
    LocListenerRemove(&b);
}

TEST_F(LocTest, ListenersChangingTheRegistryDuringANotice)
{
    CountingListener first;
    CountingListener second;
    CountingListener late;
    // first was registered before second, so its callback takes second out before second's turn
    // comes.
    first.onChange = [&]() {
        LocListenerRemove(&second);
        LocListenerAdd(&late);
    };
    LocListenerAdd(&first);
    LocListenerAdd(&second);
    LocData::setLanguage(lang("English", {}), lang("English", {}));
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 0); // removed before its turn
    EXPECT_EQ(late.count, 0);   // registered during the notice: later notices only
    // The callback runs again here: second is already gone and late is already registered, so
    // neither call changes anything and late is told once.
    LocData::setLanguage(lang("English", {}), lang("English", {}));
    EXPECT_EQ(late.count, 1);
    LocListenerRemove(&first);
    LocListenerRemove(&late);
}

TEST_F(LocTest, DestroyedListenerLeavesTheRegistry)
{
    // The count is compared with its value at the start, so listeners registered elsewhere do not
    // matter.
    const qsizetype before = LocData::listenerCount();
    {
        // No LocListenerRemove follows: the end of the scope alone has to take the listener off
        // the registry.
        CountingListener gone;
        LocListenerAdd(&gone);
        EXPECT_EQ(LocData::listenerCount(), before + 1);
    }
    EXPECT_EQ(LocData::listenerCount(), before);
    LocData::setLanguage(lang("English", {}), lang("English", {})); // must not touch the dead view
}

// init keeps an unknown id as the current language and shows English texts, so "Klingon" stays
// "Klingon". setLanguage differs: in the next test an unknown id makes English the current
// language.
TEST_F(LocTest, InitWithStoredLanguage)
{
    struct Case {
        const char* stored; // nullptr: nothing stored
        const char* current;
        const char* cancelText;
    };
    const Case cases[] = {
        {nullptr, "English", "Cancel"},
        {"English", "English", "Cancel"}, // read once, as the default
        {"French", "French", "Annuler"},
        {"Klingon", "Klingon", "Cancel"},               // not in the table: English texts
        {"../../etc/passwd", "../../etc/passwd", "Cancel"}, // never forms a path
        {"english", "english", "Cancel"},               // ids are exact
    };
    for (const auto& c : cases) {
        // The rows share one store, so a row without a stored id must delete whatever an earlier
        // row left there.
        if (c.stored)
            LocalPlayer::language_create(QString::fromUtf8(c.stored));
        else
            LocalPlayer::language_delete();
        LocalizationHelper::init(LocalPlayer::language_get());
        EXPECT_EQ(LocalizationHelper::language(), QString::fromUtf8(c.current)) << c.current;
        EXPECT_EQ(Loc("Cancel"), QString::fromUtf8(c.cancelText)) << c.current;
        // The English fallback has to be loaded whatever the stored id was.
        ASSERT_NE(LocData::DefaultDic(), nullptr);
    }
    EXPECT_TRUE(LocalizationHelper::resourcePath("../../etc/passwd").isEmpty());
}

TEST_F(LocTest, SwitchingLanguagesAndFonts)
{
    QStringList fonts;
    // Installed before init, so that the font init chooses is recorded too. The flags are written
    // as 1 or 0, in the order text block, regular.
    LocalizationHelper::setFontOperation([&](const QString& family, bool textBlock, bool regular) {
        fonts << QStringLiteral("%1/%2/%3").arg(family).arg(textBlock).arg(regular);
    });
    LocalizationHelper::init();
    CountingListener view;
    // Registered after init, so the listener counts only the three switches that follow, while
    // fonts gets four entries: one from init and one from each switch.
    LocListenerAdd(&view);

    LocalizationHelper::setLanguage("German");
    EXPECT_EQ(LocalizationHelper::language(), "German");
    EXPECT_EQ(Loc("Cancel"), "Abbrechen");
    LocalizationHelper::setLanguage("Thai");
    LocalizationHelper::setLanguage("Nowhere"); // no file: English, font of English
    EXPECT_EQ(LocalizationHelper::language(), "English");
    EXPECT_EQ(Loc("Cancel"), "Cancel");
    EXPECT_EQ(view.count, 3);
    EXPECT_EQ(fonts, QStringList({"Noto Sans/1/1", "Noto Sans/1/1", "Noto Sans Thai/0/1", "Noto Sans/1/1"}));
    // Through the switches the fallback stays the whole English file.
    ASSERT_NE(LocData::DefaultDic(), nullptr);
    EXPECT_EQ(LocData::fallback().language, "English");
    EXPECT_EQ(*LocData::DefaultDic(), LocalizationHelper::parse(*LocalizationHelper::getText("English")));
    LocListenerRemove(&view);
}

TEST(LanguageTable, RowsInChooserOrder)
{
    const QStringList ids = {"English", "Arabic", "BahasaIndonesia", "Chinese", "French", "German", "Hindi", "Italian",
                             "Portuguese", "Russian", "Spanish", "Tagalog", "Thai", "Ukrainian", "Vietnamese"};
    const auto& rows = LocalizationHelper::LANGUAGES_ARRAY();
    // Must stop the test on a mismatch, since the loop uses the row's index on ids as well.
    ASSERT_EQ(rows.size(), ids.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].language, ids[i]);
        EXPECT_TRUE(rows[i].isRegularFontSizing);
        EXPECT_FALSE(rows[i].installedFontFamily.isEmpty());
    }
    // This family is not the one a switch to Thai hands to the font operation, which the test
    // above records as "Noto Sans Thai".
    EXPECT_EQ(LocalizationHelper::getLANGUAGE("Thai")->fontFamily, "Prompt");
    EXPECT_FALSE(LocalizationHelper::getLANGUAGE("Chinese")->isTextBlockTextRenderer);
    // An unknown id gives a null pointer here and an empty optional from getText, so a caller must
    // check before it dereferences either.
    EXPECT_EQ(LocalizationHelper::getLANGUAGE("Nope"), nullptr);
    EXPECT_FALSE(LocalizationHelper::getText("Nope").has_value());
}

// Every language file loads whole, starts with its own name and carries every
// English key with the same placeholders.
TEST(LanguageFiles, CompleteAndClean)
{
    const std::optional<QString> englishText = LocalizationHelper::getText("English");
    ASSERT_TRUE(englishText.has_value());
    int skipped = -1;
    const LangDictionary english = LocalizationHelper::parse(*englishText, &skipped);
    EXPECT_EQ(skipped, 0);
    // A floor on the size: with a nearly empty English file the comparisons below would pass
    // without checking much.
    EXPECT_GT(english.size(), 150);

    const QRegularExpression placeholder(QStringLiteral("\\*x\\d+\\*"));
    // Sorted, so a translation may change the order of the placeholders but not their number:
    // "*x2* before *x1*" matches "*x1* before *x2*", while "*x1* and *x1*" does not match a single
    // "*x1*".
    auto placeholders = [&](const QString& text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };

    for (const LanguageRow& row : LocalizationHelper::LANGUAGES_ARRAY()) {
        SCOPED_TRACE(row.language.toStdString());
        const std::optional<QString> text = LocalizationHelper::getText(row.language);
        ASSERT_TRUE(text.has_value());
        int bad = -1;
        const LangDictionary dic = LocalizationHelper::parse(*text, &bad);
        EXPECT_EQ(bad, 0);
        // A key written twice silently keeps only its last text (files merge by union).
        QSet<QString> seen;
        // Walks the raw lines, because in the parsed dictionary a repeated key has already become
        // one entry.
        for (const QString& line : text->split(QLatin1Char('\n'))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || !line.contains(QLatin1Char(':')))
                continue;
            // Takes what stands before the first colon, the same split that parse makes.
            const QString key = line.section(QLatin1Char(':'), 0, 0).trimmed();
            EXPECT_FALSE(seen.contains(key)) << "key written twice: " << key.toStdString();
            seen.insert(key);
        }
        if (row.language != "English") {
            // The key on the first line is the row's id, except for BahasaIndonesia, whose file
            // writes "Bahasa".
            const QString firstKey = row.language == "BahasaIndonesia" ? QStringLiteral("Bahasa") : row.language;
            const QString firstLine = text->section(QLatin1Char('\n'), 0, 0).trimmed();
            EXPECT_EQ(firstLine, firstKey + QStringLiteral(": ") + row.label);
        }
        static const QRegularExpression countForm(QStringLiteral("_x\\d+one$"));
        // Walks the English keys, so a key that only the other language has is not reported.
        for (auto it = english.constBegin(); it != english.constEnd(); ++it) {
            const auto found = dic.constFind(it.key());
            if (found == dic.constEnd()) {
                // A count's form ("_x2one": one table) is only where the language's words change with the count.
                const QString base = QString(it.key()).remove(QRegularExpression(QStringLiteral("(_x\\d+one)+$")));
                // A key may be absent only if it is a count's form and the file has the plain key.
                // For an ordinary key nothing is stripped and countForm does not match, so its
                // absence is a failure.
                if (!countForm.match(it.key()).hasMatch() || !dic.contains(base))
                    ADD_FAILURE() << "missing key " << it.key().toStdString();
                continue;
            }
            EXPECT_EQ(placeholders(found.value()), placeholders(it.value())) << it.key().toStdString();
        }
    }
}

// The test above compares only keys and placeholders; here the wording itself is fixed. A renamed
// key fails as well, since value() then returns an empty string.
TEST(LanguageFiles, EnglishTextsThatAreFixed)
{
    const LangDictionary english = LocalizationHelper::parse(*LocalizationHelper::getText("English"));
    EXPECT_EQ(english.value("dealerChatMessage_awardPotWinsWith"), "*x1* wins *x2* with *x3*.");
    EXPECT_EQ(english.value("SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_NOT_FOUND"),
              "Error: The player ticket could not be found.");
    EXPECT_EQ(english.value("SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_ALREADY_USED"),
              "Error: This ticket has already been used.");
    EXPECT_EQ(english.value("SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_FOUND"),
              "Error: This ticket could not be found.");
    EXPECT_EQ(english.value("SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_EXCHANGEABLE"),
              "Error: This ticket is not exchangeable.");
    EXPECT_EQ(english.value("SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_EXPIRED_ALREADY"),
              "Error: This ticket has expired.");
    EXPECT_EQ(english.value("SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED"),
              "Success! This ticket has been exchanged.");
}

} // namespace
