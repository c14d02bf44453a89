// The walk over the listing exports that the tool, the tests and the
// fuzzers share: each walk sees every row the exports list, and a visitor
// that returns false stops it there, the nested row walk included.
#include "tables/internal/publishedFigures.h"
#include "listing/listingWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>

namespace {

using tStep = std::function<bool()>;
using listingWalk::tKeyedList;
namespace figures = nZYNVEXA100::figures;

// The first enumerated attribute and its row count, as the listing gives them.
const int32_t kFirst = GetVexaEnumAttributeAt(0);
const std::size_t kFirstRows = static_cast<std::size_t>(GetVexaEnumValueCount(kFirst));

// Each walk, asking step() at each row, and the rows it has.
struct tWalk {
    const char* name;
    std::function<bool(const tStep& step)> walk;
    std::size_t rows;
};

tWalk keyed(const char* name, tKeyedList list, std::size_t rows) {
    return {name,
            [list](const tStep& step) {
                return listingWalk::forEachKeyed(list, [&](int32_t, const char*) { return step(); });
            },
            rows};
}

const tWalk kWalks[] = {
    keyed("property names", tKeyedList::kPropertyNames, figures::kPropertyNames),
    keyed("error property labels", tKeyedList::kErrorPropertyLabels, figures::kErrorPropertyLabels),
    keyed("report fragments", tKeyedList::kReportFragments, figures::kReportFragments),
    keyed("enum types", tKeyedList::kEnumTypes, figures::kEnumTypeNames),
    {"enum attributes",
     [](const tStep& step) { return listingWalk::forEachEnumAttribute([&](int32_t) { return step(); }); },
     figures::kEnumAttributes},
    {"values of the first attribute",
     [](const tStep& step) {
         return listingWalk::forEachEnumValue(kFirst, [&](int32_t, int32_t, const char*) { return step(); });
     },
     kFirstRows},
    {"enum rows",
     [](const tStep& step) {
         return listingWalk::forEachEnumRow([&](int32_t, int32_t, int32_t, const char*) { return step(); });
     },
     figures::kEnumRows},
};

TEST(ListingWalk, SeesEveryRowUnlessTheVisitorStops) {
    ASSERT_GT(kFirstRows, 1u);
    for (const tWalk& walk : kWalks) {
        SCOPED_TRACE(walk.name);
        std::size_t seen = 0;
        EXPECT_TRUE(walk.walk([&] { return ++seen > 0; }));
        EXPECT_EQ(walk.rows, seen);
        // Stopped at the first row, at the first row past the first
        // attribute's (the row walk stops the attribute walk too), and at
        // the last.
        for (std::size_t stop : {std::size_t{1}, std::min(kFirstRows + 1, walk.rows), walk.rows}) {
            seen = 0;
            EXPECT_FALSE(walk.walk([&] { return ++seen < stop; })) << stop;
            EXPECT_EQ(stop, seen);
        }
    }
}

TEST(ListingWalk, AVisitorWithoutResultSeesEveryRowInOrder) {
    int32_t last = INT32_MIN;
    std::size_t rows = 0;
    bool ascending = true;
    EXPECT_TRUE(listingWalk::forEachEnumRow([&](int32_t attribute, int32_t row, int32_t value, const char* name) {
        int32_t stored = 0;
        EXPECT_EQ(name, GetVexaEnumValueAt(attribute, row, &stored)) << attribute << " row " << row;
        EXPECT_EQ(stored, value) << attribute << " row " << row;
        ascending = ascending && (attribute > last || (attribute == last && row > 0));
        last = attribute;
        ++rows;
    }));
    EXPECT_TRUE(ascending);
    EXPECT_EQ(figures::kEnumRows, rows);
}

}  // namespace
