// Amounts typed as the shown language writes them, key by key, into the fields
// where a person types them, through the whole client as main() starts it: a
// ring table's buy-in and the points a league's host adds. What goes out on
// the wire is the figure typed, or the field says why it is not.
#include "ScriptedTableRoadFixture.h"

#include "Loc.h"
#include "util/LocalizationHelper.h"
#include "util/Utils.h"
#include "view/league/points/PRManuallyAddedPointsLeagueView.h"

#include <QQuickItem>

#include <optional>

using namespace felt;
using namespace felt::test;

namespace {

class TypedAmountsRoad : public ScriptedTableRoad {
protected:
    void TearDown() override
    {
        LocalizationHelper::setLanguage(QStringLiteral("English"));
        ScriptedTableRoad::TearDown();
    }
    static QString errorOf(QQuickItem* field) { return field ? field->property("errorString").toString() : QString(); }
    // A shown control of a pop-up, by its name or the pop-up's property of that name.
    static QQuickItem* control(QQuickItem* popup, const char* name)
    {
        QQuickItem* item = visibleIn(popup, QString::fromLatin1(name));
        return item ? item : popup->property(name).value<QQuickItem*>();
    }
    // The fields after the id of each frame of that id the client sent.
    QList<WireReader> sent(qint32 id) const
    {
        QList<WireReader> out;
        for (const ScriptedGameServer::Frame& f : game.messages(id)) {
            WireReader in(f.payload);
            in.readInt();
            out.append(in);
        }
        return out;
    }
};

} // namespace

// The buy-in dialog of a ring table the hero watches, from 20 to 2,000: what
// the server has on the wire is the figure typed; a text that is no figure in
// the shown language keeps the dialog open with the field's error and sends
// nothing, never another figure ("25,5" is not 255 in English, nor 12.345 rounded).
TEST_F(TypedAmountsRoad, ABuyInTypedInTheShownLanguageSendsTheFigureTyped)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    RingGameTableView* ring = openTable(0);
    ASSERT_TRUE(ring);
    const qint32 b = ring->getTableID();
    const QString nnbsp = QString(QChar(0x202F));
    struct Case {
        const char* language;
        QString typed;
        std::optional<qint64> hundredths; // none: refused
    } cases[] = {
        { "English", "25.5", 2550 },
        { "English", "1,234.5", 123450 },
        { "English", "25,5", {} },
        { "English", "12.345", {} },
        { "German", "25,5", 2550 },
        { "German", "25.5", 2550 },
        { "German", "1.234,5", 123450 },
        { "German", "25,555", {} },
        { "French", "25,5", 2550 },
        { "French", "1 234,5", 123450 },
        { "French", "1" + nnbsp + "234", 123400 },
        { "French", "1.234,5", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " \"" << c.typed.toStdString() << '"');
        LocalizationHelper::setLanguage(QString::fromLatin1(c.language));
        // The server offers the buy-in for the free seat 2.
        sendTo(table(Move::s_ringGame_addChipsPopulateDialog, RING, -1, b).i32(2).f64(2000).f64(200000).f64(0).f64(0)
                   .f64(0).i32(GameConstants::CHIPS).boolean(false));
        QQuickItem* dialog = nullptr;
        ASSERT_TRUE(waitFor([&] {
            dialog = PopupManager::instance()->topPopUp();
            return dialog && control(dialog, "addInput") && control(dialog, "addInput")->isVisible();
        }));
        QQuickItem* input = control(dialog, "addInput");
        ASSERT_NO_FATAL_FAILURE(typeInto(input, c.typed));
        EXPECT_EQ(input->property("text").toString(), c.typed) << "the field changed what was typed";
        if (c.hundredths)
            EXPECT_TRUE(errorOf(input).isEmpty()) << errorOf(input).toStdString();
        else
            EXPECT_FALSE(errorOf(input).isEmpty()) << "no error while it is typed";
        const qsizetype before = game.messages(Move::c_ringGame_addChips).size();
        QQuickItem* ok = control(dialog, "okButton");
        ASSERT_TRUE(ok && ok->isVisible());
        scene.window->grabWindow();
        scene.click(ok);
        if (c.hundredths) {
            ASSERT_TRUE(waitFor([&] { return game.messages(Move::c_ringGame_addChips).size() == before + 1; }));
            WireReader in = sent(Move::c_ringGame_addChips).last();
            for (int i = 0; i < 5; ++i)
                in.readInt();
            EXPECT_EQ(std::llround(in.readDouble()), *c.hundredths);
            EXPECT_TRUE(waitFor([&] { return !PopupManager::instance()->popUps().contains(dialog); }));
        } else {
            settle();
            EXPECT_EQ(errorOf(input), LocArg(QStringLiteral("PleaseEnterValidateAmount"),
                                          { Utils::numberText(20), Utils::numberText(2000) }));
            EXPECT_TRUE(PopupManager::instance()->popUps().contains(dialog)) << "the dialog went";
            EXPECT_EQ(game.messages(Move::c_ringGame_addChips).size(), before);
            scene.save(QStringLiteral("typed_amounts_refused_buy_in_%1").arg(QString::fromLatin1(c.language)));
            PopupManager::instance()->removeAllPopUps();
        }
        settle();
    }
}

// The points a league's host adds to a member, from the points screen's own
// button: whole points go as typed; a fraction is cut to whole points, and the
// field says to what before OK sends them; what is no number in the shown
// language sends nothing ("25,9" in English is not 259).
TEST_F(TypedAmountsRoad, LeaguePointsTypedInTheShownLanguageSendTheFigureTypedOrSayWhatGoes)
{
    constexpr qint32 LEAGUE = 3;
    constexpr qint32 MEMBER = 1004;
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ScreenManager::instance()->open(PRManuallyAddedPointsLeagueView::screenConfig(
        LEAGUE, QStringLiteral("Office League"), QStringLiteral("Marta"), MEMBER, true));
    PRManuallyAddedPointsLeagueView* screen = nullptr;
    qsizetype answered = 0;
    // Each load of the screen is answered: nobody has points added yet.
    const auto loaded = [&] {
        for (; answered < game.messages(Move::c_leagues_getLeagueManuallyAddedPoints).size(); ++answered) {
            PayloadBuilder p(Move::s_leagues_getLeagueManuallyAddedPoints);
            p.i32(LEAGUE).i32(0);
            game.sendPayload(0, Move::isCompressed(Move::s_leagues_getLeagueManuallyAddedPoints) ? p.compressedPayload()
                                                                                                 : p.payload());
        }
        screen = current<PRManuallyAddedPointsLeagueView>();
        return screen && screen->currentStateVesk() == QLatin1String("state1");
    };
    const auto bounds = [] {
        return LocArg(QStringLiteral("Validate_NumberMinMax"), { Loc(QStringLiteral("LeaguePointsPrompt")),
                                                                  Utils::shownNumber(-1000000), Utils::shownNumber(1000000) });
    };
    struct Case {
        const char* language;
        QString typed;
        std::optional<qint32> points; // none: nothing sent
        const char* said; // the whole points the field names for a fraction
    } cases[] = {
        { "English", "1,000", 1000, nullptr },
        { "English", "-25", -25, nullptr },
        { "English", "25.9", 25, "25" },
        { "English", "25,9", {}, nullptr },
        { "German", "1.000", 1000, nullptr },
        { "German", "25,9", 25, "25" },
        { "French", "1 000", 1000, nullptr },
        { "French", "-3,7", -3, "-3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " \"" << c.typed.toStdString() << '"');
        LocalizationHelper::setLanguage(QString::fromLatin1(c.language));
        ASSERT_TRUE(waitFor(loaded));
        QQuickItem* add = findIn(ScreenManager::instance()->currentScreen(), QStringLiteral("addPointsButton"));
        ASSERT_TRUE(add && add->isVisible());
        scene.window->grabWindow();
        scene.click(add);
        QQuickItem* dialog = nullptr;
        ASSERT_TRUE(waitFor([&] {
            dialog = PopupManager::instance()->topPopUp();
            return dialog && dialog->objectName() == QLatin1String("PRAddLeaguePointsManuallyDialog");
        }));
        QQuickItem* input = control(dialog, "pointsInput");
        ASSERT_NO_FATAL_FAILURE(typeInto(input, c.typed));
        EXPECT_EQ(input->property("text").toString(), c.typed);
        if (c.said)
            EXPECT_EQ(errorOf(input), LocArg(QStringLiteral("PointsAreWhole"), { QString::fromLatin1(c.said) }));
        else if (c.points)
            EXPECT_TRUE(errorOf(input).isEmpty()) << errorOf(input).toStdString();
        else
            EXPECT_EQ(errorOf(input), bounds());
        if (c.said)
            scene.save(QStringLiteral("typed_amounts_points_fraction_%1").arg(QString::fromLatin1(c.language)));
        const qsizetype before = game.messages(Move::c_privateRoom_addLeaguePointsAndNote).size();
        QQuickItem* ok = control(dialog, "okButton");
        ASSERT_TRUE(ok && ok->isVisible());
        scene.window->grabWindow();
        scene.click(ok);
        if (c.points) {
            ASSERT_TRUE(waitFor([&] { return game.messages(Move::c_privateRoom_addLeaguePointsAndNote).size() == before + 1; }));
            WireReader in = sent(Move::c_privateRoom_addLeaguePointsAndNote).last();
            EXPECT_EQ(in.readInt(), PLAYER);
            EXPECT_EQ(in.readInt(), LEAGUE);
            EXPECT_EQ(in.readInt(), MEMBER);
            EXPECT_EQ(in.readInt(), *c.points);
            ASSERT_TRUE(waitFor([&] { return !PopupManager::instance()->popUps().contains(dialog); }));
        } else {
            settle();
            EXPECT_EQ(errorOf(input), bounds());
            EXPECT_EQ(game.messages(Move::c_privateRoom_addLeaguePointsAndNote).size(), before);
            PopupManager::instance()->removeAllPopUps();
        }
    }
}
