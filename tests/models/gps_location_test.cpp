#include "models/GPSLocation.h"

#include <gtest/gtest.h>

using namespace felt;

TEST(GPSLocation, StaleAtExactlyThirtyFiveSeconds)
{
    GPSLocation loc;
    EXPECT_FALSE(loc.isSet);
    EXPECT_FALSE(loc.isStale(1e15)); // never set: not stale

    const double t0 = 1714564800000.0;
    loc.setLocation(52.5, 13.4, t0);
    EXPECT_TRUE(loc.isSet);
    EXPECT_EQ(loc.lat, 52.5);
    EXPECT_EQ(loc.lon, 13.4);
    EXPECT_FALSE(loc.isStale(t0 + GPSLocation::STALE_MS - 1));
    EXPECT_TRUE(loc.isStale(t0 + 35000));

    // A reset keeps the time of the last fix, so the location stays stale until the next one.
    loc.reset();
    EXPECT_FALSE(loc.isSet);
    EXPECT_EQ(loc.lat, 0);
    EXPECT_EQ(loc.lon, 0);
    EXPECT_TRUE(loc.isStale(t0 + 36000));
    loc.setLocation(1, 2, t0 + 36000);
    EXPECT_FALSE(loc.isStale(t0 + 36000));

    const GPSLocation given(true, 1.5, -2.5);
    EXPECT_TRUE(given.isSet);
    EXPECT_FALSE(given.isStale());
}

TEST(GPSLocation, SystemClockOverloads)
{
    GPSLocation loc;
    loc.setLocation(1, 2);
    ASSERT_TRUE(loc.lastUpdatedMS.has_value());
    EXPECT_FALSE(loc.isStale());
    EXPECT_TRUE(loc.isStale(*loc.lastUpdatedMS + GPSLocation::STALE_MS));
}
