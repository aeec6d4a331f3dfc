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
