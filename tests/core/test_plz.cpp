// The postcode table generated at build time, checked on its bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/textfile.h"

using namespace kelo;

namespace {
// Region of a prefix as the postcode search finds it: the first item whose first three
// characters match; characters 5 and 6 hold the region.
int regionOf(const std::vector<std::string>& items, const std::string& prefix) {
    // Only the first three characters are compared, so a longer prefix matches on its start.
    // std::stoi skips the leading blank of a right-aligned region such as " 7".
    for (const auto& it : items)
        if (it.compare(0, 3, prefix) == 0) return std::stoi(it.substr(4, 2));
    // -1 marks a prefix without an item, and every expectation below rejects it.
    return -1;
}
}  // namespace

TEST(PostcodeTable, EveryPrefixHasOneItemInTheFixedLayout) {
    std::string bytes;
    ASSERT_TRUE(readBytes(std::string(KELOMIRA_PROGRAM_DIR) + "/klima/plz.txt", bytes));
    ASSERT_EQ(bytes.size(), 1000u * 8u);  // "ddd rr" + CR LF
    auto items = splitLines(bytes);
    ASSERT_EQ(items.size(), 1000u);
    for (int i = 0; i < 1000; ++i) {
        const std::string& it = items[static_cast<size_t>(i)];
        char want[4];
        std::snprintf(want, sizeof want, "%03d", i);
        ASSERT_EQ(it.size(), 6u) << it;
        EXPECT_EQ(it.substr(0, 3), want);
        EXPECT_EQ(it[3], ' ');
        // CR LF is checked in the raw bytes at offset i*8+6, because the split items no longer
        // hold it. For prefix 002 these are bytes 22 and 23.
        EXPECT_EQ(bytes.substr(static_cast<size_t>(i) * 8 + 6, 2), "\r\n");
        const int r = std::stoi(it.substr(4, 2));
        EXPECT_TRUE(r >= 0 && r <= 12) << it;
        // A one-digit region must be padded in front: "7 " parses to 7 but fails here because its
        // character 5 is not a blank.
        EXPECT_TRUE(it[4] == ' ' || r >= 10) << "region right-aligned: " << it;
    }
}

TEST(PostcodeTable, ZonesNotInUseAreInvalidAndTownsFallInPlausibleRegions) {
    std::string bytes;
    ASSERT_TRUE(readBytes(std::string(KELOMIRA_PROGRAM_DIR) + "/klima/plz.txt", bytes));
    auto items = splitLines(bytes);
    for (const char* unused : {"000", "009", "050", "113", "437", "625"})
        EXPECT_EQ(regionOf(items, unused), 0) << unused;
    const struct {
        const char* prefix;
        int region;
    } towns[] = {{"241", 1},  {"451", 3},  {"681", 6}, {"791", 7},
                 {"881", 12}, {"803", 8},  {"970", 5}, {"281", 2}};
    for (const auto& t : towns) EXPECT_EQ(regionOf(items, t.prefix), t.region) << t.prefix;
    for (int z = 1; z <= 99; ++z) {
        // These are the zones of the prefixes 050, 113, 437 and 625 that are expected at region 0
        // above. Every other zone's first prefix, such as 010 for zone 1, must name a region of at
        // least 1.
        if (z == 5 || z == 11 || z == 43 || z == 62) continue;
        char p[4];
        std::snprintf(p, sizeof p, "%02d0", z);
        EXPECT_GE(regionOf(items, p), 1) << p;
    }
}
