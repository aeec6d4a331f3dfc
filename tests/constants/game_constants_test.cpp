/*
 * Pins the numeric ids of games, tournaments, currencies and rooms to their labels and groupings.
 * One table lists the known game types, and a loop compares the label, card-count and family
 * functions with each row; ids outside the table must give empty texts, -1 and false. The game and
 * tournament type labels are checked without a dictionary, whereas currencies, tournament states,
 * rooms and transfers go through LocData and so need the fixture that loads one. An id changed in
 * the constants has to be changed here too.
 */
#include "constants/GameConstants.h"
#include "util/LocData.h"

#include <gtest/gtest.h>

using namespace felt;
using GC = GameConstants;

namespace {

// Each game type belongs to exactly one of these. The label test compares all five family
// predicates with it, so a type that answers true for two families fails.
enum Family { Ring, Fast, Sng, Mtt, Lotto };

// Expected answers for one id. The name is the full label and the structure is the label without
// its family prefix, as in "SNG Limit Omaha" and "Limit Omaha". cards is -1 where the type has no
// fixed number of cards to deal. dealersChoice is also true for the NLH/PLO types, but not for the
// lottery.
struct GameTypeRow {
    int id;
    Family family;
    const char* name;
    const char* structure;
    const char* shortCode;
    int cards;
    bool omaha;
    bool dealersChoice;
};

// Every game type with what later code leans on.
const GameTypeRow kGameTypes[] = {
    {0, Ring, "Limit Holdem", "Limit Holdem", "LH", 2, false, false},
    {1, Ring, "No Limit Holdem", "No Limit Holdem", "NLH", 2, false, false},
    {2, Ring, "Pot Limit Holdem", "Pot Limit Holdem", "PLH", 2, false, false},
    {3, Fast, "Fast Limit Holdem", "Limit Holdem", "LH", 2, false, false},
    {4, Fast, "Fast No Limit Holdem", "No Limit Holdem", "NLH", 2, false, false},
    {5, Fast, "Fast Pot Limit Holdem", "Pot Limit Holdem", "PLH", 2, false, false},
    {6, Ring, "Limit Omaha", "Limit Omaha", "LO", 4, true, false},
    {7, Ring, "Pot Limit Omaha", "Pot Limit Omaha", "PLO", 4, true, false},
    {8, Ring, "Limit Omaha Hi/Lo", "Limit Omaha Hi/Lo", "LO8", 4, true, false},
    {9, Fast, "Fast Limit Omaha", "Limit Omaha", "LO", 4, true, false},
    {10, Fast, "Fast Pot Limit Omaha", "Pot Limit Omaha", "PLO", 4, true, false},
    {11, Fast, "Fast Limit Omaha Hi/Lo", "Limit Omaha Hi/Lo", "LO8", 4, true, false},
    {12, Sng, "SNG Limit Holdem", "Limit Holdem", "LH", 2, false, false},
    {13, Sng, "SNG No Limit Holdem", "No Limit Holdem", "NLH", 2, false, false},
    {14, Sng, "SNG Pot Limit Holdem", "Pot Limit Holdem", "PLH", 2, false, false},
    {15, Sng, "SNG Limit Omaha", "Limit Omaha", "LO", 4, true, false},
    {16, Sng, "SNG Pot Limit Omaha", "Pot Limit Omaha", "PLO", 4, true, false},
    {17, Sng, "SNG Limit Omaha Hi/Lo", "Limit Omaha Hi/Lo", "LO8", 4, true, false},
    {18, Mtt, "MTT Limit Holdem", "Limit Holdem", "LH", 2, false, false},
    {19, Mtt, "MTT No Limit Holdem", "No Limit Holdem", "NLH", 2, false, false},
    {20, Mtt, "MTT Pot Limit Holdem", "Pot Limit Holdem", "PLH", 2, false, false},
    {21, Mtt, "MTT Limit Omaha", "Limit Omaha", "LO", 4, true, false},
    {23, Mtt, "MTT Pot Limit Omaha", "Pot Limit Omaha", "PLO", 4, true, false},
    {24, Mtt, "MTT Limit Omaha Hi/Lo", "Limit Omaha Hi/Lo", "LO8", 4, true, false},
    {25, Ring, "Pot Limit Omaha Hi/Lo", "Pot Limit Omaha Hi/Lo", "PLO8", 4, true, false},
    {26, Ring, "No Limit Omaha Hi/Lo", "No Limit Omaha Hi/Lo", "NLO8", 4, true, false},
    {27, Fast, "Fast Pot Limit Omaha Hi/Lo", "Pot Limit Omaha Hi/Lo", "PLO8", 4, true, false},
    {28, Fast, "Fast No Limit Omaha Hi/Lo", "No Limit Omaha Hi/Lo", "NLO8", 4, true, false},
    {29, Sng, "SNG Pot Limit Omaha Hi/Lo", "Pot Limit Omaha Hi/Lo", "PLO8", 4, true, false},
    {30, Mtt, "MTT Pot Limit Omaha Hi/Lo", "Pot Limit Omaha Hi/Lo", "PLO8", 4, true, false},
    {31, Mtt, "MTT No Limit Omaha Hi/Lo", "No Limit Omaha Hi/Lo", "NLO8", 4, true, false},
    {32, Sng, "SNG No Limit Omaha Hi/Lo", "No Limit Omaha Hi/Lo", "NLO8", 4, true, false},
    {33, Ring, "Dealer's Choice", "Dealer's Choice", "DC", -1, false, true},
    {34, Fast, "Fast Dealer's Choice", "Dealer's Choice", "DC", -1, false, true},
    {35, Sng, "SNG Dealer's Choice", "Dealer's Choice", "DC", -1, false, true},
    {36, Mtt, "MTT Dealer's Choice", "Dealer's Choice", "DC", -1, false, true},
    {37, Lotto, "Instant Poker Lottery", "Instant Poker Lottery", "SL", -1, false, false},
    {38, Ring, "NLH/PLO", "NLH/PLO", "NLH/PLO", -1, false, true},
    {39, Fast, "Fast NLH/PLO", "NLH/PLO", "NLH/PLO", -1, false, true},
    {40, Sng, "SNG NLH/PLO", "NLH/PLO", "NLH/PLO", -1, false, true},
    {41, Mtt, "MTT NLH/PLO", "NLH/PLO", "NLH/PLO", -1, false, true},
};

TEST(GameTypes, LabelsAndFamilies)
{
    // Ids can't be derived from one another by a fixed offset. Ring pot limit Omaha is 7 and its
    // tournament form is 23, while ring limit Omaha is 6 and its tournament form is 21, so each id
    // needs its own row.
    for (const auto& r : kGameTypes) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(GC::getGameTypeString(r.id), QString::fromUtf8(r.name));
        EXPECT_EQ(GC::getGameStructureString_usingGameTypeID(r.id), QString::fromUtf8(r.structure));
        EXPECT_EQ(GC::getGameStructureSmallerString(r.id), QString::fromUtf8(r.shortCode));
        EXPECT_EQ(GC::getNumCardsToDeal(r.id), r.cards);
        EXPECT_EQ(GC::isOmaha(r.id), r.omaha);
        EXPECT_EQ(GC::isDealersChoice(r.id), r.dealersChoice);
        EXPECT_EQ(GC::isRingGameStructure(r.id), r.family == Ring);
        EXPECT_EQ(GC::isFastPokerStructure(r.id), r.family == Fast);
        EXPECT_EQ(GC::isSitnGoStructure(r.id), r.family == Sng);
        EXPECT_EQ(GC::isTournamentStructure(r.id), r.family == Mtt);
        EXPECT_EQ(GC::isSlotLottoStructure(r.id), r.family == Lotto);
    }
}

TEST(GameTypes, UnknownIdsAreInNoFamily)
{
    // 22 lies inside the range of known ids but is not in use, so a plain range check would
    // wrongly accept it. The other values lie just outside the range or far from it.
    for (int id : {22, -1, 42, 1000, INT_MIN}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(GC::getGameTypeString(id), QString());
        EXPECT_EQ(GC::getGameStructureString_usingGameTypeID(id), QString());
        EXPECT_EQ(GC::getGameStructureSmallerString(id), QString());
        EXPECT_EQ(GC::getNumCardsToDeal(id), -1);
        // Joined with "or", so a single predicate that accepts the id fails the check.
        EXPECT_FALSE(GC::isRingGameStructure(id) || GC::isFastPokerStructure(id) || GC::isSitnGoStructure(id)
                     || GC::isTournamentStructure(id) || GC::isSlotLottoStructure(id) || GC::isOmaha(id)
                     || GC::isDealersChoice(id));
    }
    // The no limit hi/lo pair runs against its pot limit counterpart: there the sit and go has 29
    // and the tournament 30, here the tournament has 31 and the sit and go 32. Exchanging the two
    // would mix up the families.
    EXPECT_EQ(GC::SIT_N_GO_OMAHA_HI_LO_8_NO_LIMIT, 32);
    EXPECT_EQ(GC::TOURNAMENT_OMAHA_HI_LO_8_NO_LIMIT, 31);
}

TEST(GameTypes, DealersChoiceConversion)
{
    struct Case {
        int table;
        int chosen;
        int expected;
    };
    // The chosen ring game is mapped to the same structure in the family of the table. Table 39 is
    // a fast one, so pot limit Omaha 7 becomes 10; table 36 is a tournament, so 26 becomes 31. On
    // a ring table the choice stays as it is. The result is -1 if the choice is not a ring game
    // (4), is itself a dealer's choice (33) or is the lottery (37), and also if the table is the
    // lottery or unknown. The table need not be a dealer's choice one: 19 with 2 gives 20.
    const Case cases[] = {
        {39, 7, 10}, {36, 26, 31}, {33, 4, -1}, {33, 7, 7}, {35, 25, 29}, {40, 1, 13}, {41, 8, 24},
        {34, 26, 28}, {33, 33, -1}, {33, 37, -1}, {37, 1, -1}, {22, 1, -1}, {1, 0, 0}, {19, 2, 20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GC::dealersChoiceConvertRingGameTypeID(c.table, c.chosen), c.expected) << c.table << "/" << c.chosen;
}

TEST(Tournaments, TypesAndStates)
{
    // Type 6 is a gap in the middle of the numbering and has no label, like 0 and 17 at its ends.
    // The labels keep their capitals, whatever the function name suggests.
    const std::pair<int, const char*> types[] = {
        {1, "SNG"}, {2, "Shootout SNG"}, {3, "Time-based SNG"}, {4, "Num Players SNG"}, {5, "% of Players SNG"},
        {6, ""}, {7, "MTT"}, {8, "Time-based MTT"}, {9, "Num Players MTT"}, {10, "% of Players MTT"},
        {11, "Re-entry MTT"}, {12, "Multi-entry MTT"}, {13, "Rebuy/Addon MTT"},
        {14, "Multi-Entry Rebuy/Addon MTT"}, {15, "Bounty MTT"}, {16, "Knockout MTT"}, {0, ""}, {17, ""},
    };
    for (const auto& [type, label] : types) {
        EXPECT_EQ(GC::getTournamentTypeStringLowerCase(type), QString::fromUtf8(label)) << type;
        // Only 12 and 14 count as multi-entry; the re-entry type 11 does not.
        EXPECT_EQ(GC::isMultiEntryTournamentType(type), type == 12 || type == 14) << type;
    }
    // The loop goes one step past both ends of the states 0 to 6, so the neighbours of the running
    // range 1 to 3 and unknown values are covered.
    for (int state = -1; state <= 7; ++state)
        EXPECT_EQ(GC::isRUNNINGTournamentState(state), state >= 1 && state <= 3) << state;
}

// Loads a dictionary made from the keys themselves, which ties these tests to the choice of key
// and not to any real wording.
class LabelsByKey : public ::testing::Test {
protected:
    // Each key's text is the key in lower case, so a lookup shows which key was used.
    void SetUp() override
    {
        LangDictionary dic;
        for (const char* key :
             {"CURRENCY_CHIPS", "CURRENCY_GOLD", "CURRENCY_TMONEY", "CURRENCY_EMERALDS", "CURRENCY_RUBIES",
              "REGISTERING", "RUNNING", "COMPLETED", "CANCELED", "ANNOUNCED", "ROOM_TYPE____PUBLIC_LOBBY",
              "ROOM_TYPE____PRIVATE_ROOM", "ROOM_TYPE____LEAGUE", "ROOM_ROLE_HOST", "ROOM_ROLE_PLAYER",
              "ROOM_ROLE_SUB_HOST", "HostToPlayerTransferType_ADD", "HostToPlayerTransferType_CASHOUT_APPROVED",
              "HostToPlayerTransferType_DELETE"})
            dic.insert(QString::fromLatin1(key), QString::fromLatin1(key).toLower());
        // These two need a placeholder, since their tests also check which of the two names is put
        // in.
        dic.insert("HostToPlayerTransferType_SH_Transfer_FROM", "from *x1*");
        dic.insert("HostToPlayerTransferType_SH_Transfer_TO", "to *x1*");
        LangObject english{"English", dic};
        // The same object serves as both arguments, so a lookup finds these texts whichever of the
        // two it consults.
        LocData::setLanguage(english, english);
    }
    // Drops the shared dictionary, so that no later test depends on these made-up texts.
    void TearDown() override { LocData::reset(); }
};

TEST_F(LabelsByKey, Currencies)
{
    // 5 and -1 lie just outside the known ids and give an empty text.
    const std::pair<int, const char*> cases[] = {
        {0, "currency_chips"}, {1, "currency_gold"}, {2, "currency_tmoney"}, {3, "currency_emeralds"},
        {4, "currency_rubies"}, {5, ""}, {-1, ""},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(GC::getCurrencyIDString(id), QString::fromLatin1(text)) << id;
}

TEST_F(LabelsByKey, TournamentStates)
{
    // The three running states 1, 2 and 3 share one label, so the text can't be turned back into a
    // state.
    const std::pair<int, const char*> cases[] = {
        {0, "registering"}, {1, "running"}, {2, "running"}, {3, "running"}, {4, "completed"},
        {5, "canceled"}, {6, "announced"}, {7, ""}, {-1, ""},
    };
    for (const auto& [state, text] : cases) {
        EXPECT_EQ(GC::getTournamentStateString3(state), QString::fromLatin1(text)) << state;
        // With 19, 5 and 10 as the leading arguments, the longer form gives the same label as the
        // short one for each state.
        EXPECT_EQ(GC::getTournamentStateString(19, 5, 10, state), QString::fromLatin1(text)) << state;
    }
}

TEST_F(LabelsByKey, Rooms)
{
    // Room types count from 1, so 0 is unknown here, while the roles and transfer types below
    // start at 0.
    EXPECT_EQ(GC::getRoomTypeIDString(1), "room_type____public_lobby");
    EXPECT_EQ(GC::getRoomTypeIDString(2), "room_type____private_room");
    EXPECT_EQ(GC::getRoomTypeIDString(3), "room_type____league");
    EXPECT_EQ(GC::getRoomTypeIDString(0), "");
    EXPECT_EQ(GC::getRoomTypeIDString(-1), "");
    // Role 0 is the host and a valid value, so a role left at zero reads as host and not as
    // unknown.
    EXPECT_EQ(GC::getRoomRoleIDString(0), "room_role_host");
    EXPECT_EQ(GC::getRoomRoleIDString(1), "room_role_player");
    EXPECT_EQ(GC::getRoomRoleIDString(2), "room_role_sub_host");
    EXPECT_EQ(GC::getRoomRoleIDString(3), "");
    EXPECT_EQ(GC::getHostToPlayerTransferTypeString(0), "hosttoplayertransfertype_add");
    EXPECT_EQ(GC::getHostToPlayerTransferTypeString(1), "hosttoplayertransfertype_cashout_approved");
    EXPECT_EQ(GC::getHostToPlayerTransferTypeString(2), "hosttoplayertransfertype_delete");
    EXPECT_EQ(GC::getHostToPlayerTransferTypeString(3), "");
}

TEST_F(LabelsByKey, SubHostTransfers)
{
    // Type 0 names the first person, as the source, and type 2 the second, as the target. Swapped
    // arguments would give "from Other".
    EXPECT_EQ(GC::getHostToPlayerTransferTypeStringSubHostTransfer(0, "Sub", "Other"), "from Sub");
    EXPECT_EQ(GC::getHostToPlayerTransferTypeStringSubHostTransfer(2, "Sub", "Other"), "to Other");
    // Type 1 has a label in the plain transfer function but none between sub-hosts, where it is
    // treated like the unknown type 7.
    EXPECT_EQ(GC::getHostToPlayerTransferTypeStringSubHostTransfer(1, "Sub", "Other"), "");
    EXPECT_EQ(GC::getHostToPlayerTransferTypeStringSubHostTransfer(7, "Sub", "Other"), "");
}

} // namespace
