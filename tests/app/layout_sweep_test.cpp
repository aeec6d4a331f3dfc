// Every screen and pop-up the client can open, opened through the real screen
// manager and pop-up manager on each stage size the app has (a phone and a
// tablet, both ways up, and a tall phone), with data from the dev server and a
// few scripted replies; each is checked against the layout rules and written
// to screenshots/sweep/<size>/.
#include "DevServerRoadFixture.h"
#include "support/BindingLoopWatch.h"

#include "support/DevGameServer.h"
#include "view/LayoutRules.h"
#include "view/WordBreaks.h"
#include "view/helpers/services/BuildInfo.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "customBootstrap/CoreWiring.h"
#include "view/helpers/screenManager/ScreenLogic.h"
#include "platform/billing/ScriptedBilling.h"
#include "models/SlotLotto_HandWithLinesModel.h"
#include "models/SlotLotto_ReportPlayerModel.h"
#include "constants/GameConstants.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "view/HomeScreen.h"
#include "util/LocalizationHelper.h"
#include "view/privateRoom/reporting/slotLotto/hands/SlotLottoReporting_Hands.h"
#include "view/privateRoom/reporting/slotLotto/lines/SlotLottoReporting_HandDetail.h"
#include "view/DownForMaintenanceScreen.h"
#include "view/UpdateGameRequiredScreen.h"
#include "view/account/PrivacyPolicyScreen.h"
#include "view/account/RegisterScreen.h"
#include "view/dialog/handHistory/HandHistory.h"
#include "view/gps/GPSPermissionCheckScreen.h"
#include "view/lobby/playerAccount/AccountScreen.h"
#include "view/lobby/playerAccount/MySatelliteTicketsScreen.h"
#include "view/lobby/store/GetMoreGoldAndroid.h"
#include "view/lobby/store/GetMoreGoldIOS.h"
#include "view/lobby/store/RubyScreen.h"
#include "view/privateRoom/connecting/ConnectingPrivateRoom.h"
#include "view/privateRoom/dialogs/create/CreateRoomForm.h"
#include "view/privateRoom/finished/PRsLeaguesFinishedScreen.h"
#include "view/privateRoom/dialogs/PRViewInvites.h"
#include "view/privateRoom/invitesFromSearch/SearchForPRsLeaguesView.h"
#include "view/table/SitnGoTourneyTableView.h"
#include "view/tournament/satellite/SatelliteTicketForPlayerView.h"
#include "view/tournament/satellite/SatelliteTicketView.h"
#include "view/lobby/LobbyScreen.h"
#include "view/privateRoom/prView/PRsLeaguesScreen.h"
#include "view/helpers/Stage.h"

#include <QDesktopServices>
#include <QDir>
#include <QAbstractItemModel>
#include <QColor>
#include <QScopeGuard>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <iostream>
#include <vector>

using namespace felt;
using namespace felt::test;

namespace {

// Takes the pages the client opens in the system's browser.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

struct SweepSize {
    const char* name;
    QSize size;
};
const SweepSize kSizes[] = {
    { "360x640", PHONE_PORTRAIT },
    { "640x360", PHONE_LANDSCAPE },
    { "412x915", TALL_PHONE },
    { "800x1280", TABLET_PORTRAIT },
    { "1280x800", TABLET_LANDSCAPE },
    // A desktop's window, as the client runs beside the dev server.
    { "1920x1080", { 1920, 1080 } },
};

// A fault the sweep knows of and reports without failing, until the screen is
// mended: the screen (or pop-up), the size ("*" for every size) and the rule.
struct KnownFault {
    const char* where;
    const char* size;
    const char* rule;
};
const std::vector<KnownFault> kKnownFaults = {};

class LayoutSweep : public DevServerRoad, public ::testing::WithParamInterface<SweepSize> {
protected:
    void SetUp() override
    {
        // The stage takes the window's size as the client starts.
        scene.resize(GetParam().size);
        DevServerRoad::SetUp();
        settle();
    }
    // No layout of any screen or pop-up feeds itself.
    void TearDown() override
    {
        EXPECT_TRUE(loops.loops().isEmpty()) << loops.loops().join(QLatin1Char('\n')).toStdString();
        DevServerRoad::TearDown();
    }
    BindingLoopWatch loops;
    void noWordOrNumberBreaksInside(int firstLanguage);
    // The shown screen's behaviour and its class name.
    QObject* shownLogic() const
    {
        QQuickItem* s = ScreenManager::instance() ? ScreenManager::instance()->currentScreen() : nullptr;
        return s ? ScreenManager::logicOf(s) : nullptr;
    }
    static QString classOf(const QObject* o)
    {
        return o ? QString::fromLatin1(o->metaObject()->className()).section(QStringLiteral("::"), -1) : QString();
    }
    QString shownClass() const { return classOf(shownLogic()); }
    // The pop-up on top, by its type.
    static QString popupType(QQuickItem* p) { return p ? LayoutRules::typeName(p) : QString(); }
    QQuickItem* topPopUp() const
    {
        // The screen manager's spinners are not the pop-up looked for.
        const QList<QQuickItem*> all = PopupManager::instance()->popUps();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (popupType(*it) != QLatin1String("ScreenLoadingAnimation"))
                return *it;
        return nullptr;
    }
    // A screen of that class in front, done loading (or given up on after a while).
    bool shows(const char* cls, int ms = 8000)
    {
        const bool there = waitFor([&] { return shownClass() == QLatin1String(cls); }, ms);
        if (there && !waitFor([&] {
                const QString st = shownLogic()->property("currentStateVesk").toString();
                return st != QLatin1String("loading") && ScreenManager::instance()->spinnerCount() == 0;
            }, 1500) && qEnvironmentVariableIsSet("FELT_SWEEP_TIMES"))
            std::cout << "not ready: " << cls << " state " << shownLogic()->property("currentStateVesk").toString().toStdString()
                      << " spinners " << ScreenManager::instance()->spinnerCount() << " "
                      << [] { QStringList t; for (QQuickItem* p : PopupManager::instance()->popUpsOfType(QStringLiteral("ScreenLoadingAnimation"))) t << p->property("tag").toString(); return t.join(QLatin1Char(',')).toStdString(); }() << "\n";
        return there;
    }
    bool popupShows(int ms = 5000)
    {
        return waitFor([&] { return topPopUp() != nullptr; }, ms);
    }
    static bool call(QObject* o, const char* method) { return o && QMetaObject::invokeMethod(o, method); }
    static bool call(QObject* o, const char* method, int a) { return o && QMetaObject::invokeMethod(o, method, Q_ARG(int, a)); }
    static bool call(QObject* o, const char* method, const QString& a)
    {
        return o && QMetaObject::invokeMethod(o, method, Q_ARG(QString, a));
    }
    static bool call(QObject* o, const char* method, int a, bool b)
    {
        return o && QMetaObject::invokeMethod(o, method, Q_ARG(int, a), Q_ARG(bool, b));
    }

    // Looks at the screen in front, under its class name and a variant.
    void lookAtScreen(const QString& variant = {})
    {
        const QString cls = shownClass();
        m_screensSeen.insert(cls);
        look(variant.isEmpty() ? cls : cls + QLatin1Char('-') + variant);
    }
    // Looks at each tab of the screen in front, then goes back to the first.
    void lookAtEveryTab()
    {
        // A lobby may hand over to another screen meanwhile (a tournament starts).
        QPointer<QObject> logic = shownLogic();
        const QString cls = shownClass();
        int tabs = 0;
        const char* choose = "tabBar_changeHandler";
        if (logic->property("tabLabels").isValid())
            tabs = int(logic->property("tabLabels").toStringList().size());
        else if (logic->property("tabData").isValid()) {
            tabs = int(logic->property("tabData").toList().size());
            choose = "chooseTab";
        } else if (logic->property("tabs").isValid())
            tabs = int(logic->property("tabs").toList().size());
        if (tabs <= 1) {
            lookAtScreen();
            return;
        }
        for (int i = 0; i < tabs && logic && shownLogic() == logic; ++i) {
            call(logic, choose, i);
            waitFor([] { return false; }, 150);
            lookAtScreen(QStringLiteral("tab%1").arg(i + 1));
        }
        if (logic && shownLogic() == logic)
            call(logic, choose, 0);
        settle();
        Q_UNUSED(cls);
    }
    // Looks at the pop-up on top and takes it down.
    void lookAtPopup(const QString& variant = {})
    {
        QQuickItem* p = topPopUp();
        if (!p) {
            ADD_FAILURE() << "no pop-up to look at " << variant.toStdString();
            return;
        }
        const QString type = popupType(p);
        m_popupsSeen.insert(type);
        look(variant.isEmpty() ? type : type + QLatin1Char('-') + variant);
        PopupManager::instance()->removeAllPopUps();
        settle();
    }
    // Closes the screen in front as its close X does.
    void closeShown()
    {
        QObject* logic = shownLogic();
        auto* screen = qobject_cast<ScreenLogic*>(logic);
        if (!screen)
            return;
        ScreenManager::instance()->close(screen->tag(), screen->groupName(), true);
        settle();
    }

    // Lets replies land and the frame clock run a little, then checks what is
    // shown and writes the picture.
    void look(const QString& shownName)
    {
        // Screens of a room carry the room's name: each room has its own data;
        // a look in another language carries that language's suffix.
        const QString name = (m_context.isEmpty() ? shownName : shownName + QLatin1Char('@') + m_context) + m_pictureSuffix;
        static QElapsedTimer clock;
        if (qEnvironmentVariableIsSet("FELT_SWEEP_TIMES")) {
            std::cout << "look " << name.toStdString() << " after " << (clock.isValid() ? clock.restart() : 0) << " ms\n";
            if (!clock.isValid())
                clock.start();
        }
        waitFor([] { return false; }, 120);
        for (int i = 0; i < 20; ++i)
            FrameClock::instance()->advance(1.0 / 60);
        settle();
        // Under a modal pop-up only it and what stands above it can be reached.
        QList<QQuickItem*> roots;
        const QList<QQuickItem*> popups = PopupManager::instance()->popUps();
        for (qsizetype i = popups.size() - 1; i >= 0; --i)
            if (PopupManager::instance()->isModal(popups[i])) {
                roots = popups.mid(i);
                break;
            }
        // Laid out as the next frame draws it: a clock's text that changed during
        // the settle (a countdown's second) has its rows placed before they are measured.
        scene.window->grabWindow();
        const QList<LayoutFault> faults = m_wordsOnly ? QList<LayoutFault> {} : LayoutRules(scene.window).check(roots);
        QSet<QString> rules;
        // The felt's seats, cards and chips overlap by their own design and are
        // measured by the table screens' checks; there the rule waits for them.
        const bool felt = shownClass().endsWith(QLatin1String("TableView"));
        for (const LayoutFault& f : faults) {
            if (felt && f.rule == LayoutRule::TextsOverlap)
                continue;
            rules.insert(f.rule);
            m_details[name + QLatin1Char('|') + f.rule].append(f.item + QStringLiteral(": ") + f.detail);
        }
        // Home's buttons stand in one column in the middle of the stage.
        if (!m_wordsOnly && shownClass() == QLatin1String("HomeScreen") && !topPopUp())
            if (const QQuickItem* play = find("playNowButton"); play && play->isVisible()) {
                const double centre = play->mapToScene(QPointF(play->width() / 2, 0)).x();
                if (std::abs(centre - scene.window->width() / 2.0) > 1) {
                    rules.insert(QStringLiteral("column off centre"));
                    m_details[name + QStringLiteral("|column off centre")].append(QStringLiteral("centre at %1").arg(centre));
                }
            }
        lookForBrokenWords(name, rules, roots);
        // A drop-down shows as the theme does: a dark field with light text.
        for (const QQuickItem* box : m_wordsOnly ? QList<const QQuickItem*> {} : lightComboBoxes(scene.window->contentItem())) {
            rules.insert(QStringLiteral("light drop-down"));
            m_details[name + QStringLiteral("|light drop-down")].append(box->objectName());
        }
        for (const QString& r : rules)
            m_found.insert(name + QLatin1Char('|') + r);
        m_looked.insert(name);
        m_lastLook = name;
        const QString dir = QStringLiteral("sweep/") + QString::fromLatin1(GetParam().name);
        QDir().mkpath(QDir::current().absoluteFilePath(QStringLiteral("screenshots/") + dir));
        scene.save(dir + QLatin1Char('/') + name);
    }

    // No text on show breaks a word or a number inside, nor holds one wider than its box.
    void lookForBrokenWords(const QString& name, QSet<QString>& rules, const QList<QQuickItem*>& roots)
    {
        static const QString rule = QStringLiteral("word or number broken");
        const QList<QQuickItem*> under = roots.isEmpty() ? QList<QQuickItem*> { scene.window->contentItem() } : roots;
        for (const QQuickItem* root : under)
            for (const BrokenWord& b : brokenWords(root)) {
                rules.insert(rule);
                m_details[name + QLatin1Char('|') + rule].append(b.item + QStringLiteral(": ") + b.detail);
            }
    }
    static QList<const QQuickItem*> lightComboBoxes(const QQuickItem* item)
    {
        QList<const QQuickItem*> out;
        if (!item->isVisible())
            return out;
        if (item->inherits("QQuickComboBox")) {
            const auto* bg = item->property("background").value<QQuickItem*>();
            const auto* text = item->property("contentItem").value<QQuickItem*>();
            const QColor field = bg ? bg->property("color").value<QColor>() : QColor(Qt::white);
            const QColor ink = text ? text->property("color").value<QColor>() : QColor(Qt::black);
            if (field.lightnessF() > 0.35 || ink.lightnessF() < 0.6)
                out.append(item);
        }
        for (const QQuickItem* c : item->childItems())
            out += lightComboBoxes(c);
        return out;
    }

    // The road in: the language, home logged out, the login dialog, home logged in.
    void startAndHome()
    {
        lookAtScreen();
        // The server list answers late, so the connecting screen stays a while.
        list.setDelayMs(1500);
        scene.click(find("okButton"));
        settle();
        if (shows("GPSPermissionCheckScreen", 2000))
            lookAtScreen();
        advance(1.5);
        location.sendFix(48.85, 2.35);
        settle();
        if (shows("ConnectingScreen", 3000))
            lookAtScreen();
        list.setDelayMs(0);
        ASSERT_TRUE(shows("HomeScreen", 20000));
        lookAtScreen(QStringLiteral("loggedOut"));
        scene.click(find("loginGroup"));
        ASSERT_TRUE(popupShows());
        look(QStringLiteral("LoginDialogView"));
        m_popupsSeen.insert(QStringLiteral("LoginDialogView"));
        logInOn(topPopUp(), account.user, account.password);
        ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
        advance(0.2);
        PopupManager::instance()->removeAllPopUps();
        m_frames = true;
        m_lastFix = FrameClock::instance()->time();
        lookAtScreen();
    }
    void drawer()
    {
        QObject* d = root->property("drawerMenu").value<QObject*>();
        ASSERT_TRUE(call(d, "show"));
        // The menu slides in on the frame clock.
        waitFor([&] { advance(0.1); return d->property("slide").toDouble() >= 1; }, 3000);
        look(QStringLiteral("Drawer"));
        call(d, "hide");
        waitFor([&] { advance(0.1); return !d->property("visible").toBool(); }, 3000);
    }
    QObject* lobbyLogic() { return shownLogic(); }
    // The public lobby's Main tab comes with the player's balances.
    bool lobbyHasItsMainTab()
    {
        return waitFor([&] {
            for (const QVariant& t : shownLogic()->property("tabs").toList())
                if (t.toMap().value(QStringLiteral("label")).toString() == QLatin1String("Main"))
                    return true;
            return false;
        });
    }
    // The public lobby's tabs, each list's rows and the screens and pop-ups they open.
    void publicLobby()
    {
        scene.click(find("publicLobbyButton"));
        ASSERT_TRUE(shows("LobbyScreen"));
        const auto lobby = LobbyFactory::getLobby(1, -1);
        ASSERT_TRUE(lobby);
        ASSERT_TRUE(waitFor([&] { return lobby->ring.rows().size() == 3 && lobby->sng.rows().size() >= 1; }));
        ASSERT_TRUE(lobbyHasItsMainTab());
        lookAtEveryTab();
        // A phone held sideways shows five rows at least under the lobby's chrome.
        if (GetParam().size == PHONE_LANDSCAPE) {
            call(shownLogic(), "tabBar_changeHandler", 1);
            settle();
            const QQuickItem* rows = visibleIn(ScreenManager::instance()->currentScreen(), QStringLiteral("rows"));
            ASSERT_TRUE(rows);
            QQuickItem* row = nullptr;
            for (QQuickItem* c : rows->property("contentItem").value<QQuickItem*>()->childItems())
                if (c->isVisible() && c->height() > 0)
                    row = c;
            ASSERT_TRUE(row);
            EXPECT_GE(rows->height() / row->height(), 5.0) << rows->height() << " px of rows " << row->height() << " px high";
            call(shownLogic(), "tabBar_changeHandler", 0);
        }
        QObject* l = lobbyLogic();
        // Long presses open the rows' detail dialogs.
        for (const char* press : { "ringGameLongPressed", "sngLongPressed", "mttLongPressed", "slotLottoLongPressed" }) {
            if (call(l, press, 0) && popupShows(3000))
                lookAtPopup();
        }
        // A ring table, as an observer.
        call(l, "ringGameTapped", 0);
        if (shows("RingGameTableView")) {
            waitFor([&] { return !find("connectingOverlay") || !find("connectingOverlay")->isVisible(); }, 5000);
            lookAtScreen();
            closeShown();
        }
        backToLobby();

        // The fast-fold pool's join dialog, and its table once joined.
        if (call(shownLogic(), "fastPokerGameTapped", 0) && popupShows(3000)) {
            QQuickItem* join = topPopUp();
            look(popupType(join));
            m_popupsSeen.insert(popupType(join));
            if (QQuickItem* ok = join->property("okButton").value<QQuickItem*>())
                scene.click(ok);
            if (shows("FastPokerTableView")) {
                PopupManager::instance()->removeAllPopUps();
                lookAtScreen();
                call(shownLogic(), "closeButton");
                if (popupShows(2000))
                    if (QQuickItem* yes = buttonIn(topPopUp(), Loc(QStringLiteral("Yes"))))
                        scene.click(yes);
            }
            PopupManager::instance()->removeAllPopUps();
        }
        backToLobby();

        // A sit-and-go's registering lobby, every tab, its info screen and the
        // registration dialog. The dev server's bots may have filled the listed
        // one: a fresh one registers then.
        std::shared_ptr<LobbyTourneyGridRowModel> sng;
        waitFor([&] {
            for (const auto& r : lobby->sng.rows())
                if (r->tournamentState == GameConstants::REGISTERING)
                    sng = r;
            return sng != nullptr;
        }, 10000);
        ASSERT_TRUE(sng) << "no sit-and-go registers";
        LobbyScreen::viewTournament(*sng);
        if (shows("TournamentViewREGISTERING")) {
            lookAtEveryTab();
            call(shownLogic(), "tournamentInfoButton_clickHandler");
            if (shows("TournamentInfo"))
                lookAtEveryTab();
            closeShown();
            // Registering fills it: the registering lobby hands over to the running one.
            LobbyScreen::viewTournament(*sng);
            if (shows("TournamentViewREGISTERING")) {
                if (QQuickItem* reg = find("registerButton"); reg && reg->isVisible()) {
                    scene.window->grabWindow();
                    scene.click(reg);
                    if (popupShows(3000)) {
                        QQuickItem* dialog = topPopUp();
                        look(popupType(dialog));
                        m_popupsSeen.insert(popupType(dialog));
                        if (QQuickItem* inDialog = dialog->findChild<QQuickItem*>(QStringLiteral("registerButton")))
                            scene.click(inDialog);
                    }
                }
                if (shows("TournamentViewRUNNING")) {
                    PopupManager::instance()->removeAllPopUps();
                    lookAtEveryTab();
                }
            }
        }
        backToLobby();
        // The announced and completed lobbies of that sit-and-go, as a row in
        // those states opens them; each shows before the server's state hands it on.
        for (const auto& [state, cls] : { std::pair { GameConstants::ANNOUNCED, "TournamentViewANNOUNCED" },
                 std::pair { GameConstants::COMPLETED, "TournamentViewCOMPLETED" } }) {
            LobbyTourneyGridRowModel row = *sng;
            row.tournamentState = state;
            LobbyScreen::viewTournament(row);
            const char* const shownAs = cls; // clang 14 lambdas cannot capture a structured binding
            if (waitFor([&] { return shownClass() == QLatin1String(shownAs); }, 3000))
                lookAtScreen();
            backToLobby();
        }
        // The multi-table tournament's lobby in its state now.
        if (const auto mtt = lobby->mtt.rows().value(0)) {
            LobbyScreen::viewTournament(*mtt);
            waitFor([&] { return shownClass().startsWith(QLatin1String("TournamentView")); });
            shows(shownClass().toLatin1().constData());
            lookAtEveryTab();
            backToLobby();
        }

        // The lottery: the board, the add-currency and payout dialogs, the leave question.
        call(shownLogic(), "tabBar_changeHandler", 4);
        call(shownLogic(), "slotLottoTapped", 0);
        if (shows("SlotLottoTableView")) {
            waitFor([&] { QQuickItem* o = find("connectingOverlay"); return !o || !o->isVisible(); }, 5000);
            lookAtScreen();
            QObject* lottery = shownLogic();
            call(lottery, "payoutInfoButton");
            if (popupShows(3000))
                lookAtPopup();
            call(lottery, "addCurrencyButton");
            if (popupShows(3000))
                lookAtPopup();
            call(lottery, "closeButton");
            if (popupShows(3000))
                lookAtPopup(QStringLiteral("leave"));
            closeShown();
        }
        backToLobby();

        // The More tab's screens and the tournament types.
        for (const char* more : { "openHandHistory", "openSatelliteTickets", "getMoreRubies", "getMoreChips", "getMoreGold" }) {
            const QString before = shownClass();
            call(shownLogic(), more);
            waitFor([&] { return shownClass() != before || topPopUp(); }, 3000);
            if (topPopUp()) {
                lookAtPopup();
            } else if (shownClass() != before) {
                shows(shownClass().toLatin1().constData());
                lookAtEveryTab();
                closeShown();
            }
            backToLobby();
        }
        // The stores' alerts may come after their screens: none is left over the board.
        PopupManager::instance()->removeAllPopUps();
        for (bool current : { true, false }) {
            QMetaObject::invokeMethod(shownLogic(), "openLeaderboard", Q_ARG(bool, current));
            if (shows("LeaderboardView"))
                lookAtScreen(current ? QStringLiteral("thisMonth") : QStringLiteral("lastMonth"));
            backToLobby();
        }
        call(shownLogic(), "openTourneyTypes");
        if (popupShows(3000))
            lookAtPopup();
    }
    void backToLobby()
    {
        ScreenManager::instance()->open(LobbyScreen::screenConfig());
        ASSERT_TRUE(shows("LobbyScreen"));
    }

    // Runs an action that opens a screen or a pop-up and looks at what came;
    // a screen then gets `deeper` and is closed, a pop-up is taken down.
    void openAndLook(const std::function<void()>& act, const QString& variant = {},
        const std::function<void()>& deeper = {})
    {
        QPointer<QObject> before = shownLogic();
        act();
        if (!waitFor([&] { return shownLogic() != before || topPopUp(); }, 2500) && qEnvironmentVariableIsSet("FELT_SWEEP_TIMES"))
            std::cout << "nothing opened after " << m_lastLook.toStdString() << " " << variant.toStdString() << "\n";
        if (topPopUp()) {
            lookAtPopup(variant);
        } else if (shownLogic() != before && shownLogic()) {
            // A room's connecting screen hands over to the room's own screen.
            if (shownClass() == QLatin1String("ConnectingPrivateRoom")) {
                QPointer<QObject> connecting = shownLogic();
                lookAtScreen();
                waitFor([&] { return shownLogic() != connecting; }, 3000);
            }
            shows(shownClass().toLatin1().constData(), 100);
            lookAtEveryTabAs(variant);
            if (deeper)
                deeper();
            if (shownLogic() != before)
                closeShown();
        }
        PopupManager::instance()->removeAllPopUps();
        settle();
    }
    void lookAtEveryTabAs(const QString& variant)
    {
        if (variant.isEmpty())
            lookAtEveryTab();
        else
            lookAtScreen(variant);
    }

    // The rooms-and-leagues hub, the three rooms of the dev account and the
    // league an invitation joins, with every tool of their lobbies.
    void rooms()
    {
        ScreenManager::instance()->open(HomeScreen::screenConfig());
        ASSERT_TRUE(shows("HomeScreen"));
        scene.click(find("privateRoomsButton"));
        ASSERT_TRUE(shows("PRsLeaguesScreen"));
        QPointer<QObject> hub = shownLogic();
        ASSERT_TRUE(waitFor([&] { return hub->property("roomsNum").toInt() == 3; }));
        lookAtScreen();
        const char* names[] = { "home", "friends", "league" };
        for (int row = 0; row < 3; ++row) {
            ScreenManager::instance()->open(PRsLeaguesScreen::screenConfig());
            ASSERT_TRUE(shows("PRsLeaguesScreen"));
            call(shownLogic(), "rowTapped", row);
            ASSERT_NO_FATAL_FAILURE(roomLobbyAndTools(names[row]));
        }
        // The league its invitation joins, where the account is a plain player.
        ScreenManager::instance()->open(PRViewInvites::screenConfig());
        ASSERT_TRUE(shows("PRViewInvites"));
        auto* invites = qobject_cast<PRViewInvites*>(shownLogic());
        ASSERT_TRUE(invites && waitFor([&] { return invites->count() > 0; }));
        call(invites, "rowTapped", 0);
        call(invites, "joinRoomButton_triggeredHandler");
        settle();
        QQuickItem* yes = buttonIn(PopupManager::instance()->topPopUp(), Loc(QStringLiteral("Yes")));
        ASSERT_TRUE(yes);
        scene.click(yes);
        ASSERT_NO_FATAL_FAILURE(roomLobbyAndTools("joined"));
    }
    // The dev account's room and league with every tool, the finished rooms'
    // reports and the account's tickets: the screens whose lists wrap their cells.
    void listsOfRoomsAndAccount(const QString& language)
    {
        for (const auto& [row, name] : { std::pair { 0, "home" }, std::pair { 2, "league" } }) {
            ScreenManager::instance()->open(PRsLeaguesScreen::screenConfig());
            ASSERT_TRUE(shows("PRsLeaguesScreen"));
            QPointer<QObject> hub = shownLogic();
            ASSERT_TRUE(waitFor([&] { return hub && hub->property("roomsNum").toInt() == 3; }));
            call(hub, "rowTapped", row);
            ASSERT_NO_FATAL_FAILURE(roomLobbyAndTools((QLatin1String(name) + QLatin1Char('-') + language).toUtf8().constData()));
        }
        m_context = language;
        ScreenManager::instance()->open(PRsLeaguesScreen::screenConfig());
        ASSERT_TRUE(shows("PRsLeaguesScreen"));
        QPointer<QObject> hub = shownLogic();
        openAndLook([&] { call(hub, "openFinished"); }, {}, [&] {
            QPointer<QObject> finished = shownLogic();
            openAndLook([&] { call(finished, "rowTapped", 0); }, {}, [&] { reportsHub(shownLogic()); });
        });
        openAndLook([&] { ScreenManager::instance()->open(MySatelliteTicketsScreen::screenConfig()); });
        m_context.clear();
        ScreenManager::instance()->open(HomeScreen::screenConfig());
        ASSERT_TRUE(shows("HomeScreen"));
    }
    // The room lobby being entered, once shown: every tab, and every tool of the viewer's role.
    void roomLobbyAndTools(const char* context)
    {
        ASSERT_TRUE(waitFor([&] { return shownClass().endsWith(QLatin1String("LobbyScreen")) && shownClass() != QLatin1String("LobbyScreen"); }));
        shows(shownClass().toLatin1().constData());
        QPointer<QObject> lobby = shownLogic();
        waitFor([&] { return lobby->property("tablesNum").toInt() + lobby->property("sngsNum").toInt() > 0; }, 3000);
        m_context = QString::fromLatin1(context);
        lookAtEveryTab();
        const QVariantList tools = lobby->property("tools").toList();
        for (const QVariant& t : tools) {
            const QString tool = t.toMap().value(QStringLiteral("name")).toString();
            if (!lobby)
                break;
            openAndLook([&] { call(lobby, "runTool", tool); }, {}, [&] { deeperIntoTool(tool); });
            if (lobby && shownLogic() != lobby)
                ScreenManager::instance()->openGroup({ lobby->property("roomTypeID").toInt() == 3 ? ScreenConfigGroupNames::LEAGUES : ScreenConfigGroupNames::PRIVATE_ROOMS }, HomeScreen::screenConfig());
        }
        // A ranked sit-and-go's medal opens its league points.
        if (lobby && lobby->property("roomTypeID").toInt() == 3 && lobby->property("sngsNum").toInt() > 0)
            openAndLook([&] { call(lobby, "medalIcon_clickHandler", 0, false); });
        m_context.clear();
    }
    // What lies behind the first screen a tool opens.
    void deeperIntoTool(const QString& tool)
    {
        QObject* s = shownLogic();
        const QString cls = shownClass();
        // The dev server answers the member, cashier and report requests of the
        // room it hosts; the other rooms show those screens' first look only.
        if (m_context != QLatin1String("home") && !cls.startsWith(QLatin1String("League")))
            return;
        if (cls == QLatin1String("PRViewPlayersAsHost")) {
            // Marta's agent, and an agent for Luis, who has none.
            openAndLook([&] { call(s, "agentButton_triggeredHandler", rowOf(s, QStringLiteral("Marta"))); });
            openAndLook([&] {
                for (int row = 0; row < int(rowsOf(s).size()) && shownLogic() == s; ++row)
                    call(s, "assignAgentButton_triggeredHandler", row);
            });
        } else if (cls == QLatin1String("FindPlayer")) {
            call(s, "allButton_triggeredHandler");
            waitFor([&] { return s->property("currentStateVesk").toString() == QLatin1String("loaded"); }, 3000);
            call(s, "rowTapped", 0);
            settle();
            lookAtScreen(QStringLiteral("selectedPlayer"));
            for (const char* b : { "addChipsButton_triggeredHandler", "deleteChipsButton_triggeredHandler", "banButton_triggeredHandler" })
                openAndLook([&] { call(s, b); });
            openAndLook([&] { call(s, "statsDetailButton_triggeredHandler"); });
        } else if (cls == QLatin1String("PRCashoutHistoryHost")) {
            call(s, "rowTapped", 0);
            settle();
            lookAtScreen(QStringLiteral("request"));
        } else if (cls == QLatin1String("PRAgentsScreen")) {
            openAndLook([&] { call(s, "addAgentButton_triggeredHandler"); });
            openAndLook([&] { call(s, "listCmp_triggeredHandler", 0); });
        } else if (cls == QLatin1String("PRViewPlayerChips")) {
            openAndLook([&] { call(s, "addChipsButton_triggeredHandler", 0); });
            openAndLook([&] { call(s, "deleteChipsButton_triggeredHandler", 0); });
        } else if (cls == QLatin1String("League_GeneralLeaderboard")) {
            waitFor([&] { return s->property("currentStateVesk").toString() == QLatin1String("state1"); }, 3000);
            call(s, "listCmp_triggeredHandler", 0);
            settle();
            lookAtScreen(QStringLiteral("member"));
            openAndLook([&] { call(s, "addPointsButton_triggeredHandler"); });
            openAndLook([&] { call(s, "viewPointsButton_triggeredHandler"); });
        } else if (cls == QLatin1String("PRReporting") || cls == QLatin1String("PRFinishedView")) {
            reportsHub(s);
        } else if (cls == QLatin1String("PRHostBBJs")) {
            call(s, "tapRow", 0);
            settle();
            lookAtScreen(QStringLiteral("jackpot"));
            call(s, "backToList");
            openAndLook([&] { call(s, "addBBJ"); });
        } else if (cls == QLatin1String("SlotLottoReporting_Main")) {
            // The games, a game's players, a player's hands, a hand's lines.
            openAndLook([&] { call(s, "tapRow", 0); }, {}, [&] {
                QObject* game = shownLogic();
                openAndLook([&] { call(game, "tapRow", 0); }, {}, [&] {
                    QObject* hands = shownLogic();
                    openAndLook([&] { call(hands, "tapRow", 0); });
                });
            });
        } else if (cls == QLatin1String("PRAddSNG") || cls == QLatin1String("PRAddMTT")) {
            for (const char* page : { "nameDescriptionState", "prizeScheduleState", "blindsScheduleState", "leagueSettingsState" })
                if (call(s, "showPage", QString::fromLatin1(page)) && s->property("currentStateVesk").toString() == QLatin1String(page)) {
                    settle();
                    lookAtScreen(QString::fromLatin1(page));
                }
            call(s, "showPage", QStringLiteral("mainState"));
            openAndLook([&] { call(s, "openPayoutCreator"); });
            openAndLook([&] { call(s, "useTemplateButton_triggeredHandler"); });
            openAndLook([&] { call(s, "addTemplateButton_triggeredHandler"); });
            if (cls == QLatin1String("PRAddSNG"))
                scrolledFormWithAnError(s);
        } else if (cls == QLatin1String("PRAddSlotLottoGame") && m_context == QLatin1String("home")) {
            // A lottery game, so the lottery reports have a game to list.
            waitFor([&] { return s->property("currentStateVesk").toString() == QLatin1String("loaded"); }, 3000);
            for (const auto& [field, text] : { std::pair { "tableNameInput", "Dev Lines" }, { "minBetInput", "1" }, { "maxBetInput", "50" } })
                if (QQuickItem* input = find(field))
                    input->setProperty("text", QString::fromLatin1(text));
            settle();
            call(s, "add");
            waitFor([&] { return shownClass() == QLatin1String("PRLobbyScreen"); }, 3000);
            PopupManager::instance()->removeAllPopUps();
        } else if (cls == QLatin1String("PRReporting_ViewBBJResults")) {
            openAndLook([&] { call(s, "bbjInfo_triggeredHandler"); });
        }
        Q_UNUSED(tool);
    }
    // The form as it shows a failed field: named, the buy-in left out, Create
    // tapped at the bottom of the page; the form scrolls to the field and its
    // bubble comes with it.
    void scrolledFormWithAnError(QObject* form)
    {
        QMetaObject::invokeMethod(form, "setField", Q_ARG(QString, QStringLiteral("t_nameInput")),
            Q_ARG(QVariant, QStringLiteral("Thursday Turbo for the regulars")));
        QMetaObject::invokeMethod(form, "setField", Q_ARG(QString, QStringLiteral("t_descInput")),
            Q_ARG(QVariant, QStringLiteral("Six seats, fast blinds")));
        call(form, "showPage", QStringLiteral("mainState"));
        settle();
        QQuickItem* create = visibleIn(ScreenManager::instance()->currentScreen(), QStringLiteral("addSNGButton"));
        if (!create)
            return;
        QQuickItem* page = create->parentItem();
        while (page && !page->property("contentY").isValid())
            page = page->parentItem();
        if (page)
            page->setProperty("contentY", std::max(0.0, page->property("contentHeight").toDouble() - page->height()));
        scene.window->grabWindow();
        scene.click(create);
        waitFor([] { return !PopupManager::instance()->popUpsOfType(QStringLiteral("ErrorBubble")).isEmpty(); }, 2000);
        advance(0.6);
        lookAtScreen(QStringLiteral("scrolledFormWithAnError"));
        PopupManager::instance()->removeAllPopUps();
        settle();
    }
    // The row of a member list that shows that nickname, -1 when none does.
    // A list screen's rows, whether it hands them as a list or as a model.
    static QVariantList rowsOf(QObject* list)
    {
        const QVariant v = list->property("rows");
        if (const auto* model = qobject_cast<const QAbstractItemModel*>(v.value<QObject*>())) {
            QVariantList rows;
            for (int i = 0; i < model->rowCount(); ++i)
                rows.append(model->data(model->index(i, 0), Qt::UserRole));
            return rows;
        }
        return v.toList();
    }
    static int rowOf(QObject* list, const QString& nickname)
    {
        const QVariantList rows = rowsOf(list);
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].toMap().value(QStringLiteral("nickname")).toString() == nickname)
                return i;
        return -1;
    }
    void reportsHub(QObject* hub)
    {
        for (const char* b : { "rakeDetailGameButton_triggeredHandler", "playersButton_triggeredHandler",
                 "cashoutRequestsButton_triggeredHandler", "ringGameRankingsButton_triggeredHandler" })
            openAndLook([&] { call(hub, b); }, {}, [&] {
                QObject* s = shownLogic();
                if (shownClass() == QLatin1String("PRReporting_PlayersStats")) {
                    call(s, "listCmp_triggered", 1);
                    settle();
                    lookAtScreen(QStringLiteral("member"));
                    for (const char* m : { "statsDetailButton_triggeredHandler", "cashierHistoryButton_triggeredHandler" })
                        openAndLook([&] { call(s, m); });
                }
            });
        openAndLook([&] { call(hub, "tourneyStatsList_triggered", 0); });
        openAndLook([&] { call(hub, "bbjsList_triggered", 0); }, {}, [&] { deeperIntoTool({}); });
    }

    // The hub's invitations, finished rooms and creation forms, and the room search.
    void roomsHub()
    {
        ScreenManager::instance()->open(PRsLeaguesScreen::screenConfig());
        ASSERT_TRUE(shows("PRsLeaguesScreen"));
        QPointer<QObject> hub = shownLogic();
        openAndLook([&] { call(hub, "openInvites"); }, {}, [&] {
            QObject* invites = shownLogic();
            call(invites, "rowTapped", 0);
            settle();
            lookAtScreen(QStringLiteral("invite"));
            openAndLook([&] { call(invites, "joinRoomButton_triggeredHandler"); });
        });
        openAndLook([&] { call(hub, "openFinished"); }, {}, [&] {
            QPointer<QObject> finished = shownLogic();
            for (int row = 0; row < 2 && finished; ++row) {
                openAndLook([&] { call(finished, "rowTapped", row); }, {}, [&] {
                    QObject* view = shownLogic();
                    for (const char* b : { "requestCashoutButton_triggeredHandler", "cashoutHistoryButton_triggeredHandler",
                             "leagueRankingButton_triggeredHandler", "leaguePrizeScheduleButton_triggeredHandler",
                             "leagueResultsButton_triggeredHandler", "payGoldForPlayersLogsButton_triggeredHandler" })
                        openAndLook([&] { call(view, b); });
                    reportsHub(view);
                });
            }
        });
        openAndLook([&] { call(hub, "openCreate"); });
        for (const auto& config : { CreatePR::screenConfig(), CreateLeague::screenConfig() })
            openAndLook([&] { ScreenManager::instance()->open(config); });
        openAndLook([&] { ScreenManager::instance()->open(SearchForPRsLeaguesView::screenConfig()); }, {}, [&] {
            QObject* search = shownLogic();
            if (QQuickItem* input = find("nicknameInput")) {
                input->setProperty("text", QStringLiteral("Marta"));
                QMetaObject::invokeMethod(search, "findHomeGameButton_triggeredHandler", Q_ARG(QObject*, input));
                waitFor([] { return false; }, 400);
                lookAtScreen(QStringLiteral("found"));
                openAndLook([&] { call(search, "listCmp_triggeredHandler", 0); });
            }
        });
    }

    // The account screen and its dialogs, the rubies' history, the stores.
    void accountAndStores()
    {
        openAndLook([&] { ScreenManager::instance()->open(AccountScreen::screenConfig()); }, {}, [&] {
            QObject* a = shownLogic();
            for (const char* b : { "updatePassword", "settings", "tableSettings", "notifications" })
                openAndLook([&] { call(a, b); });
        });
        openAndLook([&] { ScreenManager::instance()->open(RubyScreen::screenConfig()); }, {}, [&] {
            QObject* r = shownLogic();
            openAndLook([&] { call(r, "requestCashout"); });
            openAndLook([&] { call(r, "cashoutHistory"); });
        });
        // The stores as a device with a store shows them.
        billing::ScriptedBilling store;
        store.catalogue = { { "gold.small", "€ 0,99" }, { "gold.mid", "€ 4,99" }, { "gold.big", "€ 19,99" } };
        billing::BillingService::setInstance(&store);
        for (const auto& config : { GetMoreGoldAndroid::screenConfig(), GetMoreGoldIOS::screenConfig() })
            openAndLook([&] { ScreenManager::instance()->open(config); });
        billing::BillingService::setInstance(nullptr);
    }

    // Screens the road above does not reach on a desktop with the dev
    // server: opened by their configurations.
    void elsewhere()
    {
        // The privacy policy opens in the system's browser; this one takes any page.
        UrlSink browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        const auto unset = qScopeGuard([] {
            QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
            QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        });
        const QList<ScreenConfigPtr> configs = {
            RegisterScreen::screenConfig(),
            PrivacyPolicyScreen::screenConfig(),
            UpdateGameRequiredScreen::screenConfig(QStringLiteral("1.0.0"), QStringLiteral("1.2.0")),
            ConnectingPrivateRoom::screenConfig(2, 1001, QStringLiteral("Dev's Home Game")),
            SatelliteTicketView::screenConfig(1, -1, 7),
            SatelliteTicketForPlayerView::screenConfig(1, -1, 70, 7),
            HandHistory::screenConfig(1, -1, 1, -1, 101, 1, ScreenConfigGroupNames::PUBLIC_LOBBY),
            SitnGoTourneyTableView::screenConfig(1, -1, 201, 500, 1, QStringLiteral("Dev Sit & Go")),
            PRsFinished::screenConfig(2),
        };
        for (const ScreenConfigPtr& c : configs)
            openAndLook([&] { ScreenManager::instance()->open(c); });
        // A lottery player's draws and one draw's lines, from the report's own records.
        auto player = std::make_shared<SlotLotto_ReportPlayerModel>();
        player->playerModel = std::make_shared<SlotLotto_PlayerModel>(SlotLotto_PlayerModel { 2001, QStringLiteral("Marta"), 42.5 });
        player->draws = 3;
        player->lines = 7;
        player->wagered = 12;
        auto hand = std::make_shared<SlotLotto_HandWithLinesModel>();
        hand->handModel = std::make_shared<SlotLotto_HandModel>();
        hand->handModel->id = 9001;
        hand->handModel->nickname = QStringLiteral("Marta");
        hand->handModel->matchCards = QStringLiteral("AhKd2sQsJh");
        hand->handModel->startDateString = QStringLiteral("Dec 1, 2025 20:15");
        for (int n = 1; n <= 3; ++n) {
            auto line = std::make_shared<SlotLotto_LineModel>();
            line->lineNumber = n;
            line->wagerAmount = 2;
            line->cards = QStringLiteral("AhKdQc9s2h");
            line->handValueID_matchCardsID = QStringLiteral("SlotLottoMatch2");
            line->wonAmount_matchCards = n == 1 ? 5 : 0;
            hand->lines.append(line);
        }
        player->hands.append(hand);
        openAndLook([&] { ScreenManager::instance()->open(SlotLottoReporting_Hands::screenConfig(2, 1001, 1, player)); });
        openAndLook([&] { ScreenManager::instance()->open(SlotLottoReporting_HandDetail::screenConfig(2, hand)); });

        // The maintenance screen while the service accepts no connections, then
        // the location gate; both lead back home once it does.
        list.setJson(ServerListServer::networkJson(false, { { 1, "Dev 1", "127.0.0.1", int(game.port()), "RUNNING" } }));
        openAndLook([&] { ScreenManager::instance()->open(DownForMaintenanceScreen::screenConfig()); });
        list.setJson(ServerListServer::networkJson(true, { { 1, "Dev 1", "127.0.0.1", int(game.port()), "RUNNING" } }));
        openAndLook([&] { ScreenManager::instance()->open(GPSPermissionCheckScreen::screenConfig()); });
    }

    // Every pop-up of the module: each QML type built on a dialog base (and on
    // those built on them) that no other type builds on, and every name the
    // code opens through the pop-up manager.
    QSet<QString> popUpTypes()
    {
        static const QRegularExpression root(QStringLiteral(R"(^([A-Z]\w*)\s*\{)"), QRegularExpression::MultilineOption);
        static const QRegularExpression cpp(
            QStringLiteral(R"re((?:->|\.)(?:pop|createItem)\(\s*QStringLiteral\("([A-Za-z_0-9]+)"\))re"));
        static const QRegularExpression qml(QStringLiteral(R"re(PopupManager\.pop\(\s*"([A-Za-z_0-9]+)")re"));
        const bool devTools = BuildInfo::devTools();
        QHash<QString, QString> baseOf; // type -> the type its file's root is
        QSet<QString> named;
        QDirIterator it(QStringLiteral(FELT_SOURCE_DIR), { QStringLiteral("*.qml"), QStringLiteral("*.cpp") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if ((!devTools && path.contains(QLatin1String("/view/_TEST/"))) || path.endsWith(QLatin1String("/PopupManager.cpp")))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            const bool isQml = path.endsWith(QLatin1String(".qml"));
            if (isQml)
                baseOf.insert(QFileInfo(path).completeBaseName(), root.match(text).captured(1));
            for (auto m = (isQml ? qml : cpp).globalMatch(text); m.hasNext();)
                named.insert(m.next().captured(1));
        }
        QSet<QString> dialogs;
        for (auto t = baseOf.cbegin(); t != baseOf.cend(); ++t) {
            QString b = t.value();
            for (int depth = 0; depth < 6 && !b.isEmpty(); ++depth) {
                if (b == QLatin1String("DialogHeaderX") || b == QLatin1String("DialogSimple")) {
                    dialogs.insert(t.key());
                    break;
                }
                b = baseOf.value(b);
            }
        }
        QSet<QString> bases;
        for (const QString& d : std::as_const(dialogs))
            bases.insert(baseOf.value(d));
        QSet<QString> out;
        for (const QString& d : std::as_const(dialogs))
            if (!bases.contains(d))
                out.insert(d);
        for (const QString& n : std::as_const(named))
            out.insert(n.endsWith(QLatin1String("View")) || !baseOf.contains(n + QStringLiteral("View")) ? n : n + QStringLiteral("View"));
        // The alert's label is made through the manager but is never a pop-up itself.
        out.remove(QStringLiteral("LabelHelper"));
        return out;
    }
    // The pop-ups no road above opened, opened bare as the pop-up manager
    // makes them; then every pop-up must have been looked at.
    void everyPopUpLookedAt()
    {
        const QSet<QString> all = popUpTypes();
        ASSERT_GT(all.size(), 40);
        QStringList bare;
        for (const QString& type : all)
            if (!m_popupsSeen.contains(type))
                bare.append(type);
        bare.sort();
        for (const QString& type : std::as_const(bare)) {
            PopupManager::instance()->removeAllPopUps();
            settle();
            QQuickItem* p = PopupManager::instance()->pop(type);
            if (!p)
                continue;
            settle();
            // Some pop up an alert of their own when opened bare: the one looked at is the one asked for.
            m_popupsSeen.insert(type);
            look(type + QStringLiteral("-bare"));
        }
        PopupManager::instance()->removeAllPopUps();
        QStringList missing;
        for (const QString& type : all)
            if (!m_popupsSeen.contains(type))
                missing.append(type);
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << "pop-ups the sweep never opened: " << missing.join(QStringLiteral(", ")).toStdString();
        if (qEnvironmentVariableIsSet("FELT_SWEEP_TIMES"))
            std::cout << "opened bare: " << bare.join(QStringLiteral(", ")).toStdString() << "\n";
    }

    // From home, every road of the sweep in turn.
    void everyRoadFromHome()
    {
        ASSERT_NO_FATAL_FAILURE(drawer());
        ASSERT_NO_FATAL_FAILURE(publicLobby());
        ASSERT_NO_FATAL_FAILURE(rooms());
        ASSERT_NO_FATAL_FAILURE(roomsHub());
        ASSERT_NO_FATAL_FAILURE(accountAndStores());
        ASSERT_NO_FATAL_FAILURE(elsewhere());
    }

    // Every screen class the sources give a configuration must have been looked at.
    void everyScreenLookedAt()
    {
        static const QRegularExpression klass(QStringLiteral(R"(^(?:class|struct)\s+(\w+)\b[^;{()]*\{)"), QRegularExpression::MultilineOption);
        static const QRegularExpression config(QStringLiteral(R"(static\s+ScreenConfigPtr\s+screenConfig\s*\()"));
        static const QRegularExpression statics(QStringLiteral(R"(public\s+TournamentLobbyScreenStatics<(\w+)>)"));
        QSet<QString> expected;
        QDirIterator it(QStringLiteral(FELT_SOURCE_DIR), { QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The developer screens are no player's road; their own tests open them.
            if (path.contains(QLatin1String("/view/_TEST/")))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = config.globalMatch(text); m.hasNext();) {
                const qsizetype at = m.next().capturedStart();
                QString owner;
                for (auto c = klass.globalMatch(text.left(at)); c.hasNext();)
                    owner = c.next().captured(1);
                if (!owner.isEmpty() && owner != QLatin1String("TournamentLobbyScreenStatics"))
                    expected.insert(owner);
            }
            for (auto m = statics.globalMatch(text); m.hasNext();)
                expected.insert(m.next().captured(1));
        }
        ASSERT_GT(expected.size(), 60);
        QStringList missing;
        for (const QString& c : std::as_const(expected))
            if (!m_screensSeen.contains(c))
                missing.append(c);
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << "screens the sweep never opened: " << missing.join(QStringLiteral(", ")).toStdString();
    }

    // Every fault found must be known; every known fault of a screen looked
    // at must still be there.
    void report()
    {
        const QString size = QString::fromLatin1(GetParam().name);
        QSet<QString> known;
        for (const KnownFault& k : kKnownFaults)
            if (QLatin1String(k.size) == QLatin1String("*") || size == QLatin1String(k.size))
                known.insert(QString::fromLatin1(k.where) + QLatin1Char('|') + QString::fromLatin1(k.rule));
        QStringList unknown, mended, reported;
        for (const QString& f : std::as_const(m_found))
            (known.contains(f) ? reported : unknown).append(f);
        for (const QString& k : std::as_const(known))
            if (m_looked.contains(k.section(QLatin1Char('|'), 0, 0)) && !m_found.contains(k))
                mended.append(k);
        unknown.sort();
        mended.sort();
        reported.sort();
        for (const QString& f : std::as_const(reported))
            std::cout << "known: " << f.toStdString() << "\n";
        for (const QString& f : std::as_const(unknown)) {
            ADD_FAILURE() << f.toStdString();
            for (const QString& d : m_details.value(f))
                std::cout << "    " << d.toStdString() << "\n";
        }
        for (const QString& k : std::as_const(mended))
            ADD_FAILURE() << k.toStdString() << " passes now: remove it from the list of known faults";
    }

    QSet<QString> m_found, m_looked, m_screensSeen, m_popupsSeen;
    QString m_lastLook;
    QString m_context; // the room whose screens are being looked at
    QString m_pictureSuffix; // keeps another language's looks and pictures beside the English ones
    bool m_wordsOnly = false; // a look checks only for broken words
    QHash<QString, QStringList> m_details;
};

} // namespace

TEST_P(LayoutSweep, EveryScreenAndPopUpFitsReadsAndTaps)
{
    ASSERT_EQ(scene.window->size(), GetParam().size);
    EXPECT_EQ(Stage::instance()->isTablet(), GetParam().size.width() >= 600 && GetParam().size.height() >= 600);
    ASSERT_NO_FATAL_FAILURE(startAndHome());
    ASSERT_NO_FATAL_FAILURE(everyRoadFromHome());
    everyScreenLookedAt();
    everyPopUpLookedAt();
    report();
}

// The longest texts (German) and a language written right to left (Arabic)
// fit the home screen, the drawer and the lobby's tabs; Arabic mirrors them:
// the drawer comes in from the right and the lobby's menu control and close X
// change sides.
TEST_P(LayoutSweep, GermanAndArabicFitAndArabicMirrors)
{
    m_context = QStringLiteral("English");
    ASSERT_NO_FATAL_FAILURE(startAndHome());
    const double stageWidth = GetParam().size.width();
    for (const char* language : { "German", "Arabic" }) {
        SCOPED_TRACE(language);
        const bool mirrored = QLatin1String(language) == QLatin1String("Arabic");
        m_context = QString::fromLatin1(language);
        LocalizationHelper::setLanguage(m_context);
        settle();
        lookAtScreen();

        QObject* d = root->property("drawerMenu").value<QObject*>();
        ASSERT_TRUE(call(d, "show"));
        waitFor([&] { advance(0.1); return d->property("slide").toDouble() >= 1; }, 3000);
        const auto* menu = root->findChild<QQuickItem*>(QStringLiteral("menuFlick"));
        ASSERT_TRUE(menu);
        const QRectF menuRect = menu->mapRectToScene(QRectF(0, 0, menu->width(), menu->height()));
        EXPECT_NEAR(mirrored ? menuRect.right() : menuRect.left(), mirrored ? stageWidth : 0, 1.0);
        look(QStringLiteral("Drawer"));
        call(d, "hide");
        waitFor([&] { advance(0.1); return !d->property("visible").toBool(); }, 3000);

        scene.click(find("publicLobbyButton"));
        ASSERT_TRUE(shows("LobbyScreen"));
        lookAtEveryTab();
        const QQuickItem* close = find("closeIcon");
        ASSERT_TRUE(close);
        const double closeCentre = close->mapToScene(QPointF(close->width() / 2, 0)).x();
        EXPECT_EQ(closeCentre < stageWidth / 2, mirrored) << "close X at " << closeCentre;
        ScreenManager::instance()->open(HomeScreen::screenConfig());
        ASSERT_TRUE(shows("HomeScreen"));
    }
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    report();
}

// Every tab bar at a phone's width in each of the languages: the public
// lobby's, a room's, a league's, a sit-and-go's and its information's. A tab's
// label names the tab: cut short or drawn into its neighbour, it fails. The
// rooms list's header in each language too (the invite code and the room count).
TEST_P(LayoutSweep, EveryTabBarReadsInEveryLanguageAtAPhonesWidth)
{
    if (GetParam().size != PHONE_PORTRAIT)
        GTEST_SKIP() << "the narrowest stage says it for all";
    ASSERT_NO_FATAL_FAILURE(startAndHome());
    const auto lobby = LobbyFactory::getLobby(1, -1);
    ASSERT_TRUE(lobby);
    int languages = 0;
    for (const LanguageRow& row : LocalizationHelper::LANGUAGES_ARRAY()) {
        SCOPED_TRACE(row.language.toStdString());
        ++languages;
        m_context = row.language;
        LocalizationHelper::setLanguage(row.language);
        // The client makes its screens anew in a new language: none is held from the last one.
        ScreenManager::instance()->clearEverything();
        ScreenManager::instance()->open(LobbyScreen::screenConfig());
        ASSERT_TRUE(shows("LobbyScreen"));
        ASSERT_TRUE(waitFor([&] { return !lobby->sng.rows().empty(); }));
        ASSERT_TRUE(lobbyHasItsMainTab());
        lookAtEveryTab();
        const auto sng = lobby->sng.rows().front();
        LobbyScreen::viewTournament(*sng);
        if (waitFor([&] { return shownClass().startsWith(QLatin1String("TournamentView")); })) {
            shows(shownClass().toLatin1().constData());
            lookAtScreen();
            if (call(shownLogic(), "tournamentInfoButton_clickHandler") && shows("TournamentInfo"))
                lookAtScreen();
        }
        ScreenManager::instance()->open(PRsLeaguesScreen::screenConfig());
        ASSERT_TRUE(shows("PRsLeaguesScreen"));
        QPointer<QObject> hub = shownLogic();
        ASSERT_TRUE(waitFor([&] { return hub->property("roomsNum").toInt() == 3; }));
        lookAtScreen();
        for (int room : { 0, 2 }) {
            ScreenManager::instance()->open(PRsLeaguesScreen::screenConfig());
            ASSERT_TRUE(shows("PRsLeaguesScreen"));
            call(shownLogic(), "rowTapped", room);
            ASSERT_TRUE(waitFor([&] { return shownClass().endsWith(QLatin1String("LobbyScreen")) && shownClass() != QLatin1String("LobbyScreen"); }));
            shows(shownClass().toLatin1().constData());
            lookAtScreen(QStringLiteral("room%1").arg(room));
        }
        ScreenManager::instance()->open(HomeScreen::screenConfig());
        ASSERT_TRUE(shows("HomeScreen"));
    }
    EXPECT_EQ(languages, 15);
    m_context.clear();
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    report();
}

// Every screen and pop-up again in Arabic at a phone's width: written right
// to left, with its taller script, nothing may be cut, drawn over another
// text or placed as if it read left to right.
TEST_P(LayoutSweep, EveryScreenAndPopUpInArabicAtAPhonesWidth)
{
    if (GetParam().size != PHONE_PORTRAIT)
        GTEST_SKIP() << "the narrowest stage says it for all";
    m_pictureSuffix = QStringLiteral("-Arabic");
    LocalizationHelper::setLanguage(QStringLiteral("Arabic"));
    settle();
    ASSERT_NO_FATAL_FAILURE(startAndHome());
    LocalizationHelper::setLanguage(QStringLiteral("Arabic"));
    settle();
    ASSERT_EQ(LocalizationHelper::language(), QStringLiteral("Arabic"));
    ASSERT_NO_FATAL_FAILURE(everyRoadFromHome());
    everyScreenLookedAt();
    everyPopUpLookedAt();
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    report();
}

// The lists of a room, a league, the finished rooms and the account in each of
// the fifteen languages at a phone's width: no report cell, caption or list
// row breaks a word or a number in two, nor holds one wider than its column.
// The fifteen languages in three runs of five, which ctest runs side by side:
// one walk through them all was the longest test by far.
void LayoutSweep::noWordOrNumberBreaksInside(int firstLanguage)
{
    if (GetParam().size != PHONE_PORTRAIT)
        GTEST_SKIP() << "the narrowest stage says it for all";
    const auto& languages = LocalizationHelper::LANGUAGES_ARRAY();
    ASSERT_EQ(languages.size(), 15);
    ASSERT_NO_FATAL_FAILURE(startAndHome());
    m_wordsOnly = true;
    for (int i = firstLanguage; i < firstLanguage + 5; ++i) {
        const LanguageRow& row = languages[i];
        SCOPED_TRACE(row.language.toStdString());
        LocalizationHelper::setLanguage(row.language);
        ASSERT_NO_FATAL_FAILURE(listsOfRoomsAndAccount(row.language));
    }
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    report();
}

TEST_P(LayoutSweep, NoWordOrNumberBreaksInsideInTheFirstFiveLanguages) { noWordOrNumberBreaksInside(0); }
TEST_P(LayoutSweep, NoWordOrNumberBreaksInsideInTheNextFiveLanguages) { noWordOrNumberBreaksInside(5); }
TEST_P(LayoutSweep, NoWordOrNumberBreaksInsideInTheLastFiveLanguages) { noWordOrNumberBreaksInside(10); }

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutSweep, ::testing::ValuesIn(kSizes),
    [](const ::testing::TestParamInfo<SweepSize>& info) { return std::string(info.param.name); });

#include "layout_sweep_test.moc"
