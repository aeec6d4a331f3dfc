/*
 * Tests the registry that keeps one Lobby for each pair of room type and room id, what it drops
 * when a server is lost, and the row texts that its lists give to views. The registry is static,
 * so the fixture calls clearAll() before and after each test. The two tests that change the
 * language also reset the shared LocData as their last step. The final test covers the static set
 * of joined tournaments, which it clears itself.
 */
#include "constants/GameConstants.h"
#include "controllers/LobbyFactory.h"
#include "models/JoinedTournaments.h"
#include "util/LocData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace felt;

namespace {

class LobbyFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { LobbyFactory::clearAll(); }
    void TearDown() override { LobbyFactory::clearAll(); }

    static std::shared_ptr<LobbyRingGameTableModel> ring(qint32 id, const QString& server)
    {
        auto r = std::make_shared<LobbyRingGameTableModel>();
        r->tableID = id;
        r->IP_Port = server;
        return r;
    }
    static std::shared_ptr<LobbyFastPokerRingGameModel> pool(qint32 id, const QString& server)
    {
        auto r = std::make_shared<LobbyFastPokerRingGameModel>();
        r->gameID = id;
        r->IP_Port = server;
        return r;
    }
    static std::shared_ptr<LobbyTourneyGridRowModel> tourney(qint32 id, const QString& server)
    {
        auto r = std::make_shared<LobbyTourneyGridRowModel>();
        r->tournamentID = id;
        r->IP_Port = server;
        return r;
    }
    static std::shared_ptr<SlotLotto_GameModel> lotto(qint32 id)
    {
        auto r = std::make_shared<SlotLotto_GameModel>();
        r->tableID = id;
        return r;
    }
    static void fill(Lobby& lobby)
    {
        // The ids run from 1 to 10 without repeating across the lists, odd ones on A:1 and even
        // ones on B:2, so a missing id tells both its list and its server. The lottery rows 9 and
        // 10 name no server.
        lobby.ring.addTables({ring(1, "A:1"), ring(2, "B:2")});
        lobby.fast.addGames({pool(3, "A:1"), pool(4, "B:2")});
        lobby.sng.addTourneys({tourney(5, "A:1"), tourney(6, "B:2")});
        lobby.mtt.addTourneys({tourney(7, "A:1"), tourney(8, "B:2")});
        lobby.slotLotto.addGames({lotto(9), lotto(10)});
    }
};

TEST_F(LobbyFactoryTest, OneLobbyPerRoom)
{
    EXPECT_EQ(LobbyFactory::key(1, -1), "1:-1");
    EXPECT_EQ(LobbyFactory::key(3, 42), "3:42");
    // A lookup doesn't create a lobby: an unknown room gives null.
    EXPECT_EQ(LobbyFactory::getLobby(2, 7), nullptr);

    const auto room = LobbyFactory::createNewLobby(2, 7);
    // This row marks the lobby. Finding it again after the second createNewLobby() shows that the
    // call returned the existing lobby and left its lists alone.
    room->ring.add(ring(1, "A:1"));
    EXPECT_EQ(LobbyFactory::createNewLobby(2, 7), room);
    EXPECT_EQ(LobbyFactory::getLobby(2, 7)->ring.getTables().size(), 1);
    // The same room id under another type is a separate lobby, as both numbers make up the key.
    const auto league = LobbyFactory::createNewLobby(3, 7);
    EXPECT_NE(league, room);
    EXPECT_TRUE(league->isMe(3, 7));
    EXPECT_FALSE(league->isMe(2, 7));
    // The lobbies are listed in the order of their creation. The extra parentheses keep the macro
    // from splitting its argument at the comma inside the braces.
    EXPECT_EQ(LobbyFactory::list(), (QList<std::shared_ptr<Lobby>>{room, league}));

    LobbyFactory::removeLobby(1, -1); // no such lobby
    EXPECT_EQ(LobbyFactory::list().size(), 2);
    LobbyFactory::removeLobby(2, 7);
    EXPECT_EQ(LobbyFactory::getLobby(2, 7), nullptr);
    EXPECT_EQ(LobbyFactory::list(), (QList<std::shared_ptr<Lobby>>{league}));
}

TEST_F(LobbyFactoryTest, LostServerLeavesEveryLobbyAndEmptiesEveryLotteryList)
{
    const auto pub = LobbyFactory::createNewLobby(1, -1);
    const auto room = LobbyFactory::createNewLobby(2, 7);
    fill(*pub);
    fill(*room);

    LobbyFactory::remove("Z:9"); // owns no rows
    for (const auto& lobby : {pub, room}) {
        EXPECT_EQ(lobby->ring.count(), 2);
        EXPECT_EQ(lobby->fast.count(), 2);
        EXPECT_EQ(lobby->sng.count(), 2);
        EXPECT_EQ(lobby->mtt.count(), 2);
        // Lottery rows can't be matched to a server, so the loss of any server empties this list,
        // even one that owns no rows.
        EXPECT_EQ(lobby->slotLotto.count(), 0);
    }

    // Gives the emptied lottery list of pub new rows to lose. The other ids are still listed and
    // are added again without becoming second rows.
    fill(*pub);
    LobbyFactory::remove("A:1");
    // The odd ids came from A:1 and must be gone from both lobbies, while the even ones from B:2
    // stay.
    for (const auto& lobby : {pub, room}) {
        EXPECT_EQ(lobby->ring.getTable(1), nullptr);
        EXPECT_NE(lobby->ring.getTable(2), nullptr);
        EXPECT_EQ(lobby->fast.getGame(3), nullptr);
        EXPECT_NE(lobby->fast.getGame(4), nullptr);
        EXPECT_EQ(lobby->sng.getTourney(5), nullptr);
        EXPECT_NE(lobby->sng.getTourney(6), nullptr);
        EXPECT_EQ(lobby->mtt.getTourney(7), nullptr);
        EXPECT_NE(lobby->mtt.getTourney(8), nullptr);
        EXPECT_EQ(lobby->slotLotto.count(), 0);
    }
}

TEST_F(LobbyFactoryTest, ClearAllEmptiesHeldListsAndForgetsTheLobbies)
{
    const auto pub = LobbyFactory::createNewLobby(1, -1);
    fill(*pub);
    // Takes the address, not a copy, to show that clearAll() empties the container in place and
    // doesn't swap in a new one.
    const auto* container = &pub->ring.getTables();
    LobbyFactory::clearAll();
    EXPECT_EQ(LobbyFactory::getLobby(1, -1), nullptr);
    EXPECT_TRUE(LobbyFactory::list().isEmpty());
    // A screen still holding the old lobby sees its containers, empty.
    EXPECT_EQ(&pub->ring.getTables(), container);
    // Counts can't be negative, so a sum of 0 means that all five lists are empty.
    EXPECT_EQ(pub->ring.count() + pub->fast.count() + pub->sng.count() + pub->mtt.count() + pub->slotLotto.count(), 0);
    // The next creation makes a new, empty lobby.
    const auto again = LobbyFactory::createNewLobby(1, -1);
    // pub still keeps the old lobby alive, so the new one can't reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(again, pub);
    EXPECT_EQ(again->ring.count(), 0);
}

TEST_F(LobbyFactoryTest, UpdateTextRecomputesEveryRow)
{
    const auto pub = LobbyFactory::createNewLobby(1, -1);
    auto r = ring(1, "A:1");
    r->numSeatedPlayers = 3;
    r->maxTablePlayers = 9;
    pub->ring.add(r);
    // Asking for the text makes it from 3 and 9 and keeps it in the row, which is why the direct
    // change below doesn't show until updateText().
    EXPECT_EQ(r->plrsTableText(), "3/9");
    r->numSeatedPlayers = 4; // changed behind the list's back: the made text stays
    EXPECT_EQ(r->plrsTableText(), "3/9");
    LobbyFactory::updateText();
    EXPECT_EQ(r->plrsTableText(), "4/9");
}

// A row's texts are made when a view asks for them, and a language change makes
// the lists announce every row so the shown ones ask again, in the new language.
TEST_F(LobbyFactoryTest, RowTextsFollowALanguageChange)
{
    const auto language = [](const char* none) {
        // One object serves as both arguments of setLanguage(), so whichever of them is searched
        // gives the word under test.
        const LangObject lang{QStringLiteral("Test"), LangDictionary{{QStringLiteral("None"), QString::fromUtf8(none)}}};
        LocData::setLanguage(lang, lang);
    };
    language("None");
    const auto pub = LobbyFactory::createNewLobby(1, -1);
    auto r = ring(1, "A:1");
    r->maxTablePlayers = 6;
    r->minBuyin = 20; // no upper limit
    pub->ring.add(r);
    // add() only queues the row. Without flush() the model has no row 0 to read yet.
    pub->ring.flush();
    EXPECT_FALSE(r->hasTexts());
    // The role is looked up by name, so the test doesn't depend on its number.
    const int role = pub->ring.roleNames().key("buyInText");
    EXPECT_EQ(pub->ring.index(0).data(role).toString(), "20-None");
    EXPECT_TRUE(r->hasTexts());

    // Attached after the flush and the first read, so the single dataChanged counted below belongs
    // to the language change alone.
    QSignalSpy changed(&pub->ring, &QAbstractItemModel::dataChanged);
    language("Aucune");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(pub->ring.index(0).data(role).toString(), "20-Aucune");
    // This text wasn't read in the old language, yet it must come out in the new one like the text
    // that was.
    EXPECT_EQ(pub->ring.index(0).data(pub->ring.roleNames().key("maxBuyInText")).toString(), "Aucune");
    LocData::reset();
}

// Tournament and lottery rows too: a decoded or added row holds no texts until a
// view asks, and a language change brings every shown text in the new language.
TEST_F(LobbyFactoryTest, TournamentAndLotteryTextsFollowALanguageChange)
{
    const auto language = [](const char* players, const char* gold) {
        const LangObject lang{QStringLiteral("Test"),
            LangDictionary{{QStringLiteral("mttEnrolledEntriesString"), QString::fromUtf8(players)},
                {QStringLiteral("CURRENCY_GOLD"), QString::fromUtf8(gold)}}};
        LocData::setLanguage(lang, lang);
    };
    language("*x1* players", "Gold");
    const auto pub = LobbyFactory::createNewLobby(1, -1);
    auto mtt = tourney(7, "A:1");
    mtt->enrolled = 3;
    mtt->entries = 3;
    mtt->maxEntrants = 50;
    pub->mtt.add(mtt);
    auto game = lotto(9);
    game->currencyID = GameConstants::GOLD;
    pub->slotLotto.add(game);
    pub->mtt.flush();
    pub->slotLotto.flush();
    // Neither adding nor announcing a row may make its texts; that work waits until a view reads
    // one.
    EXPECT_FALSE(mtt->hasTexts());
    EXPECT_FALSE(game->hasTexts());

    const int entriesRole = pub->mtt.roleNames().key("mttEnrolledEntriesString");
    const int enrolledRole = pub->mtt.roleNames().key("enrolledText");
    // The role name is spelled this way in the model, and key() finds it only when the spelling
    // matches.
    const int currencyRole = pub->slotLotto.roleNames().key("currnecyString");
    EXPECT_EQ(pub->mtt.index(0).data(entriesRole).toString(), "3 players");
    EXPECT_EQ(pub->slotLotto.index(0).data(currencyRole).toString(), "Gold");
    // Reading one role is enough to set this.
    EXPECT_TRUE(mtt->hasTexts());
    EXPECT_TRUE(game->hasTexts());

    QSignalSpy mttChanged(&pub->mtt, &QAbstractItemModel::dataChanged);
    QSignalSpy lottoChanged(&pub->slotLotto, &QAbstractItemModel::dataChanged);
    language("*x1* joueurs", "Or");
    // Each list announces its row during the setLanguage() call itself, with no flush() in
    // between.
    EXPECT_EQ(mttChanged.count(), 1);
    EXPECT_EQ(lottoChanged.count(), 1);
    EXPECT_EQ(pub->mtt.index(0).data(entriesRole).toString(), "3 joueurs");
    EXPECT_EQ(pub->slotLotto.index(0).data(currencyRole).toString(), "Or");

    // An enrolment push brings the texts made from the counts with it.
    pub->mtt.setEnrolled(7, 4, 4);
    // Read without a flush(): the push changes the row at once, and only its announcement waits.
    EXPECT_EQ(pub->mtt.index(0).data(entriesRole).toString(), "4 joueurs");
    // The new count of 4 stands over maxEntrants, which the push leaves at 50.
    EXPECT_EQ(pub->mtt.index(0).data(enrolledRole).toString(), "4/50");
    LocData::reset();
}

TEST(JoinedTournamentsTest, SetOfPairs)
{
    // The set is static, so entries from elsewhere must go before the sizes below can be exact.
    JoinedTournaments::clear();
    JoinedTournaments::add(13, 500);
    JoinedTournaments::add(13, 500);
    JoinedTournaments::add(19, 500);
    // Both numbers identify an entry: 13 with 500, added twice, counts once, and 19 with 500 is
    // another, which makes 2 and not 3.
    EXPECT_EQ(JoinedTournaments::tourneys().size(), 2);
    EXPECT_TRUE(JoinedTournaments::isPlayerJoined(13, 500));
    EXPECT_FALSE(JoinedTournaments::isPlayerJoined(13, 501));
    JoinedTournaments::remove(13, 500);
    EXPECT_FALSE(JoinedTournaments::isPlayerJoined(13, 500));
    // Removing 13 with 500 must leave this entry, though it shares the tournament number.
    EXPECT_TRUE(JoinedTournaments::isPlayerJoined(19, 500));
    JoinedTournaments::remove(13, 500); // absent: nothing
    JoinedTournaments::clear();
    EXPECT_TRUE(JoinedTournaments::tourneys().isEmpty());
    EXPECT_FALSE(JoinedTournaments::isPlayerJoined(19, 500));
}

} // namespace
