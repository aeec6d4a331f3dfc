/*
 * Pins message numbers and the lookups built on them. Client and server messages are numbered
 * separately, so a number means something only together with its direction: 1 is c_login one way
 * and s_connected the other.
 */
#include "constants/Move.h"

#include <gtest/gtest.h>

using felt::Move;

TEST(Move, TwoSeparateNumberSpaces)
{
    EXPECT_EQ(Move::c_welcomePackets, 0);
    EXPECT_EQ(Move::s_ping, 0);
    EXPECT_EQ(Move::c_login, 1);
    EXPECT_EQ(Move::s_connected, 1);
    EXPECT_EQ(Move::c_ping, 8);
    EXPECT_EQ(Move::clientName(8), "c_ping");
    // The server space has no 8.
    EXPECT_TRUE(Move::serverName(8).empty());
    EXPECT_FALSE(Move::isServerMessage(8));
    EXPECT_EQ(Move::serverName(286), "s_connectedStats2");
}

TEST(Move, CompressedBodiesAndBetCodes)
{
    EXPECT_TRUE(Move::isCompressed(Move::s_sync));
    EXPECT_TRUE(Move::isCompressed(Move::s_admin_connectedPlayersList));
    EXPECT_TRUE(Move::isCompressed(Move::s_privateRoom_viewLobby2));
    // Differs from its "2" variant above, so similar names don't imply the same body format.
    EXPECT_FALSE(Move::isCompressed(Move::s_privateRoom_viewLobby));
    EXPECT_FALSE(Move::isCompressed(Move::s_connected));
    EXPECT_FALSE(Move::isCompressed(123456));
    EXPECT_EQ(Move::s_betMove_ante, 39);
    // The s_ prefix alone doesn't make a constant a server message.
    EXPECT_FALSE(Move::isServerMessage(Move::s_betMove_ante));
    EXPECT_TRUE(Move::isServerMessage(Move::s_admin_cancelTourney));
}
