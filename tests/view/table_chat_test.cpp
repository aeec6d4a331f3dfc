// The table chat's line kinds, colours and rolling lists.
#include "util/LocalizationHelper.h"
#include "view/table/chat/ChatExtra.h"

#include <gtest/gtest.h>

using namespace felt;

namespace {

// Fills ChatExtra boxes directly, with no server or dialog, and checks the stored lines, the list
// picked for display and the limits of the rolling lists. One call of each line kind fixes its
// colours and bold flags, and the dealer flag then switches the shown lines from the players' list
// to the full one.
TEST(TableChat, LineKindsAndColours)
{
    static const bool loaded = [] { LocalizationHelper::init(); return true; }();
    Q_UNUSED(loaded);
    ChatExtra chat;
    chat.admin("maintenance soon");
    chat.dealer("Bob wins", QList<int>{0, 13, 26, 39, 51});
    // A line may have a nickname and cards but no message; the display map reports that through
    // hasMessage.
    chat.dealerWithNickname("FLOP", std::nullopt, QList<int>{12, 36, 47});
    chat.dealerStrong("Bob was merged");
    chat.observer("rail", "gl");
    // The last argument picks the nickname's colour: 3 gives 0xFF8000 below and 12 gives black.
    chat.player("Ann", "nh", 3);
    chat.player("Zed", "hi", 12);
    const auto& all = chat.longListCollection_all();
    ASSERT_EQ(all.size(), 7);
    EXPECT_EQ(*all[0]->nickname, "Admin");
    EXPECT_TRUE(all[0]->boldNickname && all[0]->boldMessage);
    EXPECT_EQ(all[0]->colorNickname, 0xDC402Fu);
    EXPECT_FALSE(all[1]->nickname);
    EXPECT_EQ(all[1]->colorMessage, 0x939AAEu);
    EXPECT_TRUE(all[2]->boldNickname);
    EXPECT_FALSE(all[2]->message);
    EXPECT_EQ(all[3]->colorMessage, 0xD74838u);
    EXPECT_TRUE(all[3]->boldMessage);
    EXPECT_EQ(all[4]->colorNickname, 0xFFE599u);
    EXPECT_EQ(all[5]->colorNickname, 0xFF8000u);
    EXPECT_EQ(all[6]->colorNickname, 0x000000u);
    // Dealer lines stay out of the players-only lists.
    EXPECT_EQ(chat.longListCollection_playerOnly().size(), 3);
    // Before the flag is set, the players' list is the one shown.
    EXPECT_EQ(chat.shownLines().size(), 3);
    chat.setIsDealerChat(true);
    EXPECT_EQ(chat.shownLines().size(), 7);
    const QVariantMap flop = chat.shownLines()[2].toMap();
    // The colon is added for display; the stored nickname was given without it.
    EXPECT_EQ(flop.value("nickname").toString(), "FLOP:");
    EXPECT_FALSE(flop.value("hasMessage").toBool());
    EXPECT_EQ(flop.value("cards").toList().size(), 3);
}

TEST(TableChat, RollingListsKeepTheNewest)
{
    ChatExtra chat;
    for (int i = 0; i < 51; ++i)
        chat.player("p", QString::number(i), 0);
    EXPECT_EQ(chat.shortListCollection_all().size(), 10);
    EXPECT_EQ(*chat.shortListCollection_all().first()->message, "41");
    EXPECT_EQ(chat.longListCollection_playerOnly().size(), 50);
    EXPECT_EQ(*chat.longListCollection_playerOnly().first()->message, "1");
    chat.reset();
    EXPECT_TRUE(chat.longListCollection_all().isEmpty());
}

} // namespace
