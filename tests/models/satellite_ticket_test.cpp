/*
 * Builds satellite ticket records byte by byte, decodes them through WireReader and compares the
 * resulting models with the values written. One builder makes a ticket kind, the other a player's
 * ticket that refers to its kind by id. The tests decode each record alone, then as back-to-back
 * pairs, then as two lists joined afterwards, and finally cut short or with false lengths. The
 * bytes carry no field names, so the builders must write in exactly the order in which the models
 * read.
 */
#include "events/responses/ExchangeSatelliteTicketResponse.h"
#include "events/responses/TourneysWSatelliteTicketAsEntranceTypeResponse.h"
#include "models/SatelliteTicketModel.h"
#include "models/SatelliteTicketPlayerModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "wire/WireReader.h"
#include "support/RecordFixtures.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::WireBytes;

namespace {

// The two dates differ on purpose: they sit side by side in a kind, and equal values would hide a
// parser that swapped them.
constexpr double kCreated = 1700000000000.0;
constexpr double kExpires = 1800000000000.0;

// A ticket kind: id, room type, room, expires, created, note, icon, name, description,
// exchangeable, currency, amount in hundredths.
QByteArray kind(qint32 id, double expires = kExpires, const QString& icon = "https://cdn.test/t.png")
{
    // The default amount of 1234 hundredths is expected back as 12.34, and currency 1 as
    // "GoldCoins".
    return WireBytes().i(id).i(2).i(40).d(expires).d(kCreated).s("").s(icon).s("Sunday pass").s("Entry to Sunday")
        .b(true).i(1).d(1234);
}

// A player's ticket: id, kind, player, used, created, used at, note, room type, room.
QByteArray playerTicket(qint32 id, qint32 kindID, double usedAt = 0)
{
    // One argument drives two fields: a usedAt of 0 writes a false flag and a zero date, any other
    // value a true flag and that date, so the two always agree.
    return WireBytes().i(id).i(kindID).i(900).b(usedAt != 0).d(kCreated).d(usedAt).s("won").i(2).i(40);
}

// googletest constructs a new fixture for each test, so the scoped texts are set up before every
// test body and destroyed after it.
class SatelliteTickets : public ::testing::Test {
protected:
    felt::test::ScopedKeyTexts texts{{"SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED", 0},
                                     {"SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_NOT_FOUND", 0}};
};

TEST_F(SatelliteTickets, KindReadsItsFieldsAndTexts)
{
    WireReader r(kind(7));
    const auto k = SatelliteTicketModel::parse(r);
    // Being at the end shows that the parser took every field; a skipped trailing field would
    // leave bytes behind even if the earlier values matched.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(k->id, 7);
    EXPECT_EQ(k->roomTypeID, 2);
    EXPECT_EQ(k->roomID, 40);
    EXPECT_DOUBLE_EQ(k->dateExpires, kExpires);
    EXPECT_DOUBLE_EQ(k->dateCreated, kCreated);
    ASSERT_TRUE(k->note.has_value());
    // A note written as empty text is present and empty, which is different from having no note.
    EXPECT_EQ(*k->note, "");
    EXPECT_EQ(k->iconURL.value_or("none"), "https://cdn.test/t.png");
    EXPECT_EQ(k->name, "Sunday pass");
    EXPECT_EQ(k->description, "Entry to Sunday");
    EXPECT_TRUE(k->isExchangeable);
    EXPECT_DOUBLE_EQ(k->exchangeAmount, 12.34);
    EXPECT_EQ(k->exchangeCurrencyString, "GoldCoins");
    EXPECT_EQ(k->dateCreatedString, Utils::getLocaleDateString(kCreated));
    // Without this check the comparison above would also pass if the date helper returned an empty
    // text for both sides.
    EXPECT_FALSE(k->dateCreatedString.isEmpty());

    // An empty icon address reads as the empty text, not as none; a date of 0 has no text.
    WireReader plain(kind(8, 0, ""));
    const auto p = SatelliteTicketModel::parse(plain);
    EXPECT_EQ(p->iconURL.value_or("none"), "");
    EXPECT_EQ(p->dateExpiresString, "");
}

TEST_F(SatelliteTickets, PlayerTicketNotYetUsedHasNoUsedDateText)
{
    WireReader r(playerTicket(31, 7));
    const auto t = SatelliteTicketPlayerModel::parse(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(t->id, 31);
    EXPECT_EQ(t->satelliteTicketID, 7);
    EXPECT_EQ(t->playerID, 900);
    EXPECT_FALSE(t->isUsed);
    EXPECT_EQ(t->note, "won");
    EXPECT_EQ(t->roomID, 40);
    // The used date was written as 0, and a zero date gives an empty text rather than a formatted
    // one.
    EXPECT_EQ(t->dateUsedString, "");
    EXPECT_EQ(t->dateCreatedString, Utils::getLocaleDateString(kCreated));
}

TEST_F(SatelliteTickets, RoomTicketListReadsPairsBackToBack)
{
    // The room's ticket list: a count, then each player's ticket followed by its kind.
    WireReader r(WireBytes().i(2).raw(playerTicket(31, 7)).raw(kind(7)).raw(playerTicket(32, 9, kCreated))
                     .raw(kind(9)).i(0x7E57));
    const auto list = r.readList(WireReader::INT, [](WireReader& r) {
        return SatelliteTicketPlayerWithParentTicketModel::parse(r);
    });
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]->id, 31);
    EXPECT_EQ(list[0]->name().value_or("none"), "Sunday pass");
    EXPECT_TRUE(list[0]->isExchangeable());
    EXPECT_DOUBLE_EQ(list[0]->dateExpires(), kExpires);
    EXPECT_EQ(list[1]->id, 32);
    EXPECT_TRUE(list[1]->isUsed);
    EXPECT_EQ(list[1]->dateUsedString, Utils::getLocaleDateString(kCreated));
    EXPECT_EQ(list[1]->satelliteTicketModel->id, 9);
    // The marker written after the last pair must be the next value read. One byte too many or too
    // few taken by any ticket or kind would shift it.
    EXPECT_EQ(r.readInt(), 0x7E57);
}

TEST_F(SatelliteTickets, AccountPairsJoinTicketsWithTheirKindOrNone)
{
    // The account reply's layout: the player's tickets, then the kinds.
    WireReader r(WireBytes().i(2).raw(playerTicket(31, 7)).raw(playerTicket(32, 99)).i(1).raw(kind(7)));
    // Both lists come from the same reader, so the tickets have to be read before the kinds.
    const auto tickets = r.readList(WireReader::INT, [](WireReader& r) { return SatelliteTicketPlayerModel::parse(r); });
    const auto kinds = r.readList(WireReader::INT, [](WireReader& r) { return SatelliteTicketModel::parse(r); });
    EXPECT_TRUE(r.atEnd());
    ASSERT_EQ(tickets.size(), 2);
    ASSERT_EQ(kinds.size(), 1);

    // The caller does the matching: ticket 31 names kind 7, so it is given the one kind that was
    // sent.
    const SatelliteTicketPlayerWithParentTicketModel known(*tickets[0], kinds[0]);
    EXPECT_EQ(known.note, "won");
    EXPECT_EQ(known.dateExpiresString().value_or("none"), kinds[0]->dateExpiresString);

    // Ticket 32 names kind 99, which was not sent. With a null kind the ticket's own fields stay
    // readable, while the kind's fields fall back to false, no value or 0.
    const SatelliteTicketPlayerWithParentTicketModel orphan(*tickets[1], nullptr);
    EXPECT_EQ(orphan.satelliteTicketID, 99);
    EXPECT_FALSE(orphan.isExchangeable());
    EXPECT_FALSE(orphan.name().has_value());
    EXPECT_FALSE(orphan.dateExpiresString().has_value());
    EXPECT_EQ(orphan.dateExpires(), 0);
}

TEST_F(SatelliteTickets, ShortOrHostileTicketsAreDecodeErrors)
{
    const QByteArray pair = WireBytes().raw(playerTicket(31, 7)).raw(kind(7));
    // The cuts leave nothing, the first id alone, half of the pair, and all but the last byte of
    // the kind's amount.
    for (qsizetype n : {qsizetype(0), qsizetype(4), pair.size() / 2, pair.size() - 1}) {
        WireReader r(pair.left(n));
        EXPECT_THROW(SatelliteTicketPlayerWithParentTicketModel::parse(r), DecodeError) << n;
    }
    // The -5 stands where the note's length is read, right after the two dates.
    WireReader negativeText(WireBytes().i(7).i(2).i(40).d(0).d(0).i(-5));
    EXPECT_THROW(SatelliteTicketModel::parse(negativeText), DecodeError);
    WireReader hugeText(WireBytes().i(7).i(2).i(40).d(0).d(0).i(0x7FFFFFFF));
    EXPECT_THROW(SatelliteTicketModel::parse(hugeText), DecodeError);
    // The count promises a million tickets, but the bytes of only one follow.
    WireReader hugeList(WireBytes().i(1000000).raw(playerTicket(31, 7)));
    EXPECT_THROW(hugeList.readList(WireReader::INT, [](WireReader& r) { return SatelliteTicketPlayerModel::parse(r); }),
                 DecodeError);
}

TEST_F(SatelliteTickets, ExchangeAnswerTextsAndTicketListID)
{
    EXPECT_EQ(ExchangeSatelliteTicketResponse::messageForResponseCode(6),
              "SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED");
    EXPECT_EQ(ExchangeSatelliteTicketResponse::messageForResponseCode(1),
              "SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_NOT_FOUND");
    EXPECT_EQ(ExchangeSatelliteTicketResponse::messageForResponseCode(7), "");
    EXPECT_EQ(ExchangeSatelliteTicketResponse::messageForResponseCode(0), "");

    EXPECT_EQ(TourneysWSatelliteTicketAsEntranceTypeResponse::ticketIDOf({}), 0);
    auto a = std::make_shared<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>();
    auto b = std::make_shared<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>();
    a->satelliteID = 7;
    b->satelliteID = 9;
    // With items naming tickets 7 and 9 the answer is 9, the id of the second item; an empty list
    // gave 0 above.
    EXPECT_EQ(TourneysWSatelliteTicketAsEntranceTypeResponse::ticketIDOf({a, b}), 9);
}

} // namespace
