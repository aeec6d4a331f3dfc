// The host's room popups as scripts/run shows them, tapped through the whole
// client against the dev game server: extending the room, its listing in the
// room search and who pays the players' gold; a league's previous seasons and
// its renewal.
#include "DevServerRoadFixture.h"

#include "Loc.h"
#include "constants/LobbyDialogMessage.h"
#include "view/dialog/LobbyDialog.h"
#include "util/Utils.h"
#include "view/privateRoom/dialogs/RoomSettingsDialogs.h"
#include "view/privateRoom/prFinishedView/PRFinishedView.h"
#include "view/privateRoom/dialogs/PRViewInvites.h"
#include "view/privateRoom/prView/PRsLeaguesScreen.h"

using namespace felt;
using namespace felt::test;

namespace {

class DevServerRoomsRoad : public DevServerRoad {
protected:
    // A tab of the shown room lobby, tapped.
    void openTab(PRLobbyScreen* lobby, const char* tab)
    {
        ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == "lobbyGroup"; }));
        tapNamed(QStringLiteral("tab_") + tab);
    }
    // The popup a host tool opens, once its reply has loaded it.
    template <class Logic>
    Logic* openPopup(const char* tool)
    {
        tapNamed(QString::fromLatin1(tool));
        return popupWhen<Logic>([](Logic* l) { return l->currentStateVesk() == "loaded"; });
    }
    QQuickItem* topPopup() const { return PopupManager::instance()->topPopUp(); }
};

TEST_F(DevServerRoomsRoad, TheHostsRoomPopupsAreAnsweredAndKeepWhatHeChose)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    ASSERT_NO_FATAL_FAILURE(openTab(lobby, "Host"));
    scene.save(QStringLiteral("devserver_rooms_1_host_tab"));

    // A week more for 10 gold; the lobby then shows the new end.
    const double expires = lobby->dateExpires();
    auto* extend = openPopup<ExtendPrivateRoomDialog>("extendRoomTimeButton");
    ASSERT_TRUE(extend);
    EXPECT_EQ(extend->timeString(), Utils::getStringFromMS(7 * 24 * 3600e3));
    EXPECT_EQ(extend->goldString(), "10");
    scene.save(QStringLiteral("devserver_rooms_2_extend"));
    tapNamed(QStringLiteral("extendButton"), topPopup());
    ASSERT_TRUE(waitFor([&] { return lobby->dateExpires() > expires; }));
    EXPECT_DOUBLE_EQ(lobby->dateExpires(), expires + 7 * 24 * 3600e3);
    ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
    EXPECT_TRUE(alerts().first().startsWith(Loc("Extended") + ": ")) << alerts().first().toStdString();
    press(topAlert(), 0);
    settle();

    // Listed in the search: the host unticks it; the popup shows his choice when opened again.
    auto* search = openPopup<PRHostIsSearchDialog>("appearsInSearchButton");
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->flag());
    tapNamed(QStringLiteral("isSearchInput"), topPopup());
    EXPECT_FALSE(search->flag());
    scene.save(QStringLiteral("devserver_rooms_3_search"));
    tapNamed(QStringLiteral("okButton"), topPopup());
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() == 0; }));
    search = openPopup<PRHostIsSearchDialog>("appearsInSearchButton");
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->flag());
    PopupManager::instance()->removeAllPopUps();
    settle();

    // The host takes on his players' gold.
    auto* pays = openPopup<PayGoldForPlayersDialog>("payGoldForPlayersButton");
    ASSERT_TRUE(pays);
    EXPECT_FALSE(pays->flag());
    tapNamed(QStringLiteral("isHostPayGoldForPlayersInput"), topPopup());
    tapNamed(QStringLiteral("okButton"), topPopup());
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() == 0; }));
    pays = openPopup<PayGoldForPlayersDialog>("payGoldForPlayersButton");
    ASSERT_TRUE(pays);
    EXPECT_TRUE(pays->flag());
    scene.save(QStringLiteral("devserver_rooms_4_host_pays"));
}

TEST_F(DevServerRoomsRoad, ALeaguesPreviousSeasonsAndItsRenewal)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedLeague(lobby));

    // The running season and the one before; a tap on that one opens it as ended.
    ASSERT_NO_FATAL_FAILURE(openTab(lobby, "Main"));
    auto* seasons = openPopup<LeaguePreviousSeasonsDialog>("leaguesPreviousSeasonsButton");
    ASSERT_TRUE(seasons);
    ASSERT_EQ(seasons->previousSeasons().size(), 2);
    EXPECT_EQ(seasons->previousSeasons()[0].toMap().value("roomID").toString(), "1004");
    EXPECT_EQ(seasons->previousSeasons()[1].toMap().value("roomID").toString(), "1007");
    scene.save(QStringLiteral("devserver_rooms_5_seasons"));
    tapNamed(QStringLiteral("seasonRow1"), topPopup());
    ASSERT_TRUE(waitFor([&] { return tag() == "PRFinishedView roomTypeID: 3 roomID: 1007"; }));
    auto* ended = current<PRFinishedView>();
    ASSERT_TRUE(ended && waitFor([&] { return ended->currentStateVesk() == "lobbyGroup"; }));
    ended->closeIcon_onClick();
    ASSERT_TRUE(waitFor([&] { return tag() == "LeagueLobbyScreen: 3|1004"; }));

    // Renewing asks first, quoting the league's price; Yes renews it.
    ASSERT_NO_FATAL_FAILURE(openTab(lobby, "Host"));
    EXPECT_FALSE(lobby->isRenewSeason());
    tapNamed(QStringLiteral("renewLeagueButton"));
    ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts().first(), Loc("RenewLeague") + ": " + LocArg("ConfirmRenewLeagueWithGold", { "20" }));
    press(topAlert(), 0);
    ASSERT_TRUE(waitFor([&] { return lobby->isRenewSeason(); }));
    // The server's notice says so.
    ASSERT_TRUE(waitFor([] { return felt::test::popupsOf("LobbyDialogView") == 1; }));
    EXPECT_EQ(PopupManager::instance()->topPopUp()->property("logic").value<LobbyDialog*>()->message(),
        LobbyDialogMessage::getMessage(LobbyDialogMessage::renewLeague____leagueRenewed));
    settle();
    scene.save(QStringLiteral("devserver_rooms_6_league_renewed"));
}

} // namespace

namespace {

// Another host's invitation arrives while the account is logged in (as the
// console's "invite" sends it): the alert names the room, and its button opens
// the invitations, where it waits with the others.
TEST_F(DevServerRoomsRoad, AnInvitationArrivesAndOpensTheInvitations)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    EXPECT_EQ(game.command(QStringLiteral("invite")), "an invitation is sent");
    ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts().first(), Loc("Invite") + ": "
            + LocArg("PRIVATE_ROOM_INVITED_NOTIFICATION", { Loc("ROOM_TYPE____PRIVATE_ROOM"), "Marta's Thursday Game" }))
        << alerts().first().toStdString();
    settle();
    scene.save(QStringLiteral("devserver_rooms_7_invitation_arrived"));
    press(topAlert(), 0); // View invitations
    ASSERT_TRUE(waitFor([&] { return tag() == PRViewInvites::getTag(); }));
    auto* invites = current<PRViewInvites>();
    ASSERT_TRUE(invites && waitFor([&] { return invites->currentStateVesk() == "loaded"; }));
    QStringList rooms;
    for (const QVariant& i : invites->invites())
        rooms << i.toMap().value("roomName").toString();
    EXPECT_TRUE(rooms.contains("Marta's Thursday Game")) << rooms.join(", ").toStdString();
    EXPECT_EQ(rooms.size(), 3);
}

// A player who joins the hosted room ("join", or one invited by code to a new
// room) counts in its lobby at once; one who joins the hosted league grows its pot.
TEST_F(DevServerRoomsRoad, APlayerWhoJoinsCountsInTheLobbyAndGrowsALeaguesPot)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == "lobbyGroup" && lobby->tablesNum() == 1; }));
    const int members = lobby->numPlayers();
    EXPECT_TRUE(game.command(QStringLiteral("join")).startsWith("Nadia joined the room"));
    ASSERT_TRUE(waitFor([&] { return lobby->numPlayers() == members + 1; }));
    EXPECT_EQ(find("playersField")->property("value").toString(), QString::number(members + 1));
    settle();
    scene.save(QStringLiteral("devserver_rooms_8_player_joined"));
    lobby->close();

    PRsLeaguesScreen* rooms = nullptr;
    ASSERT_TRUE(waitFor([&] { return tag() == "PRsLeaguesScreen"; }));
    rooms = current<PRsLeaguesScreen>();
    rooms->rowTapped(2);
    ASSERT_TRUE(waitFor([&] { return tag() == "LeagueLobbyScreen: 3|1004"; }));
    PRLobbyScreen* league = current<PRLobbyScreen>();
    ASSERT_TRUE(league && waitFor([&] { return league->currentStateVesk() == "lobbyGroup"; }));
    const QString pot = league->leaguePotString();
    // Its lists are in: its subscriptions reached the server.
    ASSERT_TRUE(waitFor([&] { return league->sngsNum() == 2; }));
    const QString joined = game.command(QStringLiteral("join"));
    ASSERT_TRUE(waitFor([&] { return league->leaguePotString() != pot; })) << joined.toStdString() << " " << pot.toStdString();
    EXPECT_EQ(league->leaguePotString(), Utils::formatChipsFIXED(18450.5 + 100 + 100, true)) << "two have joined it by now";
}

} // namespace
