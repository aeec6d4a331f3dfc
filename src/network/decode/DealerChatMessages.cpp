// The dealer's lines in the table chat: each message is turned into a text in the
// current language when it arrives. The text key is the message's name without
// "s_"; the rows below give each member's fields and how its line is shown.
#include "Loc.h"
#include "constants/Move.h"
#include "network/decode/TableWire.h"

#include <array>
#include <utility>

namespace felt {

using namespace tablewire;

namespace {

// Picks the branch of readLine. Left of each arrow is the wire order, right of it the argument
// order of the text, and the two can differ. A new value needs its own case there, or the line
// comes out with empty text.
enum class Shape {
    Nickname,          // nickname -> [nickname]
    None,              // no field -> the key's text
    NicknameAmount,    // nickname, amount -> [nickname, amount]
    Flop,              // three cards, shown with the key's text
    OneCard,           // one card (turn, river)
    DisconnectedWait,  // nickname, seconds -> [nickname, seconds]
    AwardPotWinsWith,  // nickname, hand, amount, five cards -> [nickname, amount, hand]
    ShowHand,          // nickname, hand, four cards -> [nickname, hand]
    AddTimebank,       // seconds -> [seconds]
    BlindsIncreased,   // first blind, second blind, ante -> [second, first(, ante)]
    BreakAfterHands,   // milliseconds -> [duration]
    Reentried,         // seat, nickname -> [nickname, seat]
};

// Picks the controller call in dealerLine. Strong passes the text alone, so a Strong row must not
// use a shape that fills cards; none of the rows below does. Shapes that set board ignore this
// value.
enum class Way { Normal, Strong };

// Ties a message id to its decoding and display. The id serves twice: as the key in the handler
// table and as the source of the text key.
struct Row {
    qint32 id;
    Shape shape;
    Way way;
};

// The array's size is deduced from the entries, which is why each one spells out Row. A row's
// position becomes a template argument of its handler, but id and handler are taken from the same
// position, so rows can be reordered freely.
constexpr std::array ROWS{
    Row{Move::s_dealerChatMessage_PlayerJoinAfterDB, Shape::Nickname, Way::Strong},
    Row{Move::s_dealerChatMessage_PlayerTimedOutHandsWillBeFolded, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_check, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_calls, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_folds, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_missedThreeBlindsRemoveFromTable, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_postBB, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_postSB, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_postDB, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_timeOutPlayer, Shape::Nickname, Way::Strong},
    Row{Move::s_dealerChatMessage_joinsTable, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_leavesTable, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_smallBlindRefusedPosting, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_bigBlindRefusedPosting, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_postNewPlayerBB, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_postMissedSBandBB, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_postMissedSB, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_postMissedBB, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_PleaseWaitForNextHandToBeDealtIn, Shape::Nickname, Way::Strong},
    Row{Move::s_dealerChatMessage_removedForSittingOutTooLong, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_timebank, Shape::Nickname, Way::Normal},
    Row{Move::s_dealerChatMessage_seatJoinedTourney, Shape::Nickname, Way::Strong},
    Row{Move::s_dealerChatMessage_timeoutPutAllin, Shape::Nickname, Way::Strong},
    Row{Move::s_dealerChatMessage_bannedBootedMessage, Shape::Nickname, Way::Normal},

    Row{Move::s_dealerChatMessage_startGame, Shape::None, Way::Normal},
    Row{Move::s_dealerChatMessage_startHand, Shape::None, Way::Normal},
    Row{Move::s_dealerChatMessage_cancelHand, Shape::None, Way::Normal},
    Row{Move::s_dealerChatMessage_tourneyEndsAfterCurrentHandsFinish, Shape::None, Way::Strong},
    Row{Move::s_dealerChatMessage_handForHandNextHand, Shape::None, Way::Strong},
    Row{Move::s_dealerChatMessage_reentryPeridOver, Shape::None, Way::Strong},
    Row{Move::s_dealerChatMessage_Omaha_HiLo_noLowQualifyingHand, Shape::None, Way::Normal},
    Row{Move::s_dealerChatMessage_Omaha_HiLo_showingForTheLowPot, Shape::None, Way::Normal},
    Row{Move::s_dealerChatMessage_Omaha_HiLo_showingForThHighPot, Shape::None, Way::Normal},

    Row{Move::s_dealerChatMessage_awardPot, Shape::NicknameAmount, Way::Normal},
    Row{Move::s_dealerChatMessage_raise, Shape::NicknameAmount, Way::Normal},
    Row{Move::s_dealerChatMessage_bets, Shape::NicknameAmount, Way::Normal},
    Row{Move::s_dealerChatMessage_addChipsAfterHandCompletes, Shape::NicknameAmount, Way::Normal},

    Row{Move::s_dealerChatMessage_dealFlop, Shape::Flop, Way::Normal},
    Row{Move::s_dealerChatMessage_dealTurn, Shape::OneCard, Way::Normal},
    Row{Move::s_dealerChatMessage_dealRiver, Shape::OneCard, Way::Normal},

    Row{Move::s_dealerChatMessage_PlayerDisconnectedWeWillWaitX, Shape::DisconnectedWait, Way::Normal},
    Row{Move::s_dealerChatMessage_awardPotWinsWith, Shape::AwardPotWinsWith, Way::Normal},
    Row{Move::s_dealerChatMessage_showHand, Shape::ShowHand, Way::Normal},
    Row{Move::s_dealerChatMessage_addTimebank, Shape::AddTimebank, Way::Strong},
    Row{Move::s_dealerChatMessage_blindsIncreased, Shape::BlindsIncreased, Way::Strong},
    Row{Move::s_dealerChatMessage_breakAfterCurrentHandsFinish, Shape::BreakAfterHands, Way::Strong},
    Row{Move::s_t_reentry_dealerChatMessagePlayerReentriedTable, Shape::Reentried, Way::Strong},
};

// Derives the text key from the constant's name, so renaming a constant in Move also changes the
// text that is looked up. The name must have at least two characters, since substr throws for a
// shorter one.
QString keyOf(qint32 id)
{
    const std::string_view name = Move::serverName(id);
    // The length is passed explicitly because a string_view need not end in a zero byte. For
    // example, s_dealerChatMessage_check gives dealerChatMessage_check.
    return QString::fromLatin1(name.substr(2).data(), qsizetype(name.size() - 2)); // without "s_"
}

// The count comes from the row's shape, not from the message. Values are kept in wire order and
// unchanged, negative ones included.
QList<qint32> readCards(WireReader& in, int n)
{
    QList<qint32> cards;
    for (int i = 0; i < n; ++i)
        cards.append(in.readInt());
    return cards;
}

// What a member's fields make: the line's text and the cards shown beside it.
struct Line {
    QString text;
    // Stays empty for shapes without cards, which differs from an empty list.
    std::optional<QList<qint32>> cards;
    // Set for flop, turn and river; it sends the line to dealerWithNickname instead of the chat
    // calls.
    bool board = false;
};

// Reads exactly the fields of the row's shape and builds the text from them. The game type g comes
// from the header, because readAmount needs it to read an amount; the header must therefore be
// consumed first.
Line readLine(const Row& row, qint32 g, WireReader& in)
{
    const QString key = keyOf(row.id);
    Line line;
    switch (row.shape) {
    case Shape::Nickname:
        line.text = LocArg(key, {in.readString(TextKind::Name)});
        break;
    case Shape::None:
        line.text = Loc(key);
        break;
    case Shape::NicknameAmount: {
        // The nickname is read into a local before the amount, which keeps the wire order plain
        // whatever the text call does with its arguments.
        const QString nickname = in.readString(TextKind::Name);
        line.text = LocArg(key, {nickname, Utils::formatChipsFIXED(readAmount(in, g))});
        break;
    }
    case Shape::Flop:
        line.cards = readCards(in, 3);
        line.text = Loc(key);
        line.board = true;
        break;
    case Shape::OneCard:
        line.cards = readCards(in, 1);
        line.text = Loc(key);
        line.board = true;
        break;
    case Shape::DisconnectedWait: {
        const QString nickname = in.readString(TextKind::Name);
        line.text = LocArg(key, {nickname, QString::number(in.readInt())});
        break;
    }
    case Shape::AwardPotWinsWith: {
        // The hand precedes the amount on the wire but follows it in the text, so all fields go
        // into locals first. Reading them inside the argument list would swap the two.
        const QString nickname = in.readString(TextKind::Name);
        const QString hand = in.readString(TextKind::Line);
        const double amount = readAmount(in, g);
        line.cards = readCards(in, 5);
        line.text = LocArg(key, {nickname, Utils::formatChipsFIXED(amount), hand});
        break;
    }
    case Shape::ShowHand: {
        const QString nickname = in.readString(TextKind::Name);
        const QString hand = in.readString(TextKind::Line);
        QList<qint32> cards = readCards(in, 4);
        // Both trailing cards must be -2 for the cut: 12, 25, -2, -2 becomes 12, 25, while 12, 25,
        // 7, -2 keeps all four. The indexes are valid because readCards has just appended four
        // values.
        if (cards[2] == -2 && cards[3] == -2)
            cards.resize(2); // a two-card game
        line.cards = cards;
        line.text = LocArg(key, {nickname, hand});
        break;
    }
    case Shape::AddTimebank:
        line.text = LocArg(key, {QString::number(in.readInt())});
        break;
    case Shape::BlindsIncreased: {
        const double first = readAmount(in, g);
        const double second = readAmount(in, g);
        const double ante = readAmount(in, g);
        // The larger position comes first in the text: first 10, second 20, ante 0 gives the
        // arguments 20, 10. With an ante of 5 the key gains "_ante" and the arguments are 20, 10,
        // 5, so both keys need a text.
        line.text = ante == 0
            ? LocArg(key, {Utils::shownNumber(second), Utils::shownNumber(first)})
            : LocArg(key + QStringLiteral("_ante"),
                     {Utils::shownNumber(second), Utils::shownNumber(first), Utils::shownNumber(ante)});
        break;
    }
    case Shape::BreakAfterHands:
        line.text = LocArg(key, {Utils::getStringFromMS(readFinite(in))});
        break;
    case Shape::Reentried: {
        // The seat arrives before the nickname but is shown after it, so it has to be read ahead
        // of the argument list.
        const qint32 seat = in.readInt();
        line.text = LocArg(key, {in.readString(TextKind::Name), QString::number(seat)});
        break;
    }
    }
    return line;
}

// One handler is instantiated per row. The row index is part of the function's type arguments, so
// a plain function is enough and no state has to be stored with it.
template <std::size_t I>
void dealerLine(Worker& w, WireReader& in)
{
    const Row& row = ROWS[I];
    const Header h = readHeader(in);
    // The whole message is decoded before the controller is looked up, so the fields are consumed
    // even when the line is then dropped for want of a table.
    const Line line = readLine(row, h.gameTypeID, in);
    const auto c = controllerFor(w, h);
    if (!c)
        return;
    // The board test comes first because these lines carry cards and use their own call, with
    // nullopt in the nickname's place. A flop therefore takes this branch whatever its Way says.
    if (line.board)
        c->dealerWithNickname(line.text, std::nullopt, line.cards);
    else if (row.way == Way::Strong)
        c->dealerChatMessageStrong(line.text);
    else
        c->dealerChatMessage(line.text, line.cards);
}

// The fold expression expands to one add call per index, in row order.
template <std::size_t... I>
void registerRows(Worker::HandlerTable& t, std::index_sequence<I...>)
{
    (t.add(ROWS[I].id, dealerLine<I>), ...);
}

} // namespace

void registerWorkerFamily_DealerChat(Worker::HandlerTable& t)
{
    // The index range follows the array's size, so adding a row registers its handler with no
    // further change here.
    registerRows(t, std::make_index_sequence<ROWS.size()>());
}

} // namespace felt
