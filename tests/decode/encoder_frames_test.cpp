// The frames of the table, tournament-table, ring-seat and fast-fold requests.
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "network/MessageDispatcher.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <functional>

using namespace felt;
using felt::test::PayloadBuilder;

namespace {

// Records each frame MessageDispatcher sends for as long as the object lives. The tap is static,
// so only one of these can listen at a time.
class Captured {
public:
    // The tap holds a pointer to this object, so it must not be copied or moved while it listens.
    // The connection argument is ignored, which lets the tests send with a null one.
    Captured() { MessageDispatcher::setTap([this](Nio*, const QByteArray& f) { frames.append(f); }); }
    // Removes the tap before frames goes away; a later send would otherwise append to a destroyed
    // list.
    ~Captured() { MessageDispatcher::setTap({}); }
    QList<QByteArray> frames;
};

// The three game types pick out how doMove treats an amount: ring amounts are scaled to
// hundredths, sit-and-go and tournament chips are sent as they are.
constexpr qint32 RING = GameConstants::HOLDEM_NO_LIMIT;
constexpr qint32 SNG = GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT;
constexpr qint32 TOURNEY = GameConstants::TOURNAMENT_HOLDEM_LIMIT;
// Differs from the seats, table numbers and tournament ids used below, so a player id written in
// the wrong place changes the frame.
constexpr qint32 PID = 7;

} // namespace

// Field order has to be read per request, as it is not uniform: viewTable puts the player after
// the table ids, tableCheckIfClosed and ringGame_autoTopOff put it first, and fastPoker_fastFold
// places it between the 17 and the last number.
TEST(TableRequestFrames, EveryRequestWritesItsFieldsInOrder)
{
    using M = MessageDispatcher;
    // The expected side is written out by hand from the message id on, so it does not depend on
    // the encoder it is checked against.
    struct Case {
        const char* name;
        std::function<void()> send;
        PayloadBuilder expected;
        // Payload bytes including the 4-byte message id. A ring doMove has the id and six
        // integers, 28 bytes, plus an 8-byte double, which makes 36; the chat has 20 bytes of
        // numbers, a 4-byte prefix and 3 bytes of UTF-8 for its two letters, which makes 27.
        qint32 length;
    };
    const auto P = [](qint32 id) { return PayloadBuilder(id); };
    // Amounts show the scaling rule: 2.5 becomes 250 in a ring game but stays 2.5 in a sit-and-go.
    // The dealer's choice passes false as its last argument, so its 6 is a plain number and must
    // not become 600, while the winning-hand move leaves that argument out and 91100 goes out as
    // 9110000. The 1.15 row needs rounding, because 1.15 * 100 in doubles falls just below 115.
    // Move numbers are literals on the expected side, so a changed constant is noticed.
    const QList<Case> cases = {
        {"viewTable", [] { M::viewTable(nullptr, PID, RING, -1, 42); }, P(Move::c_viewTable).i32(RING).i32(-1).i32(42).i32(PID), 20},
        {"doMove ring, scaled", [] { M::doMove(nullptr, RING, -1, 42, 3, GameConstants::move_RAISE, 2.5, PID); },
         P(Move::c_doMove).i32(RING).i32(-1).i32(42).i32(PID).i32(3).i32(3).f64(250), 36},
        {"doMove sit-and-go, chips", [] { M::doMove(nullptr, SNG, 9, 1, 3, GameConstants::move_BET, 2.5, PID); },
         P(Move::c_doMove).i32(SNG).i32(9).i32(1).i32(PID).i32(3).i32(2).f64(2.5), 36},
        {"doMove tournament, chips", [] { M::doMove(nullptr, TOURNEY, 9, 1, 3, GameConstants::move_CALL, 1500, PID); },
         P(Move::c_doMove).i32(TOURNEY).i32(9).i32(1).i32(PID).i32(3).i32(1).f64(1500), 36},
        {"doMove dealer's choice, never scaled",
         [] { M::doMove(nullptr, RING, -1, 42, 3, GameConstants::move_DEALERS_CHOICE, 6, PID, false); },
         P(Move::c_doMove).i32(RING).i32(-1).i32(42).i32(PID).i32(3).i32(19).f64(6), 36},
        {"doMove show winning hand", [] { M::doMove(nullptr, RING, -1, 42, 3, GameConstants::move_SHOW_WINNING_HAND, 91100, PID); },
         P(Move::c_doMove).i32(RING).i32(-1).i32(42).i32(PID).i32(3).i32(18).f64(9110000), 36},
        {"chat", [] { M::chat(nullptr, PID, RING, -1, 42, QString::fromUtf8("h\xC3\xA9")); },
         P(Move::c_chat).i32(RING).i32(-1).i32(42).i32(PID).str(QString::fromUtf8("h\xC3\xA9")), 27},
        {"tableCheckIfClosed", [] { M::tableCheckIfClosed(nullptr, PID, RING, -1, 42); },
         P(Move::c_tableCheckIfClosed).i32(PID).i32(RING).i32(-1).i32(42), 20},
        {"findAvailableSeat", [] { M::findAvailableSeat(nullptr, PID, 5); }, P(Move::c_findAvailableSeat).i32(PID).i32(5), 12},
        {"premove untick", [] { M::premove(nullptr, PID, RING, -1, 42, 3, 0); },
         P(Move::c_premove).i32(RING).i32(-1).i32(42).i32(PID).i32(3).i32(0), 28},
        {"t_timeoutSoFolding_ImBack", [] { M::t_timeoutSoFolding_ImBack(nullptr, TOURNEY, 9, 1, PID, 4); },
         P(Move::c_t_timeoutSoFolding_ImBack).i32(TOURNEY).i32(9).i32(1).i32(PID).i32(4), 24},
        {"t_tourneyTableMiniView", [] { M::t_tourneyTableMiniView(nullptr, 1, 2, 3, 4); },
         P(Move::c_t_tourneyTableMiniView).i32(1).i32(2).i32(3).i32(4), 20},
        {"ringGame_joinSeat", [] { M::ringGame_joinSeat(nullptr, PID, RING, -1, 42, 5); },
         P(Move::c_ringGame_joinSeat).i32(RING).i32(-1).i32(42).i32(PID).i32(5), 24},
        {"ringGame_sitinSitOut", [] { M::ringGame_sitinSitOut(nullptr, PID, RING, -1, 42, 5, true); },
         P(Move::c_ringGame_sitinSitOut).i32(RING).i32(-1).i32(42).i32(PID).i32(5).boolean(true), 28},
        {"ringGame_addChipsPopulateDialog", [] { M::ringGame_addChipsPopulateDialog(nullptr, RING, -1, 42, PID, 5); },
         P(Move::c_ringGame_addChipsPopulateDialog).i32(RING).i32(-1).i32(42).i32(PID).i32(5), 24},
        {"ringGame_addChips 12.34", [] { M::ringGame_addChips(nullptr, RING, -1, 42, PID, 5, 12.34, true); },
         P(Move::c_ringGame_addChips).i32(RING).i32(-1).i32(42).i32(PID).i32(5).f64(1234).boolean(true), 36},
        {"ringGame_addChips 0.1", [] { M::ringGame_addChips(nullptr, RING, -1, 42, PID, 5, 0.1, false); },
         P(Move::c_ringGame_addChips).i32(RING).i32(-1).i32(42).i32(PID).i32(5).f64(10).boolean(false), 36},
        {"ringGame_leaveAfterHand", [] { M::ringGame_leaveAfterHand(nullptr, PID, RING, -1, 42, 5, true); },
         P(Move::c_ringGame_leaveAfterHand).i32(RING).i32(-1).i32(42).i32(PID).i32(5).boolean(true), 28},
        {"ringGame_sitinSitOutAfterHand", [] { M::ringGame_sitinSitOutAfterHand(nullptr, PID, RING, -1, 42, 5, false); },
         P(Move::c_ringGame_sitinSitOutAfterHand).i32(RING).i32(-1).i32(42).i32(PID).i32(5).boolean(false), 28},
        {"waitForBB", [] { M::waitForBB(nullptr, PID, RING, -1, 42, 5, true); },
         P(Move::c_waitForBB).i32(RING).i32(-1).i32(42).i32(PID).i32(5).boolean(true), 28},
        {"autoPostBlinds", [] { M::autoPostBlinds(nullptr, PID, RING, -1, 42, 5, true); },
         P(Move::c_autoPostBlinds).i32(RING).i32(-1).i32(42).i32(PID).i32(5).boolean(true), 28},
        {"getTableBlindSettings", [] { M::getTableBlindSettings(nullptr, PID); }, P(Move::c_getTableBlindSettings).i32(PID), 8},
        {"updateTableBlindGlobalSettings",
         [] { M::updateTableBlindGlobalSettings(nullptr, PID, true, false, true, false, true); },
         P(Move::c_updateTableBlindGlobalSettings).i32(PID).boolean(true).boolean(false).boolean(true).boolean(false).boolean(true), 28},
        {"ringGame_autoTopOff", [] { M::ringGame_autoTopOff(nullptr, PID, RING, -1, 42, 5, true); },
         P(Move::c_ringGame_autoTopOff).i32(PID).i32(RING).i32(-1).i32(42).i32(5).boolean(true), 28},
        {"ringGame_muckLosingHand", [] { M::ringGame_muckLosingHand(nullptr, PID, RING, -1, 42, 5, true); },
         P(Move::c_ringGame_muckLosingHand).i32(PID).i32(RING).i32(-1).i32(42).i32(5).boolean(true), 28},
        {"ringGame_showWinningHand", [] { M::ringGame_showWinningHand(nullptr, PID, RING, -1, 42, 5, false); },
         P(Move::c_ringGame_showWinningHand).i32(PID).i32(RING).i32(-1).i32(42).i32(5).boolean(false), 28},
        {"fastPoker_sitinSitOut", [] { M::fastPoker_sitinSitOut(nullptr, PID, 4, 77, true); },
         P(Move::c_fastPoker_sitinSitOut).i32(4).i32(77).i32(PID).boolean(true), 20},
        {"fastPoker_leaveAfterGame", [] { M::fastPoker_leaveAfterGame(nullptr, PID, 4, 77, true); },
         P(Move::c_fastPoker_leaveAfterGame).i32(4).i32(77).i32(PID).boolean(true), 20},
        {"fastPoker_addChipsPopulateDialog", [] { M::fastPoker_addChipsPopulateDialog(nullptr, PID, 4, 77, false); },
         P(Move::c_fastPoker_addChipsPopulateDialog).i32(4).i32(77).i32(PID).boolean(false), 20},
        {"fastPoker_addChips", [] { M::fastPoker_addChips(nullptr, 4, 77, PID, 1.15, true, false); },
         P(Move::c_fastPoker_addChips).i32(4).i32(77).i32(PID).f64(115).boolean(true).boolean(false), 32},
        {"fastPoker_fastFold", [] { M::fastPoker_fastFold(nullptr, PID, 4, 77, 17, 2); },
         P(Move::c_fastPoker_fastFold).i32(4).i32(77).i32(17).i32(PID).i32(2), 24},
        {"fastPoker_joinGame 25", [] { M::fastPoker_joinGame(nullptr, 4, 77, PID, 25, true); },
         P(Move::c_fastPoker_joinGame).i32(4).i32(77).i32(PID).f64(2500).boolean(true), 28},
        {"fastPoker_joinGamePopulateDialogRequest", [] { M::fastPoker_joinGamePopulateDialogRequest(nullptr, PID, 4, 77); },
         P(Move::c_fastPoker_joinGamePopulateDialogRequest).i32(4).i32(77).i32(PID), 16},
        {"fastPoker_autoTopOff", [] { M::fastPoker_autoTopOff(nullptr, PID, 4, 77, true); },
         P(Move::c_fastPoker_autoTopOff).i32(PID).i32(4).i32(77).boolean(true), 20},
        {"fastPoker_showWinningHand", [] { M::fastPoker_showWinningHand(nullptr, PID, 4, 77, true); },
         P(Move::c_fastPoker_showWinningHand).i32(PID).i32(4).i32(77).boolean(true), 20},
        {"fastPoker_muckLosingHand", [] { M::fastPoker_muckLosingHand(nullptr, PID, 4, 77, false); },
         P(Move::c_fastPoker_muckLosingHand).i32(PID).i32(4).i32(77).boolean(false), 20},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so frames starts empty and the tap is gone again before the next
        // row installs its own.
        Captured cap;
        // The frame must reach the tap before this call returns, as the count is checked straight
        // after it.
        c.send();
        // Fatal, because the next line indexes the first frame; it also rejects a request that
        // sends twice.
        ASSERT_EQ(cap.frames.size(), 1) << c.name;
        // Compared as spaced hex so that a failure prints readable bytes and the differing field
        // can be found by its position.
        EXPECT_EQ(cap.frames[0].toHex(' '), c.expected.frame().toHex(' ')) << c.name;
        // Checks the expected payload itself against a number counted by hand. Without it, a field
        // forgotten in both the encoder and the expected list would go unnoticed.
        EXPECT_EQ(c.expected.payload().size(), c.length) << c.name;
    }
}
