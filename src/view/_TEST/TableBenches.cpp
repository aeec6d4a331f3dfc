/*
 * Drives single table widgets from buttons and text boxes, so each can be looked at without a
 * running game. QML hands a bench its widget through a setter, or the bench builds it itself as
 * the chip bench does, and the button methods then push fixed or typed values into it. Typed text
 * goes through benchNumber or benchWholeNumber first. Widgets owned elsewhere are held by
 * QPointer, so a button pressed before one is set, or after it is destroyed, leaves the widget
 * calls out.
 */
#include "view/_TEST/TableBenches.h"

#include "view/table/PokerTableContainer.h"
#include "view/table/TableConfig.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/imageSelector/CameraImageSelector.h"
#include "view/helpers/imageSelector/ImageSelectRoundPortion.h"
#include "view/table/chat/ChatExtra.h"
#include "view/table/chips/Chips.h"
#include "view/table/misc/BetPanel.h"
#include "view/table/seat/Seat.h"
#include "models/BlindOptions.h"

#include "PHPConstants.h"

#include <QBuffer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <limits>

namespace felt {

double benchNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!decimal.match(t).hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    return t.toDouble();
}

int benchWholeNumber(const QString& text)
{
    const double v = benchNumber(text);
    // Tested first, since not-a-number fails both range comparisons below and would reach the int
    // conversion.
    if (std::isnan(v))
        return 0;
    // Out of range cuts to the nearest 32-bit value instead of an undefined conversion.
    const double cut = std::trunc(v);
    // For example "3000000000" gives 2147483647, and "-2.9" is in range and gives -2.
    if (cut >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (cut <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(cut);
}

// ---- betting panel ----

TEST_BetPanel::TEST_BetPanel(QObject* parent)
    : DevScreenLogic(parent)
{
    setScreenTag(QStringLiteral("TEST_BetPanel"));
    // Set through the property because the member is private to the base. With it false,
    // backPressed and menuPressed do nothing on this bench.
    setProperty("keyHandlers", false);
}

QObject* TEST_BetPanel::betPanelObject() const { return m_panel; }

void TEST_BetPanel::setBetPanel(QObject* panel)
{
    // An object of another type casts to null, which detaches the bench just as passing null does.
    m_panel = qobject_cast<BetPanel*>(panel);
    emit benchChanged();
}

// Each name must match a branch in setup exactly; one that doesn't falls through to the row with
// no action allowed.
const QStringList& TEST_BetPanel::setupNames()
{
    static const QStringList names = { QStringLiteral("nlBetCheckFold"), QStringLiteral("nlBetCheckFoldextra"),
        QStringLiteral("nlCallFold"), QStringLiteral("nlRaiseCallFold"), QStringLiteral("nlRaiseCheckFold"),
        QStringLiteral("limitCallFold"), QStringLiteral("limitRaiseCheckFold"), QStringLiteral("limitRaiseCallFold"),
        QStringLiteral("limitBetCheckFold") };
    return names;
}

void TEST_BetPanel::setup(const QString& name)
{
    if (!m_panel)
        return;
    // The rows below fill these fields by position. Many neighbours are doubles, so reordering the
    // fields would shift values without a compile error.
    struct Row {
        bool nl = false, twoX = false;
        double betMin = 0, betMax = 0, raiseMin = 0, raiseMax = 0, call = 0, pot = 0;
        bool check = false, canCall = false, bet = false, raise = false;
        double currentBet = 0, timeBank = 600;
    };
    Row r;
    if (name == QLatin1String("nlBetCheckFold"))
        r = { true, true, 10, 50, 0, 0, 0, 15, true, false, true, false, 25, 600 };
    else if (name == QLatin1String("nlBetCheckFoldextra"))
        r = { true, true, 100, 50000000, 0, 0, 0, 500, true, false, true, false, 333, 0 };
    else if (name == QLatin1String("nlCallFold"))
        r = { true, true, 0, 0, 0, 0, 33333, 0, false, true, false, false, 33333, 600 };
    else if (name == QLatin1String("nlRaiseCallFold"))
        r = { true, false, 2, 14, 3.06, 3.06, 0, 17.1, false, true, false, true, 10.94, 600 };
    else if (name == QLatin1String("nlRaiseCheckFold"))
        r = { true, true, 0, 0, 50, 10000, 0, 25, true, false, false, true, 25, 600 };
    else if (name == QLatin1String("limitCallFold"))
        r = { false, false, 0, 0, 0, 0, 33333, 0, false, true, false, false, 33333, 600 };
    else if (name == QLatin1String("limitRaiseCheckFold"))
        r = { false, false, 0, 0, 555, 555, 0, 0, true, false, false, true, 6775, 600 };
    else if (name == QLatin1String("limitRaiseCallFold"))
        r = { false, false, 0, 0, 300, 1000, 300, 0, false, true, false, true, 300, 600 };
    else if (name == QLatin1String("limitBetCheckFold"))
        r = { false, false, 22222, 22222, 0, 0, 0, 0, true, false, true, false, 343434, 600 };
    else
        r = { false, false, 0, 0, 0, 0, 0, 0, false, false, false, false, 0, 600 };
    // The ids are the bench's own fields, not part of the row, so after setup_PotSizeBug these
    // setups carry 4, -1 and 1 instead of the initial zeros.
    m_panel->setup(gameTypeID, gameTourneyID, tableID, r.nl, r.twoX, r.betMin, r.betMax, r.raiseMin, r.raiseMax,
        r.call, r.pot, r.check, r.canCall, r.bet, r.raise, 300, 0, 0, r.currentBet, 1000, r.timeBank);
}

// A no-limit state with bets from 2 to 198 into a pot of 43.2, check and bet allowed, and a time
// bank of 0. The ids it sets stay for the calls that follow.
void TEST_BetPanel::setup_PotSizeBug()
{
    if (!m_panel)
        return;
    gameTypeID = 4; // fast-fold no-limit hold'em
    gameTourneyID = -1;
    tableID = 1;
    m_panel->setup(gameTypeID, gameTourneyID, tableID, true, true, 2, 198, 0, 0, 0, 43.2, true, false, true, false,
        300, 0, 0, 0, 1000, 0);
}

void TEST_BetPanel::hideButton()
{
    if (m_panel)
        m_panel->setupHide();
}

void TEST_BetPanel::imBackButton()
{
    if (m_panel)
        m_panel->setupImBack(gameTypeID, gameTourneyID, tableID, heroSeat);
}

void TEST_BetPanel::blindsButton()
{
    if (!m_panel)
        return;
    // Only the amount and the big-blind flag are set; the other options keep the defaults of
    // BlindOptions.
    BlindOptions blinds;
    blinds.amount = 100;
    blinds.postBB = true;
    m_panel->setupBlinds(gameTypeID, gameTourneyID, tableID, heroSeat, blinds, 300);
}

void TEST_BetPanel::showLosingHandButton()
{
    if (m_panel)
        m_panel->setupShowLosingHand(gameTypeID, gameTourneyID, tableID, heroSeat, 30);
}

// ---- seat ----

TEST_SeatTest::TEST_SeatTest(QObject* parent)
    : DevScreenLogic(parent)
{
    setScreenTag(QStringLiteral("TEST_SeatTest"));
    setProperty("keyHandlers", false);
}

QObject* TEST_SeatTest::seatObject() const { return m_seat; }

void TEST_SeatTest::setSeat(QObject* seat)
{
    m_seat = qobject_cast<Seat*>(seat);
    emit benchChanged();
}

// The other seat buttons come through here. An unnamed seat gets an empty name and 0, a named one
// SAMPLE_NAME and 10000000.
void TEST_SeatTest::setupSeat(bool seated, bool join, bool sittingIn, bool named, bool left)
{
    if (!m_seat)
        return;
    // Remembered so that sittingInWithTimer can set the seat up again without turning it round.
    m_left = left;
    // No avatar and unscaled badge timings.
    m_seat->setup(seated, join, sittingIn, named ? SAMPLE_NAME : QString(), named ? 10000000 : 0,
        std::optional<QString>(), left, 0);
}

void TEST_SeatTest::creationComplete()
{
    DevScreenLogic::creationComplete();
    // Starts as an unnamed empty seat with no join button, in right orientation; the seat has to
    // be bound by now or nothing is set up.
    setupSeat(false, false, true, false, false);
}

void TEST_SeatTest::leftOrientation()
{
    // Recorded even with no seat bound, so a later timer setup still uses the chosen side.
    m_left = true;
    if (m_seat)
        m_seat->updateOrientation(true);
}

void TEST_SeatTest::rightOrientation()
{
    m_left = false;
    if (m_seat)
        m_seat->updateOrientation(false);
}

// This and the next three presets pass left as true, so they undo an earlier rightOrientation.
void TEST_SeatTest::sittingIn() { setupSeat(true, true, true, true, true); }

void TEST_SeatTest::emptySeat() { setupSeat(false, false, true, true, true); }

void TEST_SeatTest::emptySeatWithJoinButton() { setupSeat(false, true, true, true, true); }

void TEST_SeatTest::sittingOut() { setupSeat(true, true, false, true, true); }

void TEST_SeatTest::sittingInWithTimer(const QString& secondsText, bool isHurryUp)
{
    setupSeat(true, true, true, true, m_left);
    // The timer is set after the seat's setup, on the state that setup leaves. Text that is no
    // number gives 0 seconds.
    if (m_seat)
        m_seat->setProgressTimer(benchWholeNumber(secondsText), isHurryUp);
}

// Steps through the actions 1 to 9 and then 0: the first press sends 1, the tenth 0, the eleventh
// 1 again. The counter moves even when no seat is bound.
void TEST_SeatTest::setAction()
{
    ++m_counter;
    if (m_counter > 9)
        m_counter = 0;
    if (m_seat)
        m_seat->setAction(m_counter);
    emit benchChanged();
}

// ---- chat ----

TEST_TableChat::TEST_TableChat(QObject* parent)
    : DevScreenLogic(parent)
{
    setScreenTag(QStringLiteral("TEST_TableChat"));
    setProperty("keyHandlers", false);
}

QObject* TEST_TableChat::chatObject() const { return m_chat; }

void TEST_TableChat::setChat(QObject* chat)
{
    m_chat = qobject_cast<ChatExtra*>(chat);
    emit benchChanged();
}

void TEST_TableChat::admin()
{
    if (m_chat)
        m_chat->admin(QStringLiteral("Here is the message from the admin."));
}

void TEST_TableChat::dealerTwoCards()
{
    if (m_chat)
        m_chat->dealer(QStringLiteral("The dealer says something long enough that it has to wrap onto a second line "
                                      "of the chat box."),
            QList<int>{ 32, 12 });
}

void TEST_TableChat::dealerFourCards()
{
    if (m_chat)
        m_chat->dealer(QStringLiteral("A dealer message with 4 cards"), QList<int>{ 1, 2, 3, 4 });
}

void TEST_TableChat::dealerStrong()
{
    if (m_chat)
        m_chat->dealerStrong(QStringLiteral("A strong dealer message"));
}

void TEST_TableChat::observer()
{
    if (m_chat)
        m_chat->observer(QStringLiteral("Jane Observer"), QStringLiteral("Message from the observer."));
}

// Empty or unreadable text means seat 0, and "2.9" means seat 2.
void TEST_TableChat::player(const QString& seatIndexText)
{
    if (m_chat)
        m_chat->player(QStringLiteral("SamplePlayer"), QStringLiteral("This is a player message."),
            benchWholeNumber(seatIndexText));
}

// ---- chips ----

TEST_ChipTest::TEST_ChipTest(QObject* parent)
    : DevScreenLogic(parent)
{
    setScreenTag(QStringLiteral("TEST_ChipTest"));
    setProperty("keyHandlers", false);
}

// Defined here because the header only forward-declares Chips, and unique_ptr needs the complete
// type to delete it.
TEST_ChipTest::~TEST_ChipTest() = default;

QObject* TEST_ChipTest::chipsObject() const { return m_chips.get(); }

void TEST_ChipTest::submitButton(const QString& amountText, int placement, bool backgroundSkin,
                                 const QString& horizontalAlign, const QString& verticalAlign)
{
    const TableConfig config = TableConfig::getTableConfig();
    // The old display is deleted and the change announced first, so QML bindings read null and
    // drop it before the new one is built. Assigning directly would build the new display while
    // the old one still existed.
    m_chips.reset();
    emit benchChanged();
    m_chips = std::make_unique<Chips>(config.chipSize.width(), config.chipSize.height(), config.chipHeightOverlap,
        placement, true, backgroundSkin, horizontalAlign, verticalAlign);
    // Without a view the previous centre is kept, which is 0, 0 at first. The centre is cut to
    // whole pixels when drawing, so a view 801 wide gives 400.5 and draws at 400.
    if (QQuickItem* v = view()) {
        m_centreX = v->width() / 2;
        m_centreY = v->height() / 2;
    }
    m_chips->drawCenteredInBox(benchNumber(amountText), int(m_centreX), int(m_centreY));
    emit benchChanged();
}

// Redraws the existing display at the stored centre, so it does nothing before the first
// submitButton, and a view resized since then is not measured again.
void TEST_ChipTest::updatePotAmount(const QString& amountText)
{
    if (m_chips)
        m_chips->drawCenteredInBox(benchNumber(amountText), int(m_centreX), int(m_centreY));
}

// ---- avatar ----

TEST_Avatar::TEST_Avatar(QObject* parent)
    : DevScreenLogic(parent)
{
    setScreenTag(QStringLiteral("TEST_Avatar"));
    setProperty("keyHandlers", false);
}

// Compares the host of the configured service address, not the whole URL. "localhost" matches in
// any case; otherwise the host must be a numeric loopback address.
bool TEST_Avatar::changesAllowed()
{
    const QString host = QUrl(PHPConstants::PHP_URL()).host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // This constructor only parses and never looks a name up, so any other host name, or an empty
    // one, gives a null address and the answer false.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// ---- table canvas ----

TEST_PokerTableContainer::TEST_PokerTableContainer(QObject* parent)
    : DevScreenLogic(parent)
{
    setScreenTag(QStringLiteral("TEST_PokerTableContainer"));
    setProperty("keyHandlers", false);
}

QObject* TEST_PokerTableContainer::tableObject() const { return m_table; }

void TEST_PokerTableContainer::setTable(QObject* table)
{
    auto* t = qobject_cast<PokerTableContainer*>(table);
    // Binding the same table again must not repeat the setup, which would rebuild its seats under
    // the user.
    if (t == m_table)
        return;
    m_table = t;
    if (t) {
        QPointer<PokerTableContainer> guard(t);
        // The callback holds its own guard, so it does nothing if it is run after the table has
        // been destroyed.
        t->setup(10, 4, [guard] {
            if (guard)
                guard->printSeats();
        });
    }
    emit benchChanged();
}

void TEST_PokerTableContainer::setSizeButton(const QString& widthText, const QString& heightText)
{
    const double w = benchNumber(widthText);
    const double h = benchNumber(heightText);
    // A size that is no size would scale the felt by not-a-number.
    if (!m_table || !std::isfinite(w) || !std::isfinite(h))
        return;
    m_table->TEST_resizeAndScaleTable(w, h);
}

namespace {
// Pairs displays and points by index and stops at the shorter list, so ten displays with nine
// points draw nine. Null displays are skipped without shifting the pairing.
void drawAll(const QList<Chips*>& displays, const QList<QPointF>& points, double amount)
{
    for (qsizetype i = 0; i < displays.size() && i < points.size(); ++i)
        if (displays[i])
            displays[i]->drawCenteredInBox(amount, int(points[i].x()), int(points[i].y()));
}
} // namespace

void TEST_PokerTableContainer::chipsButton(const QString& amountText)
{
    // Every bet display gets the same amount, at the position the table currently reports for it.
    if (m_table)
        drawAll(m_table->chips(), m_table->positions().chips, benchNumber(amountText));
}

void TEST_PokerTableContainer::potsButton(const QString& amountText)
{
    if (m_table)
        drawAll(m_table->pots(), m_table->positions().pots, benchNumber(amountText));
}

// ---- avatar: direct pick ----

void TEST_Avatar::fileDirectButton_triggeredHandler()
{
    // Both the picker and the cutting step answer through callbacks, so the bench may be gone by
    // then; each callback checks the guard before touching it.
    QPointer<TEST_Avatar> self(this);
    CameraImageSelector::getImage([self](const QString& code, const Picture& picture, const QString&) {
        if (!self)
            return;
        if (code == CameraImageSelector::SUCCESS) {
            const QImage scaled = CameraImageSelector::scaleBitmap(picture, 0.1);
            // A picture that can't be scaled ends the pick silently, with no message.
            if (scaled.isNull())
                return;
            ImageSelectRoundPortion::create(scaled, [self](const QImage& portion) {
                if (self)
                    self->addPortion(portion);
            });
            // Success leaves here, so the code below deals only with the other result codes.
            return;
        }
        QString text;
        if (code == CameraImageSelector::ERROR_LOADING_IMAGE)
            text = QStringLiteral("There was an error loading that image.");
        else if (code == CameraImageSelector::ERROR_PERMISSION_NOT_ALLOWED)
            text = QStringLiteral("You must allow the app permissions to upload an avatar image.");
        else if (code == CameraImageSelector::ERROR_CAMERA_ROLL_NOT_SUPPORTED)
            text = QStringLiteral("Browsing in camera roll is not supported on this device.");
        // Codes without a text of their own raise no alert.
        if (!text.isEmpty())
            UIHelper::alert(text, QStringLiteral("Error"), false, true);
    });
}

void TEST_Avatar::addPortion(const QImage& portion)
{
    if (portion.isNull())
        return;
    // The picture is encoded in memory and turned into a data URL, so QML can use it as an image
    // source without a file. PNG keeps any transparency around the round cut.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    portion.save(&buffer, "PNG");
    // Portions are appended, so earlier ones stay on the bench, and the list grows with each pick.
    m_portions << QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    emit portionsChanged();
}

} // namespace felt
