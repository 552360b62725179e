/*
 * Checks the small number helpers: decimal parsing that stops at the first foreign character and
 * saturates, stored sizes that fall back to the standard one, and distances between wrapping
 * ticks.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/ticks.h"
#include "formats/decimal.h"
#include "formats/stored_size.h"
#include "portable/printers.h"

namespace lumora {
namespace {

TEST(Numbers, DecimalsFollowTheCRuleAndSaturate) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {" \t+12x", 12},
        {"-007", -7},
        {"- 1", 0},
        {"0x10", 0},
        {"-2147483648", INT_MIN},
        {"99999999999999999999999", INT_MAX},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseDecimal(text), value) << text;
}

TEST(Numbers, AStoredSizeIsNeverEmpty) {
    EXPECT_EQ(ParseStoredSize("704x576"), (Size{704, 576}));
    // Incomplete, zero, negative and too large sizes all fall back.
    for (const char* text : {"", "720", "720x", "000x240", "640x-12", "1920x1080"}) {
        EXPECT_EQ(ParseStoredSize(text), kStandardSize) << text;
    }
}

TEST(Numbers, TickDistancesSurviveTheWrap) {
    // Ten ticks to zero and 20 beyond make 30, in either argument order.
    EXPECT_EQ(TicksBetween(UINT32_MAX - 9, 20), 30u);
    EXPECT_EQ(TicksBetween(20, UINT32_MAX - 9), 30u);
}

}  // namespace
}  // namespace lumora
