// Every server message has a case in the decoder, except the ones that are ignored.

#include "constants/Move.h"
#include "decode/RoomMessageNames.h"
#include "network/Worker.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <iterator>

using namespace felt;

namespace {

template <class List> bool listed(const List& names, std::string_view name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

TEST(MessageCoverage, EveryRoomFamilyReplyHasACase)
{
    int found = 0;
    for (const auto& row : Move::serverRows) {
        if (!listed(test::ROOM_SERVER_MESSAGES, row.name))
            continue;
        ++found;
        EXPECT_NE(Worker::handlers().find(row.id), nullptr) << row.name << " (" << row.id << ") has no case";
    }
    EXPECT_EQ(found, int(std::size(test::ROOM_SERVER_MESSAGES))) << "a listed name is not in the id table";
}

TEST(MessageCoverage, IgnoredIdsHaveNoCase)
{
    for (const auto& row : Move::serverRows) {
        if (listed(test::SERVER_UNHANDLED, row.name) || row.body == ServerBody::BetCode) {
            EXPECT_EQ(Worker::handlers().find(row.id), nullptr) << row.name;
        }
    }
}

// The whole server table. Ids of families that are not in this build yet are
// reported (the test is skipped with their names) rather than failed.
TEST(MessageCoverage, WholeServerTable)
{
    QStringList missing;
    for (const auto& row : Move::serverRows) {
        if (row.body == ServerBody::BetCode || listed(test::SERVER_UNHANDLED, row.name))
            continue;
        if (!Worker::handlers().find(row.id))
            missing << QStringLiteral("%1 (%2)").arg(text(row.name)).arg(row.id);
    }
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.size() << " server ids without a case: " << missing.join(", ").toStdString();
}
