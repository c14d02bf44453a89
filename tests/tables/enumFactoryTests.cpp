// The enumerated value table factory and the release of what it makes: the
// objects expose the catalogue's own rows, cost exactly one host block each,
// and nothing is allocated for an attribute without a table.
#include "tables/internal/enumCatalogueRows.h"
#include "tables/internal/enumTableClasses.h"
#include <zynvexau/enumLookup.h>
#include "tables/internal/enumValueTableFactory.h"
#include "tableClasses/internal/releaseStringTable.h"
#include <zynvexau/tStringTable.h>
#include "testing/plixTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using nZYNQUELM100::tStringTableBase;
using nZYNQUELM100::tStringTableEntry;
using nZYNVEXA100::createEnumValueTable;
using nZYNVEXA100::releaseStringTable;
using nZYNVEXA100::catalogue::kEnumTables;
using nZYNVEXA100::catalogue::tEnumTable;

// Counters of the host allocator, taken at one moment.
struct tAllocatorCounts {
    // The default member initialisers do the reading, so declaring a tAllocatorCounts is what
    // takes the snapshot. Where the declaration stands matters: it has to come before the calls
    // being measured, and a later reading is compared against it.
    unsigned long attempts = plixTesting::allocationAttemptCount();
    unsigned long allocations = plixTesting::allocationCount();
    unsigned long deletions = plixTesting::deletionCount();
    unsigned long invalidDeletions = plixTesting::invalidDeletionCount();
    long live = plixTesting::liveBlockCount();
};

class EnumFactory : public ::testing::Test {
protected:
    // Runs after each test, also when an ASSERT left the body early, so a fault switched on by one
    // test cannot make allocations fail in the next.
    void TearDown() override { plixTesting::clearAllocationFaults(); }
};

// The dispatch table of a table object, which tells its class: the table
// classes go without type information in the Windows build.
const void* dispatchOf(const tStringTableBase* table) {
    // Copies the first pointer-sized bytes of the object, where the common C++ ABIs keep the
    // pointer to the virtual table. memcpy avoids reading the object through a pointer of an
    // unrelated type. The result is only compared, never followed.
    const void* dispatch = nullptr;
    std::memcpy(&dispatch, static_cast<const void*>(table), sizeof dispatch);
    return dispatch;
}

// Walks the whole catalogue and compares three views of each table: the rows in kEnumTables, the
// object the factory makes, and the plain lookup functions. The class and array addresses gathered
// on the way are checked for uniqueness after the loop.
TEST_F(EnumFactory, EveryCatalogueAttributeGetsItsOwnRows) {
    std::set<const void*> classes;
    std::vector<std::pair<const tStringTableEntry*, uint32_t>> arrays;
    for (const tEnumTable& entry : kEnumTables) {
        tStringTableBase* table = createEnumValueTable(entry.attributeID);
        ASSERT_NE(nullptr, table) << entry.attributeID;
        // The set keeps dispatch addresses, not object addresses, so it stays meaningful after the
        // object is released and its block perhaps used again.
        classes.insert(dispatchOf(table));

        // Starts at a value that is no row count, so an accessor that forgot to write the count
        // would fail the comparison below.
        uint32_t count = 0xDEADu;
        const tStringTableEntry* rows = table->getTable(&count);
        EXPECT_EQ(entry.rows, rows) << "the accessor hands out the catalogue's rows, uncopied: " << entry.attributeID;
        ASSERT_EQ(entry.count, count) << entry.attributeID;
        arrays.emplace_back(rows, count);
        ASSERT_EQ(static_cast<int32_t>(count), GetVexaEnumValueCount(entry.attributeID));
        for (uint32_t i = 0; i < count; ++i) {
            EXPECT_EQ(entry.rows[i].key, rows[i].key) << entry.attributeID << " row " << i;
            // On two char pointers EXPECT_EQ compares addresses, not characters. Equal text held
            // in another place would fail here, which is what proves that nothing was copied.
            EXPECT_EQ(entry.rows[i].text, rows[i].text) << entry.attributeID << " row " << i;
            EXPECT_EQ(rows[i].text, GetVexaEnumValueName(entry.attributeID, rows[i].key))
                << entry.attributeID << " row " << i;
            int32_t value = 0;
            EXPECT_EQ(rows[i].text, GetVexaEnumValueAt(entry.attributeID, static_cast<int32_t>(i), &value));
            EXPECT_EQ(rows[i].key, value);
        }
        // What the host base learnt at construction is the same table.
        EXPECT_EQ(rows, table->getRows());
        EXPECT_EQ(count, table->getRowCount());
        releaseStringTable(table);
        // releaseStringTable takes the pointer by reference and sets it to null, so the variable
        // cannot be used for a second deletion.
        EXPECT_EQ(nullptr, table);
    }
    EXPECT_EQ(305u, classes.size()) << "each attribute has a table class of its own";
    // Each attribute's row array is its own: no two accessors give one
    // address, and no array runs into the next, even for equal contents.
    std::sort(arrays.begin(), arrays.end());
    std::set<const tStringTableEntry*> addresses;
    for (const auto& array : arrays) addresses.insert(array.first);
    EXPECT_EQ(305u, addresses.size());
    // The pairs are sorted by address first, so comparing neighbours is enough. An array of 2 rows
    // starting at p ends at p + 2: the next may start exactly there, but not at p + 1.
    for (std::size_t i = 1; i < arrays.size(); ++i)
        EXPECT_LE(arrays[i - 1].first + arrays[i - 1].second, arrays[i].first) << "row arrays overlap at " << i;
}

// The class of each position derives from the host base and adds nothing.
template <std::size_t... Positions>
constexpr bool everyClassIsATableClass(std::index_sequence<Positions...>) {
    using nZYNVEXA100::catalogue::tEnumTableClass;
    // The fold joins the four conditions over every position with &&. is_base_of alone would also
    // accept a private base, so the pointer conversion is what proves public derivation. Equal
    // sizes show that the class adds no data member.
    return ((std::is_base_of<tStringTableBase, tEnumTableClass<Positions>>::value &&
             std::is_convertible<tEnumTableClass<Positions>*, tStringTableBase*>::value &&
             sizeof(tEnumTableClass<Positions>) == sizeof(tStringTableBase) &&
             std::is_final<tEnumTableClass<Positions>>::value) &&
            ...);
}
// The index sequence runs from 0 to kEnumTableCount - 1, so a catalogue entry added later is
// checked too, and a class that breaks the rule stops the build.
static_assert(everyClassIsATableClass(std::make_index_sequence<nZYNVEXA100::catalogue::kEnumTableCount>()),
              "every catalogue table class is a public, final tStringTableBase with no data of its own");

// A table class made without the factory, here on the stack, is ready when
// its constructor returns: the constructor has learnt the rows.
template <std::size_t Position>
void expectReadyAfterConstruction(int32_t attributeID, uint32_t rowCount) {
    // The helper is shared by several attributes, so the trace adds the attribute ID to each
    // failure reported from inside it.
    SCOPED_TRACE(attributeID);
    const tAllocatorCounts before;
    // This object lives on the stack and ends with the scope. It is never passed to
    // releaseStringTable, which is for the host blocks the factory makes.
    nZYNVEXA100::catalogue::tEnumTableClass<Position> table;
    EXPECT_EQ(before.attempts, plixTesting::allocationAttemptCount()) << "construction allocates nothing";
    const tEnumTable& entry = kEnumTables[Position];
    // Ties the compile-time position to the attribute the caller meant. Without this check a
    // shifted index constant would compare one attribute's class with its own entry and still
    // pass.
    ASSERT_EQ(attributeID, entry.attributeID);
    EXPECT_EQ(entry.rows, table.getRows());
    EXPECT_EQ(rowCount, table.getRowCount());
    for (uint32_t i = 0; i < entry.count; ++i) EXPECT_TRUE(table.getString(entry.rows[i].key) == entry.rows[i].text);
    // A key that the table does not hold gives an empty text, not an error.
    EXPECT_TRUE(table.getString(12483).isEmpty());
}

TEST_F(EnumFactory, ATableClassConstructedDirectlyAnswersAtOnce) {
    using namespace nZYNVEXA100::catalogue;
    expectReadyAfterConstruction<kEnumTableIndex80>(80, 2);
    expectReadyAfterConstruction<kEnumTableIndex1685>(1685, 10);
    expectReadyAfterConstruction<kEnumTableIndex8590>(8590, 3);
    nZYNVEXA100::catalogue::tEnumTableClass<kEnumTableIndex80> lowest;
    EXPECT_TRUE(lowest.getString(10279) == "RightJustified");
}

TEST_F(EnumFactory, GetStringAnswersEveryRowThroughTheObject) {
    for (const tEnumTable& entry : kEnumTables) {
        tStringTableBase* table = createEnumValueTable(entry.attributeID);
        ASSERT_NE(nullptr, table) << entry.attributeID;
        for (uint32_t i = 0; i < entry.count; ++i) {
            nZYNQUELM100::tWideString text = table->getString(entry.rows[i].key);
            EXPECT_TRUE(text == entry.rows[i].text) << entry.attributeID << "/" << entry.rows[i].key;
            // Equality of the texts is backed by a length check: the wide text has one character
            // for each narrow one, without the terminator. "RightJustified" must give 14.
            EXPECT_EQ(std::char_traits<char>::length(entry.rows[i].text), text.length());
        }
        releaseStringTable(table);
    }
    // A value of another attribute is not found through this one.
    tStringTableBase* table = createEnumValueTable(4244);
    ASSERT_NE(nullptr, table);
    EXPECT_TRUE(table->getString(10348) == "AIVoltageUnitsVolts");
    EXPECT_TRUE(table->getString(10066).isEmpty());
    // The two lookups report a miss differently: getString gives an empty text, findRow a null
    // pointer.
    EXPECT_EQ(nullptr, table->findRow(10066));
    releaseStringTable(table);
}

TEST_F(EnumFactory, FirstAndLastAttributes) {
    tStringTableBase* lowest = createEnumValueTable(80);
    tStringTableBase* highest = createEnumValueTable(8590);
    ASSERT_NE(nullptr, lowest);
    ASSERT_NE(nullptr, highest);
    uint32_t count = 0;
    const tStringTableEntry* rows = lowest->getTable(&count);
    ASSERT_EQ(2u, count);
    EXPECT_EQ(10279, rows[0].key);
    EXPECT_STREQ("RightJustified", rows[0].text);
    highest->getTable(&count);
    EXPECT_EQ(3u, count);
    releaseStringTable(lowest);
    releaseStringTable(highest);
}

TEST_F(EnumFactory, AttributesWithoutATableGiveNullAndAllocateNothing) {
    // Holds the neighbours of the first and last IDs and the extremes of the type. 80 + 65536 is
    // 65616, whose low 16 bits are again 80, so a lookup that narrowed the ID to 16 bits would
    // wrongly find a table.
    std::vector<long> ids = {0, 17, 79, 81, 8591, -1, INT32_MIN, INT32_MAX, 80 + 65536, 80 - 65536, 4244 + 65536};
#if LONG_MAX > 2147483647L
    // Where long is wider than the attribute ID, the bits above 32 count too.
    ids.push_back(80 + (1L << 32));
    // 4244 - 2^32 is -4294963052, and its low 32 bits are 4244. The factory therefore has to
    // compare the whole long before it narrows the value. The shift by 32 is valid only where long
    // is wider than 32 bits, hence the condition around these lines.
    ids.push_back(4244 - (1L << 32));
    ids.push_back(LONG_MAX);
    ids.push_back(LONG_MIN);
#endif
    // The set below is filled between this snapshot and the final comparison, so the check relies
    // on the counters not seeing the test's own containers.
    tAllocatorCounts before;
    for (long id : ids) EXPECT_EQ(nullptr, createEnumValueTable(id)) << id;
    // Every other ID in the catalogue's span, too.
    std::set<int32_t> catalogue;
    for (const tEnumTable& entry : kEnumTables) catalogue.insert(entry.attributeID);
    // Runs past both ends of the catalogue, 80 and 8590. IDs with a table are skipped first,
    // because creating one would allocate and spoil the counts. A failure is recorded only when a
    // table appears.
    for (int32_t id = -10; id <= 8700; ++id)
        if (catalogue.count(id) == 0 && createEnumValueTable(id) != nullptr) ADD_FAILURE() << id << " gave a table";
    EXPECT_EQ(before.attempts, plixTesting::allocationAttemptCount());
    EXPECT_EQ(before.live, plixTesting::liveBlockCount());
}

TEST_F(EnumFactory, OneBlockPerObjectReturnedOnceAtRelease) {
    for (const tEnumTable& entry : kEnumTables) {
        // A fresh snapshot for each attribute makes every expected difference exactly one and
        // names the attribute that breaks it.
        tAllocatorCounts before;
        tStringTableBase* table = createEnumValueTable(entry.attributeID);
        ASSERT_NE(nullptr, table);
        EXPECT_EQ(before.attempts + 1, plixTesting::allocationAttemptCount()) << entry.attributeID;
        EXPECT_EQ(before.allocations + 1, plixTesting::allocationCount()) << entry.attributeID;
        EXPECT_EQ(before.live + 1, plixTesting::liveBlockCount()) << entry.attributeID;
        EXPECT_TRUE(plixTesting::isLiveBlock(table)) << "the object lives in a host block: " << entry.attributeID;

        // The release clears only the variable it is given. The copy is cleared, while table keeps
        // the old address for the isLiveBlock question below; it must not be dereferenced after
        // this.
        tStringTableBase* holder = table;
        releaseStringTable(holder);
        EXPECT_EQ(nullptr, holder);
        EXPECT_FALSE(plixTesting::isLiveBlock(table)) << entry.attributeID;
        EXPECT_EQ(before.deletions + 1, plixTesting::deletionCount()) << entry.attributeID;
        EXPECT_EQ(before.live, plixTesting::liveBlockCount()) << entry.attributeID;
        EXPECT_EQ(before.invalidDeletions, plixTesting::invalidDeletionCount()) << entry.attributeID;
    }
}

TEST_F(EnumFactory, ExhaustedAllocatorGivesNullForEveryAttribute) {
    tAllocatorCounts before;
    // The fault stays on until it is switched off, so every creation in the loop meets it.
    plixTesting::failAllAllocations(true);
    for (const tEnumTable& entry : kEnumTables)
        EXPECT_EQ(nullptr, createEnumValueTable(entry.attributeID)) << entry.attributeID;
    plixTesting::failAllAllocations(false);
    // Attempts also count refused allocations. They rise by 305, one for each attribute and with
    // no retry, while the successful allocations stay where they were.
    EXPECT_EQ(before.attempts + 305, plixTesting::allocationAttemptCount());
    EXPECT_EQ(before.allocations, plixTesting::allocationCount());
    // No deletion either: a refused creation has no block to give back.
    EXPECT_EQ(before.deletions, plixTesting::deletionCount());
    EXPECT_EQ(before.live, plixTesting::liveBlockCount());

    // One failed allocation spoils that call only.
    plixTesting::failAllocationAfter(1);
    // The argument 1 makes the very next allocation fail. The fault is then used up, so the same
    // call on the next line succeeds.
    EXPECT_EQ(nullptr, createEnumValueTable(4244));
    tStringTableBase* table = createEnumValueTable(4244);
    ASSERT_NE(nullptr, table);
    EXPECT_TRUE(table->getString(10348) == "AIVoltageUnitsVolts");
    releaseStringTable(table);
    EXPECT_EQ(before.live, plixTesting::liveBlockCount());
}

TEST_F(EnumFactory, TwoObjectsForOneAttributeAreIndependent) {
    long live = plixTesting::liveBlockCount();
    tStringTableBase* first = createEnumValueTable(4244);
    tStringTableBase* second = createEnumValueTable(4244);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    EXPECT_EQ(live + 2, plixTesting::liveBlockCount());

    releaseStringTable(first);
    EXPECT_TRUE(plixTesting::isLiveBlock(second));
    uint32_t count = 0;
    // The rows belong to the catalogue and not to the object, so releasing the first table must
    // leave those of the second readable.
    const tStringTableEntry* rows = second->getTable(&count);
    EXPECT_EQ(2u, count);
    EXPECT_STREQ("AIVoltageUnitsVolts", rows[0].text);
    EXPECT_TRUE(second->getString(10348) == "AIVoltageUnitsVolts");
    EXPECT_TRUE(second->getString(10065) == "AIVoltageUnitsFromCustomScale");
    releaseStringTable(second);
    EXPECT_EQ(live, plixTesting::liveBlockCount());
}

TEST_F(EnumFactory, ReleaseOfANullOrAlreadyReleasedHolder) {
    tAllocatorCounts before;
    tStringTableBase* holder = nullptr;
    releaseStringTable(holder);
    EXPECT_EQ(nullptr, holder);
    // Releasing a null holder must not reach the allocator's deletion at all, not even as an
    // invalid one.
    EXPECT_EQ(before.deletions, plixTesting::deletionCount());
    EXPECT_EQ(before.invalidDeletions, plixTesting::invalidDeletionCount());

    holder = createEnumValueTable(6391);
    ASSERT_NE(nullptr, holder);
    releaseStringTable(holder);
    // The first release left null in holder, so this call takes the null path. The deletion count
    // below therefore rises by one, not two.
    releaseStringTable(holder);
    EXPECT_EQ(nullptr, holder);
    EXPECT_EQ(before.deletions + 1, plixTesting::deletionCount()) << "deleted once";
    EXPECT_EQ(before.invalidDeletions, plixTesting::invalidDeletionCount());
    EXPECT_EQ(before.live, plixTesting::liveBlockCount());
}

TEST_F(EnumFactory, AccessorIsStableAcrossLookups) {
    tStringTableBase* table = createEnumValueTable(6391);
    ASSERT_NE(nullptr, table);
    uint32_t count = 0;
    const tStringTableEntry* rows = table->getTable(&count);
    ASSERT_EQ(10u, count);
    // Each round mixes hits, a miss and a repeated getTable, so a lookup that changed the object,
    // or left something behind after a miss, would show in a later round.
    for (int round = 0; round < 3; ++round) {
        for (uint32_t i = 0; i < count; ++i) EXPECT_TRUE(table->getString(rows[i].key) == rows[i].text);
        EXPECT_TRUE(table->getString(12483).isEmpty());
        uint32_t again = 0;
        EXPECT_EQ(rows, table->getTable(&again));
        EXPECT_EQ(count, again);
    }
    releaseStringTable(table);
}

}  // namespace
