/*
 * Walks the rows of LANGUAGES_ARRAY, loads and parses each language's dictionary, and fails for
 * any record key whose text is missing or empty.
 */
#include "util/LocalizationHelper.h"

#include <gtest/gtest.h>

using namespace felt;

// The texts the account, jackpot and lottery records look up exist in every language.
TEST(RecordTexts, EveryLanguageHasTheRecordKeys)
{
    const char* keys[] = { "ERROR_MESSAGE____NEW_PASSWORDS_DONT_MATCH",
        "ERROR_MESSAGE____OLD_PASS_DOESNT_MATCH", "Denied", "Approved", "Pending", "BBJ_TYPE_WINNER",
        "BBJ_TYPE_LOSER", "BBJ_TYPE_TABLE_SHARE", "BBJ_TYPE_RESEED" };
    // The row count is pinned first, because a loop over an empty or shortened array would pass
    // without checking the lost languages.
    ASSERT_EQ(LocalizationHelper::LANGUAGES_ARRAY().size(), 15);
    for (const LanguageRow& row : LocalizationHelper::LANGUAGES_ARRAY()) {
        const std::optional<QString> text = LocalizationHelper::getText(row.language);
        // An absent text has to stop the test here, since the next line dereferences the optional.
        ASSERT_TRUE(text.has_value()) << row.language.toStdString();
        const LangDictionary dic = LocalizationHelper::parse(*text);
        for (const char* key : keys)
            EXPECT_FALSE(dic.value(QString::fromLatin1(key)).isEmpty())
                << row.language.toStdString() << " " << key;
    }
    const LangDictionary english
        = LocalizationHelper::parse(*LocalizationHelper::getText(QStringLiteral("English")));
    EXPECT_EQ(english.value(QStringLiteral("Pending")), QStringLiteral("Pending"));
}
