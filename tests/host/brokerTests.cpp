/*
 * Tests the registry that creates and destroys objects by class name. A tClassImplementation makes
 * its create and destroy functions available under its name for as long as the record lives, so
 * the tests open and close scopes to control what can be found. tWidget counts its living
 * instances in a static that all tests share, and each test must leave that count at zero for the
 * next.
 */
#include "testing/plixTesting.h"
#include <zynkeshu/tObject.h>

#include <gtest/gtest.h>

using namespace nZYNKESH100;

namespace {

// The least object the registry can handle. It does not override the dynamic cast, so it answers
// as a plain tObject.
struct tWidget : tObject {
    static const unsigned long ___classID;
    static int alive;
    tWidget() { ++alive; }
    ~tWidget() override { --alive; }
    const tClass getClass(long& status) const override { return getTObjectClass(status); }
    tObject& ___KESHGetTObject() override { return *this; }
};
const unsigned long tWidget::___classID = 0;
int tWidget::alive = 0;

// Refuses before constructing when the status already holds an error, so a failed request leaves
// no widget behind.
tObject* createWidget(long& status) { return status < 0 ? nullptr : new tWidget(); }
void destroyWidget(tObject* object, long&) { delete object; }

TEST(Broker, CreatesAndDestroysByNameWhileTheRecordExists) {
    // Read before the name and the record exist, so the last check also covers the memory of their
    // copied text.
    long live = plixTesting::liveBlockCount();
    {
        tNarrowString name("test::tWidget");
        tClassImplementation record(name, createWidget, destroyWidget, &tWidget::___classID);
        EXPECT_NE(record.getName(), name.c_str());  // its own copy
        EXPECT_EQ(findClass("test::tWidget"), &record);

        long status = 0;
        tObject* object = createObject("test::tWidget", status);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(tWidget::alive, 1);
        EXPECT_EQ(object->getClass(status).getImplementation(), &record);
        destroyObject(object, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(tWidget::alive, 0);

        // The registered name is a prefix of this one; only the full name may match.
        EXPECT_EQ(createObject("test::tWidgetX", status), nullptr);
        EXPECT_EQ(status, kKeshStatusUnknownClass);
        // An error on entry must come back unchanged, not replaced by the unknown-class code.
        status = -1;
        EXPECT_EQ(createObject("test::tWidget", status), nullptr);
        EXPECT_EQ(status, -1);
        EXPECT_EQ(tWidget::alive, 0);
    }
    long status = 0;
    EXPECT_EQ(findClass("test::tWidget"), nullptr);
    EXPECT_EQ(createObject("test::tWidget", status), nullptr);
    EXPECT_EQ(plixTesting::liveBlockCount(), live);
}

TEST(Broker, DestroyWithAnErrorOrNullDoesNothing) {
    tClassImplementation record(tNarrowString("test::tWidget2"), createWidget, destroyWidget, &tWidget::___classID);
    long status = 0;
    tObject* object = createObject("test::tWidget2", status);
    ASSERT_NE(object, nullptr);
    // With an error in the status the object must survive; the same call with a clean status
    // destroys it further down.
    status = -5;
    destroyObject(object, status);
    EXPECT_EQ(tWidget::alive, 1);
    status = 0;
    destroyObject(nullptr, status);
    EXPECT_EQ(status, 0);
    destroyObject(object, status);
    EXPECT_EQ(tWidget::alive, 0);
}

TEST(Broker, ARecordWithoutANameIsNeverFound) {
    // A record whose name could not be copied carries the empty name.
    tClassImplementation record(tNarrowString(""), createWidget, destroyWidget, &tWidget::___classID);
    long status = 0;
    EXPECT_EQ(findClass(""), nullptr);
    EXPECT_EQ(createObject("", status), nullptr);
    EXPECT_EQ(status, kKeshStatusUnknownClass);
    EXPECT_EQ(tWidget::alive, 0);
}

TEST(Broker, AnObjectWhoseRecordIsGoneIsNotDestroyed) {
    tObject* object = nullptr;
    long status = 0;
    {
        tClassImplementation record(tNarrowString("test::tWidget3"), createWidget, destroyWidget, &tWidget::___classID);
        object = createObject("test::tWidget3", status);
        ASSERT_NE(object, nullptr);
    }
    // The record's functions may be gone with it (their library unloaded).
    destroyObject(object, status);
    EXPECT_EQ(status, kKeshStatusUnknownClass);
    EXPECT_EQ(tWidget::alive, 1);
    // destroyObject refused, so the test deletes the widget itself; otherwise it would leak and
    // alive would stay at 1 for later tests.
    delete object;
}

// Each tClass naming a library holds one reference: the count goes from the library's own 1 to 2,
// 3 and 4, and back to 1 when the three handles leave their scope.
TEST(Broker, ClassCopiesHoldLibraryReferences) {
    tLibrary library("zynvexau");
    EXPECT_EQ(library.getReferenceCount(), 1);
    {
        tClass named(nullptr, &library);
        EXPECT_EQ(library.getReferenceCount(), 2);
        tClass copy(named);
        EXPECT_EQ(library.getReferenceCount(), 3);
        tClass assigned;
        assigned = copy;
        EXPECT_EQ(library.getReferenceCount(), 4);
        EXPECT_EQ(assigned.getLibrary(), &library);
    }
    EXPECT_EQ(library.getReferenceCount(), 1);
    // Copying a handle without a library must cope with the null pointer, as there is nothing to
    // count.
    tClass empty;
    tClass emptyCopy(empty);
    EXPECT_EQ(emptyCopy.getLibrary(), nullptr);
    EXPECT_EQ(emptyCopy.getImplementation(), nullptr);
}

TEST(Broker, ObjectCastsAnswerTheirOwnClassOnly) {
    tWidget widget;
    const tObject& object = widget;
    EXPECT_EQ(object.___CPPKRLDynamicCast(&tObject::___classID), &object);
    EXPECT_EQ(object.___CPPKRLDynamicCast(&tWidget::___classID), nullptr);
}

}  // namespace
