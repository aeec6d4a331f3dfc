/*
 * Checks how numeric dialog codes turn into text keys and localized messages, and how a value is
 * put in place of the *x1* mark. The DialogCodes fixture loads a small made-up dictionary into the
 * shared LocData before each of its tests and resets it afterwards, so the expected strings are
 * exact. The last test parses the real English text instead and needs no fixture.
 */
#include "constants/LobbyDialogMessage.h"
#include "util/LocData.h"
#include "util/LocalizationHelper.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace felt;
using LDM = LobbyDialogMessage;

namespace {

class DialogCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        LangDictionary dic;
        for (int code = 1; code <= 113; ++code) {
            // 109 gets no generated text: the tests expect no plain message for it, and its amount
            // form reads the insufficient funds entry set below.
            if (code != 109)
                dic.insert(LDM::getKey(code), QStringLiteral("text of ") + LDM::getKey(code));
        }
        // Must follow the loop, as this replaces the generated text that code 19 already has under
        // this key.
        dic.insert("bbj___gameTypeAlreadyCollectingConstraint", "*x1* collects");
        dic.insert("pr____notHost", "*x1* then *x1*");
        dic.insert("RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS", "short by *x1*");
        LangObject english{"English", dic};
        LocData::setLanguage(english, english);
    }
    void TearDown() override { LocData::reset(); }
};

TEST_F(DialogCodes, EveryCodeHasItsOwnKey)
{
    QSet<QString> keys;
    for (int code = 1; code <= 113; ++code) {
        if (code == 109)
            continue;
        const QString key = LDM::getKey(code);
        EXPECT_FALSE(key.isEmpty()) << code;
        keys.insert(key);
    }
    // 113 codes less 109 leave 112; a smaller set means that two codes share a key.
    EXPECT_EQ(keys.size(), 112);
    EXPECT_EQ(LDM::getKey(LDM::bbj____bbjNotFound), "bbj____bbjNotFound");
    EXPECT_EQ(LDM::getKey(LDM::addBBJ___constraint_tooLittleChipsToSeedThatAmount),
              "addBBJ___constraint_tooLittleChipsToSeedThatAmount");
    EXPECT_EQ(LDM::getMessage(LDM::ticket____notFound), "text of ticket____notFound");
    EXPECT_EQ(LDM::getMessage(LDM::gps_violation__VIOLATION_OVERLAPPING), "text of gps_violation__VIOLATION_OVERLAPPING");
}

TEST_F(DialogCodes, CodesWithoutAText)
{
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {{0, "No message found: 0"}, {114, "No message found: 114"}, {109, "No message found: 109"},
                          {-5, "No message found: -5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LDM::getMessage(c.code), c.text);
        EXPECT_EQ(LDM::getMessage_int(c.code, 7), c.text);
        EXPECT_EQ(LDM::getMessage_string(c.code, "x"), c.text);
        // The double form of 109 does have a text, so the fallback is expected only from the
        // others.
        if (c.code != 109) {
            EXPECT_EQ(LDM::getMessage_double(c.code, 2.5), c.text);
        }
    }
}

TEST_F(DialogCodes, ValuesFilledIn)
{
    // Code 19 turns the number into a game type name first. 22 yields an empty name, which leaves
    // the leading space.
    EXPECT_EQ(LDM::getMessage_int(19, 19), "MTT No Limit Holdem collects");
    EXPECT_EQ(LDM::getMessage_int(19, 22), " collects");
    EXPECT_EQ(LDM::getMessage(LDM::pr____notHost), "*x1* then *x1*");
    // Only the first *x1* is filled in; the second stays as it is.
    EXPECT_EQ(LDM::getMessage_string(LDM::pr____notHost, "A"), "A then *x1*");
    EXPECT_EQ(LDM::getMessage_int(LDM::pr____notHost, 42), "42 then *x1*");
    EXPECT_EQ(LDM::getMessage_double(LDM::pr____notHost, 250), "250 then *x1*");
    EXPECT_EQ(LDM::getMessage_double(LDM::pr____notHost, 2.5), "2.5 then *x1*");
    EXPECT_EQ(LDM::getMessage_string(LDM::ticket____notFound, "ignored"), "text of ticket____notFound");
}

TEST_F(DialogCodes, InsufficientFundsTakesHundredths)
{
    EXPECT_EQ(LDM::getMessage_double(109, 150000), "short by 1,500");
    // The amount is divided by 100 and grouped by thousands: 123456 gives 1,234.56, while a whole
    // result such as 1,500 shows no decimals.
    EXPECT_EQ(LDM::getMessage_double(109, 123456), "short by 1,234.56");
    EXPECT_EQ(LDM::getMessage_double(109, 5), "short by 0.05");
}

TEST(DialogCodesEnglish, EveryKeyHasAnEnglishText)
{
    const LangDictionary english = LocalizationHelper::parse(*LocalizationHelper::getText("English"));
    for (int code = 1; code <= 113; ++code) {
        if (code != 109) {
            EXPECT_TRUE(english.contains(LDM::getKey(code))) << code;
        }
    }
    EXPECT_TRUE(english.value("RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS").contains("*x1*"));
}

} // namespace
