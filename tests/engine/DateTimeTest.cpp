/*
 * Tests DateTime's texts and arithmetic under a fixed time zone with summer time, so that the
 * results do not depend on the machine.
 */
#include "engine/core/DateTime.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

using Engine::DateTime;

namespace {

/// Three and a half hours west, with summer time from March to November.
class Dates : public testing::Test {
protected:
    Dates() {
        // The text is copied, as setenv may invalidate the pointer. An unset TZ stays apart from
        // an empty one.
        if (const char* zone = std::getenv("TZ")) m_zone = zone;
        setenv("TZ", "NST3:30NDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    ~Dates() override {
        m_zone ? setenv("TZ", m_zone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> m_zone;
};

TEST_F(Dates, BothTextsShowLocalTimeAndReadBack) {
    const DateTime whole = DateTime::FromUnixSeconds(1'800'000'000);
    // The whole second is 08:00 UTC, so 04:30 here and 17:00 at +09:00.
    const DateTime moment = whole.AddSeconds(0.1234567);
    EXPECT_EQ(moment.ToRoundTripText(), "2027-01-15T04:30:00.1234567-03:30");
    EXPECT_EQ(moment.ToText(), "2027-01-15 04:30:00");
    EXPECT_EQ(DateTime::Parse(moment.ToText()), whole);
    EXPECT_EQ(DateTime::Parse("2027-01-15T17:00:00.1234567+09:00"), moment);
    // 180 days later summer time holds, with another offset to write and read.
    for (const DateTime date : {moment, moment.AddDays(180), DateTime()}) {
        EXPECT_EQ(DateTime::Parse(date.ToRoundTripText()), date) << date.ToRoundTripText();
    }
}

TEST_F(Dates, DifferencesAreRealTimeAcrossAChangeOfTheClocks) {
    const DateTime before = DateTime::FromLocal({2027, 3, 14, 1});
    // The clocks skip from 2 to 3 that night, so 1 to 4 is two hours.
    EXPECT_EQ(DateTime::FromLocal({2027, 3, 14, 4}).SecondsSince(before), 2 * 3600);
    EXPECT_EQ(before.ToLocal().weekday, 0);
    // Results out of range stop at the first and last dates.
    EXPECT_EQ(before.AddDays(-1e30), DateTime());
    EXPECT_EQ(before.AddDays(1e30).ToLocal().year, 9999);
}

TEST_F(Dates, OtherTextsAreRefused) {
    for (const char* text : {"", "yesterday", "2027-01-15", "2027-02-30 10:00:00", "2027-00-10 10:00:00",
                             "2027-01-15 24:00:00", "2027-01-15 10:00:00 x", "2027-01-15T10:00:00.1234567"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
