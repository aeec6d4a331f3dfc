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
#include "view/privateRoom/dialogs/PRPayForPlayers.h"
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
    // The Main tab's "Expires" says the new end without the lobby being opened again.
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("tab_Main")));
    QQuickItem* expiresField = nullptr;
    ASSERT_TRUE(waitFor([&] { return (expiresField = visibleIn(ScreenManager::instance()->currentScreen(), "expiresField")); }));
    EXPECT_EQ(expiresField->property("value").toString(), Utils::getLocaleDateString(expires + 7 * 24 * 3600e3));
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("tab_Host")));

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

// A host-pays account asked for a nickname that is no member's: the refusal
// says so, and the screen leaves its loading look with its list as it was.
TEST_F(DevServerRoomsRoad, AHostPaysAccountForNoMemberIsRefusedAndTheScreenComesBack)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    ASSERT_NO_FATAL_FAILURE(openTab(lobby, "Host"));
    tapNamed(QStringLiteral("payForPlayersButton"));
    ASSERT_TRUE(waitFor([&] { return tag().startsWith("PRPayForPlayers"); }));
    auto* accounts = current<PRPayForPlayers>();
    ASSERT_TRUE(accounts && waitFor([&] { return accounts->currentStateVesk() == "loaded"; }));
    const int listed = accounts->count();
    accounts->addPlayerButton_triggeredHandler(QStringLiteral("Nobody Here"));
    EXPECT_EQ(accounts->currentStateVesk(), "loading");
    auto* refusal = popupWhen<LobbyDialog>([](LobbyDialog* d) { return !d->message().isEmpty(); });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message(), LobbyDialogMessage::getMessage(LobbyDialogMessage::hostPayGoldForPlayer___constraint_noAccountForPlayer));
    ASSERT_TRUE(waitFor([&] { return accounts->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(accounts->count(), listed);
    settle();
    scene.save(QStringLiteral("devserver_rooms_9_host_pays_refused"));
}

// The host closes a ring table of his room from its row of the Tables tab:
// asked first, then the table's server is told (the room's own), which says the
// table is closing and takes it off the room's lists once its hand is over.
TEST_F(DevServerRoomsRoad, TheHostClosesARingTableFromItsRow)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    ASSERT_NO_FATAL_FAILURE(openTab(lobby, "Tables"));
    ASSERT_TRUE(waitFor([&] { return lobby->tablesNum() == 1; }));
    tapNamed(QStringLiteral("closeTableButton"));
    ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts().first(), Loc("CloseTable") + ": " + LocArg("ConfirmCloseRingGameTable", { "Home Table 1/2" }));
    settle();
    scene.save(QStringLiteral("devserver_rooms_10_close_table_asked"));
    press(topAlert(), 1); // No: nothing happens
    settle();
    EXPECT_EQ(lobby->tablesNum(), 1);

    tapNamed(QStringLiteral("closeTableButton"));
    ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
    press(topAlert(), 0);
    auto* closing = popupWhen<LobbyDialog>([](LobbyDialog* d) { return !d->message().isEmpty(); });
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->message(), LobbyDialogMessage::getMessage(LobbyDialogMessage::closeRingGameTable____tableIsClosing));
    ASSERT_TRUE(waitFor([&] { return lobby->tablesNum() == 0; }, 30000));
    EXPECT_TRUE(game.tables().size() == 3) << "the public tables stay";
}

} // namespace
