// The tournament forms over loopback against the scripted server, with the real
// screen manager, pop-up manager and root handlers: opened from the room lobby's
// Host tab, checked, filled, created; the payout creator and the templates; two
// forms of one room type open at once take only their own replies.
#include "view/RoomRoadFixture.h"
#include "view/PrintQString.h"
#include "support/RoomWire.h"

#include "constants/GameConstants.h"
#include "wire/WireReader.h"
#include "privateRoom/TourneyForms.h"
#include "view/helpers/PopupManager.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"
#include "view/privateRoom/templates/TemplateTourneyView.h"
#include "view/tournament/payoutCreator/PayoutCreator.h"

#include <QImage>

using namespace felt;
using namespace felt::test;

namespace {

constexpr qint32 ME = 7;

class TourneyFormsRoadTest : public RoomRoadTest {
protected:
    // Types as a person does: the field takes the focus and gets the keys.
    void typeInto(const QString& name, const QString& text)
    {
        QQuickItem* input = nullptr;
        ASSERT_TRUE(waitFor([&] { return (input = visibleNamed(name)) != nullptr; })) << name.toStdString();
        scrollIntoView(input);
        scene.click(input);
        QMetaObject::invokeMethod(input, "selectAll");
        QTest::keyClick(scene.window, Qt::Key_Backspace);
        for (QChar ch : text)
            QTest::keyClick(scene.window, ch.toLatin1());
        settleFor(20);
    }
    QString alertText() const
    {
        QQuickItem* top = PopupManager::instance()->topPopUp();
        return top ? top->property("message").toString() : QString();
    }
    void answerQuery(qint32 id, qint32 type, qint32 roomID)
    {
        PayloadBuilder p(id);
        p.i32(type).i32(roomID).boolean(true).boolean(false).boolean(false).f64(0).f64(0).f64(0);
        server.sendPayload(0, p.payload());
    }
    // A form opened for one room and shown with its fields.
    template <class Form>
    Form* openForm(qint32 roomID, qint32 queryReply)
    {
        sm->open(Form::screenConfig(server.addressKey(), 2, roomID, QStringLiteral("Room")));
        auto* f = current<Form>();
        if (!f)
            return nullptr;
        answerQuery(queryReply, 2, roomID);
        waitFor([&] { return f->currentStateVesk() == "mainState"; });
        return f;
    }
    // The text of the pop-up on top: an alert's message, or the server-text popup's.
    QString topText() const
    {
        QQuickItem* top = PopupManager::instance()->topPopUp();
        if (!top)
            return QString();
        const QString text = top->property("message").toString();
        QObject* logic = top->property("logic").value<QObject*>();
        return text.isEmpty() && logic ? logic->property("message").toString() : text;
    }
    // Saves the form's content as a template under a name typed in the name dialog.
    void saveAsTemplate(TourneyForm* f, const QString& name)
    {
        f->addTemplateButton_triggeredHandler();
        ASSERT_TRUE(waitFor([&] { return visibleNamed("templateNameInput") != nullptr; }));
        typeInto("templateNameInput", name);
        tap("okButton");
    }
    void fillSng(TourneyForm* f, const QString& name)
    {
        f->setField("t_nameInput", name);
        f->setField("t_descInput", "Six seats, fast blinds");
        f->setField("buyInInput", "2.5");
        f->setField("feeInput", "0.25");
        f->setField("maxPlayersInput", "6");
        f->setField("payoutListInput", "65, 35");
        settleFor(20);
    }
};

TEST_F(TourneyFormsRoadTest, SitAndGoFromTheHostTabCheckedFilledAndCreated)
{
    server.sendPayload(0, viewLobbyPayload(room(2, 57, QStringLiteral("Thursday Club")), GameConstants::ROOM_ROLE_HOST, 4, 2500));
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() != nullptr; }));
    tap("tab_Host");
    shoot("tourney_forms_host_tab");
    tap("host_addSNG");
    auto* form = current<PRAddSNG>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->tag(), "PRAddSNG 2 57");
    EXPECT_EQ(last(Move::c_privateRooms_create_sng_query), PayloadBuilder(Move::c_privateRooms_create_sng_query).i32(ME).i32(2).i32(57).payload());
    EXPECT_EQ(form->currentStateVesk(), "loading");

    // Another room's reply changes nothing; this room's shows the form.
    answerQuery(Move::s_privateRooms_create_sng_query, 2, 99);
    settleFor(50);
    EXPECT_EQ(form->currentStateVesk(), "loading");
    answerQuery(Move::s_privateRooms_create_sng_query, 2, 57);
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "mainState"; }));
    ASSERT_EQ(form->blindSchedule().rows().size(), 25);

    // Create with no name: the name page opens with the error on the field.
    tap("addSNGButton");
    EXPECT_EQ(form->currentStateVesk(), "nameDescriptionState");
    EXPECT_EQ(form->errors().value("t_nameInput").toString(), Loc("NameRequired"));
    QQuickItem* nameInput = visibleNamed("t_nameInput");
    ASSERT_TRUE(nameInput);
    EXPECT_EQ(nameInput->property("errorString").toString(), Loc("NameRequired"));
    EXPECT_TRUE(nameInput->hasActiveFocus());
    shoot("tourney_forms_sng_error");

    // Typed by hand, the name reaches the form.
    typeInto("t_nameInput", "Turbo <b>6</b>");
    EXPECT_EQ(form->fields().value("t_nameInput").toString(), "Turbo <b>6</b>");
    fillSng(form, "Turbo <b>6</b>");
    form->setField("numToCreate_PickerList", 2);
    form->showPage("mainState");
    shoot("tourney_forms_sng_filled");

    tap("addSNGButton");
    EXPECT_EQ(form->currentStateVesk(), "loading");
    PayloadBuilder want(Move::c_privateRooms_create_SNG_createX_2);
    want.i32(ME).i32(2).i32(57).i32(13).i32(6).i32(10).f64(250).f64(25).f64(1500).i32(30).i32(7).i32(0);
    want.str("Turbo <b>6</b>").str("Six seats, fast blinds");
    want.i32(2).i32(1).f64(65).i32(2).f64(35);
    // The first 25 built-in levels at 300 seconds: no ante before level 10.
    const int sb[25] = { 10, 15, 20, 25, 30, 40, 50, 60, 75, 100, 125, 150, 200, 250, 300, 400, 500, 600, 700, 800,
        1000, 1250, 1500, 2000, 2500 };
    want.i32(25);
    for (int i = 0; i < 25; ++i)
        want.i32(i + 1).f64(sb[i]).f64(2 * sb[i]).f64(i < 9 ? 0 : sb[i] / 5.0).f64(300);
    want.i32(0).i32(0).i32(0).f64(0).i32(0).i32(3).i32(0);
    EXPECT_EQ(last(Move::c_privateRooms_create_SNG_createX_2), want.payload());

    // Another room's success is not this form's; its own closes it over the lobby.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_SNG_success).i32(2).i32(99).payload());
    settleFor(50);
    EXPECT_EQ(current<PRAddSNG>(), form);
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_SNG_success).i32(2).i32(57).payload());
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() != nullptr; }));
    EXPECT_EQ(alertText(), Loc("SNGWasAdded"));
}

TEST_F(TourneyFormsRoadTest, MultiTablePagesBountyRuleAndPayoutCreator)
{
    auto* form = openForm<PRAddMTT>(57, Move::s_privateRooms_create_mtt_query);
    ASSERT_TRUE(form);
    shoot("tourney_forms_mtt_main");

    // Re-entry switched on by the host: the bounty becomes 0 and locks; typing a bounty
    // after switching it off again turns re-entry off and empties its fields.
    tap("isReentryInput");
    EXPECT_TRUE(form->flag("isReentryInput"));
    form->setField("numberofEntriesInput", "2");
    form->setField("entrytoLevelInput", "5");
    form->showPage("prizeScheduleState");
    settleFor(20);
    QQuickItem* bounty = visibleNamed("knockoutAmountInput");
    ASSERT_TRUE(bounty);
    EXPECT_FALSE(bounty->isEnabled());
    EXPECT_EQ(bounty->property("text").toString(), "0");
    form->showPage("mainState");
    tap("isReentryInput");
    form->showPage("prizeScheduleState");
    typeInto("knockoutAmountInput", "5");
    EXPECT_EQ(form->text("knockoutAmountInput"), "5");
    EXPECT_FALSE(form->flag("isReentryInput"));
    EXPECT_EQ(form->text("numberofEntriesInput"), "");
    shoot("tourney_forms_mtt_payouts");

    // The payout creator: three places, steep, whole percents, back into the payout text.
    tap("payoutCreatorButton");
    auto* creatorView = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(creatorView);
    auto* creator = qobject_cast<PayoutCreator*>(creatorView->property("logic").value<QObject*>());
    ASSERT_TRUE(creator);
    typeInto("placementsInput", "1");
    tap("nextButton");
    EXPECT_EQ(creator->placementsError(), Loc("PayoutCreatorPlacementsMinMax"));
    typeInto("placementsInput", "3");
    tap("nextButton");
    EXPECT_EQ(creator->currentStateVesk(), "percentagesGroup");
    creator->setSliderValue(50);
    creator->setFixed(0);
    settleFor(30);
    shoot("tourney_forms_payout_creator");
    tap("submitButton");
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    EXPECT_EQ(form->text("payoutListInput"), "47, 32, 21");

    // A blind length out of range stops on the blind page.
    form->setField("t_nameInput", "Sunday Major");
    form->setField("t_descInput", "Deep stacks");
    form->setField("buyInInput", "10");
    form->showPage("blindsScheduleState");
    typeInto("blindsSecondsBetweenInput", "9");
    EXPECT_EQ(form->blindSchedule().rows().last().entryString, "2500/5000 +500 9");
    form->showPage("mainState");
    tap("addMTTButton");
    EXPECT_EQ(form->currentStateVesk(), "blindsScheduleState");
    EXPECT_EQ(form->errors().value("blindsSecondsBetweenInput").toString(), Loc("createTourney__constraint__blindsSecondsLength"));
    EXPECT_EQ(count(Move::c_privateRooms_create_MTT_createX_3), 0);
    shoot("tourney_forms_mtt_error");

    typeInto("blindsSecondsBetweenInput", "600");
    typeInto("blindsNumLevelsInput", "10");
    EXPECT_EQ(form->blindSchedule().rows().size(), 10);
    shoot("tourney_forms_mtt_blinds");
    form->showPage("mainState");
    tap("addMTTButton");
    const QByteArray sent = last(Move::c_privateRooms_create_MTT_createX_3);
    ASSERT_FALSE(sent.isEmpty());
    // The payout entries and the ten levels at 600 seconds travel as the pages show them.
    WireReader r(sent);
    r.readInt();
    for (int i = 0; i < 13; ++i)
        i == 8 || i == 9 || i == 10 ? (void)r.readDouble() : (void)r.readInt();
    r.readInt();
    EXPECT_EQ(r.readString(), "Sunday Major");
    r.readString();
    ASSERT_EQ(r.readInt(), 3);
    EXPECT_EQ(r.readInt(), 1);
    EXPECT_EQ(r.readDouble(), 47);
    r.readInt(); r.readDouble(); r.readInt(); r.readDouble();
    ASSERT_EQ(r.readInt(), 10);
    EXPECT_EQ(r.readInt(), 1);
    r.readDouble(); r.readDouble(); r.readDouble();
    EXPECT_EQ(r.readDouble(), 600);

    // A refusal for the room brings the main page back with the server's text.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_MTT_fail).i32(2).i32(57).i32(1).payload());
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "mainState"; }));
    EXPECT_EQ(form->text("t_nameInput"), "Sunday Major");
}

TEST_F(TourneyFormsRoadTest, TwoFormsOfOneRoomTypeTakeOnlyTheirOwnTemplateAndSave)
{
    auto* a = openForm<PRAddSNG>(57, Move::s_privateRooms_create_sng_query);
    ASSERT_TRUE(a);
    auto* b = openForm<PRAddSNG>(58, Move::s_privateRooms_create_sng_query);
    ASSERT_TRUE(b);
    fillSng(b, "Kept by B");

    // The list opened from B belongs to B.
    b->useTemplateButton_triggeredHandler();
    auto* list = current<TemplateTourneyView>();
    ASSERT_TRUE(list);
    EXPECT_EQ(last(Move::c_privateroom_template_getAll), PayloadBuilder(Move::c_privateroom_template_getAll).i32(ME).i32(2).i32(1).payload());
    {
        PayloadBuilder p(Move::s_privateroom_template_getAll);
        p.i32(1).i32(600).i32(2).str("Friday <i>Turbo</i>");
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return list->count() == 1; }));
    shoot("tourney_forms_templates");
    tap("selectButton");
    ASSERT_EQ(current<PRAddSNG>(), b);
    // One template get: B's.
    EXPECT_EQ(last(Move::c_privateRooms_template_get), PayloadBuilder(Move::c_privateRooms_template_get).i32(ME).i32(2).i32(600).i32(1).payload());
    settleFor(50);
    EXPECT_EQ(count(Move::c_privateRooms_template_get), 1);
    EXPECT_EQ(a->currentStateVesk(), "mainState");
    EXPECT_EQ(b->currentStateVesk(), "loading");
    {
        PayloadBuilder p(Move::s_privateRooms_template_get_SNG);
        p.i32(600).i32(2).i32(13).i32(9).i32(7).money(5).money(0.5).f64(2000).i32(40).i32(10).boolean(true);
        p.str("Friday Turbo").str("Nine seats").i32(2).i32(1).f64(70).i32(2).f64(30);
        p.i32(2).i32(1).f64(5).f64(10).f64(0).f64(120).i32(2).f64(10).f64(20).f64(1.5).f64(120);
        p.boolean(false).i32(0).i32(0).money(0).boolean(true).str("Friday <i>Turbo</i>").boolean(false);
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return b->currentStateVesk() == "mainState"; }));
    EXPECT_EQ(b->text("t_nameInput"), "Friday Turbo");
    EXPECT_EQ(b->text("maxPlayersInput"), "9");
    EXPECT_EQ(b->text("buyInInput"), "5");
    EXPECT_EQ(b->text("payoutListInput"), "70, 30");
    EXPECT_EQ(b->index("playersPerTableInput"), 5); // 7 seats
    ASSERT_EQ(b->blindSchedule().rows().size(), 2);
    EXPECT_EQ(b->blindSchedule().rows()[1].entryString, "10/20 +1.5 120");
    EXPECT_EQ(a->text("t_nameInput"), "");
    EXPECT_EQ(alertText(), LocArg("TemplateLoadedX", { "Friday <i>Turbo</i>" }));
    PopupManager::instance()->removeAllPopUps();

    // A sends its create and waits; B saves a template under a typed name.
    fillSng(a, "Made by A");
    a->addButton_triggeredHandler();
    ASSERT_EQ(a->currentStateVesk(), "loading");
    b->addTemplateButton_triggeredHandler();
    settleFor(30);
    ASSERT_TRUE(PopupManager::instance()->topPopUp());
    tap("okButton");
    EXPECT_FALSE(visibleNamed("templateNameInput") == nullptr) << "no name: the dialog stays";
    typeInto("templateNameInput", "Nine seats");
    tap("okButton");
    const QByteArray saved = last(Move::c_privateRooms_create_template_SNG_2);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(saved.contains(QByteArray("Nine seats")));
    EXPECT_EQ(b->currentStateVesk(), "loading");

    // B's save reply reaches B only: A keeps waiting for its create.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_template_SNG_success).i32(2).i32(58).payload());
    ASSERT_TRUE(waitFor([&] { return b->currentStateVesk() == "mainState"; }));
    EXPECT_EQ(alertText(), Loc("TemplateAdded"));
    EXPECT_EQ(a->currentStateVesk(), "loading");
    // A save reply naming A's room is not A's either: A sent no save.
    server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_create_template_SNG_success).i32(2).i32(57).payload());
    settleFor(50);
    EXPECT_EQ(a->currentStateVesk(), "loading");
}

TEST_F(TourneyFormsRoadTest, LoadedTournamentTemplateKeepsItsReentry)
{
    auto* form = openForm<PRAddMTT>(57, Move::s_privateRooms_create_mtt_query);
    ASSERT_TRUE(form);
    form->useTemplateButton_triggeredHandler();
    auto* list = current<TemplateTourneyView>();
    ASSERT_TRUE(list);
    EXPECT_EQ(last(Move::c_privateroom_template_getAll), PayloadBuilder(Move::c_privateroom_template_getAll).i32(ME).i32(2).i32(0).payload());
    {
        PayloadBuilder p(Move::s_privateroom_template_getAll);
        p.i32(1).i32(610).i32(2).str("Re-entry Sunday");
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return list->count() == 1; }));
    tap("selectButton");
    ASSERT_EQ(current<PRAddMTT>(), form);
    EXPECT_EQ(last(Move::c_privateRooms_template_get), PayloadBuilder(Move::c_privateRooms_template_get).i32(ME).i32(2).i32(610).i32(0).payload());
    {
        PayloadBuilder p(Move::s_privateRooms_template_get_MTT);
        p.i32(610).i32(2).i32(21).i32(4).boolean(true).i32(40).i32(8).money(1000000).money(2).f64(3000).i32(45).i32(11).boolean(false);
        p.str("Sunday").str("Re-entry until level 3").i32(1).i32(1).f64(100);
        p.i32(1).i32(1).f64(25).f64(50).f64(0).f64(600);
        p.boolean(false).i32(0).i32(0).money(0).boolean(false).str("Re-entry Sunday");
        p.boolean(true).money(500).boolean(true).f64(12500).boolean(false).i32(0).i32(0);
        p.boolean(true).i32(2).i32(3).boolean(true).money(0);
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "mainState"; }));
    // The form's own writes leave the bounty/re-entry rule alone.
    EXPECT_TRUE(form->flag("isReentryInput"));
    EXPECT_EQ(form->text("numberofEntriesInput"), "2");
    EXPECT_EQ(form->text("entrytoLevelInput"), "3");
    EXPECT_EQ(form->text("knockoutAmountInput"), "0");
    EXPECT_EQ(form->text("buyInInput"), "1000000");
    EXPECT_EQ(form->text("timeBankTimeSecondsInput"), "12.5");
    EXPECT_EQ(form->text("maxPlayersInput"), "40");
    EXPECT_EQ(form->index("gameTypeIDInput"), 3); // Limit Omaha
    // No speed of 45 seconds in the picker: the action time stays at 30.
    EXPECT_EQ(form->index("playerTimeoutSecondsInput"), 5);
    PopupManager::instance()->removeAllPopUps();
    shoot("tourney_forms_mtt_template_loaded");
}

TEST_F(TourneyFormsRoadTest, LeagueSitAndGoAutoFillAndRankingRefusal)
{
    sm->open(PRAddSNG::screenConfig(server.addressKey(), 3, 17, QStringLiteral("Office League")));
    auto* form = current<PRAddSNG>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->tag(), "PRAddSNG 3 17");
    answerQuery(Move::s_privateRooms_create_sng_query, 3, 17);
    ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "mainState"; }));
    fillSng(form, "League Turbo");
    form->setField("maxPlayersInput", "");
    tap("leagueSettingsRow");
    ASSERT_EQ(form->currentStateVesk(), "leagueSettingsState");

    // Auto-fill counts the players field.
    tap("autoFillButton");
    EXPECT_EQ(alertText(), Loc("PlayersMustBeSetFirst"));
    PopupManager::instance()->removeAllPopUps();
    form->setField("maxPlayersInput", "4");
    tap("isRankedCheckbox");
    EXPECT_TRUE(form->flag("isRankedCheckbox"));
    tap("autoFillButton");
    EXPECT_EQ(form->text("rankingTextInput"), "1=4, 2=3, 3=2, 4=1, ");
    form->setField("knockoutPointsInput", "2");

    // A place given twice is refused with an alert over the league page.
    form->setField("rankingTextInput", "1=4, 2=3, 1=1");
    form->showPage("mainState");
    tap("addSNGButton");
    EXPECT_EQ(form->currentStateVesk(), "leagueSettingsState");
    EXPECT_EQ(alertText(), LocArg("PlacementUsedMoreThanOnce", { "1" }));
    EXPECT_EQ(count(Move::c_privateRooms_create_SNG_createX_2), 0);
    shoot("tourney_forms_league_ranking_error");
}

// The server refuses a template save (the room's limit is reached) with the
// refusal reply of the form's kind: its text shows and the form comes back with
// what the host typed, for a sit-and-go and for a tournament alike.
TEST_F(TourneyFormsRoadTest, ARefusedTemplateSaveShowsWhyAndGivesTheFormBack)
{
    const auto refuse = [&](TourneyForm* form, qint32 saveMove, qint32 refusalMove) {
        form->setField("t_descInput", "Kept as typed");
        form->setField("buyInInput", "2.5");
        form->setField("payoutListInput", "65, 35");
        form->showPage("nameDescriptionState");
        typeInto("t_nameInput", "Friday Turbo");
        form->showPage("mainState");
        saveAsTemplate(form, "Friday");
        ASSERT_EQ(count(saveMove), 1) << form->lastFailure().key.toStdString();
        EXPECT_EQ(form->currentStateVesk(), "loading");
        // Another room's refusal is not this save's.
        server.sendPayload(0, PayloadBuilder(refusalMove).i32(2).i32(99).i32(100).payload());
        settleFor(50);
        EXPECT_EQ(form->currentStateVesk(), "loading");
        server.sendPayload(0, PayloadBuilder(refusalMove).i32(2).i32(57).i32(100).payload());
        ASSERT_TRUE(waitFor([&] { return form->currentStateVesk() == "mainState"; }));
        EXPECT_TRUE(waitFor([&] { return topText() == Loc("pr____templateMaxNumReached"); })) << topText().toStdString();
        EXPECT_EQ(form->text("t_nameInput"), "Friday Turbo");
        EXPECT_EQ(form->text("t_descInput"), "Kept as typed");
        EXPECT_EQ(form->text("buyInInput"), "2.5");
        PopupManager::instance()->removeAllPopUps();
        // The form is the host's again: a second save goes out.
        saveAsTemplate(form, "Friday 2");
        EXPECT_EQ(count(saveMove), 2);
        form->close();
        settleFor(20);
    };
    {
        SCOPED_TRACE("sit-and-go");
        auto* sng = openForm<PRAddSNG>(57, Move::s_privateRooms_create_sng_query);
        ASSERT_TRUE(sng);
        sng->setField("maxPlayersInput", "6");
        refuse(sng, Move::c_privateRooms_create_template_SNG_2, Move::s_privateRooms_create_SNG_fail);
    }
    {
        SCOPED_TRACE("tournament");
        auto* mtt = openForm<PRAddMTT>(57, Move::s_privateRooms_create_mtt_query);
        ASSERT_TRUE(mtt);
        refuse(mtt, Move::c_privateRooms_create_template_MTT_3, Move::s_privateRooms_create_MTT_fail);
    }
}

} // namespace
