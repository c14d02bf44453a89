// The bridge's functions over the host framework's classes (packBridge.h).
// Plain C++ without a standard library: vexaBridge.dll is built in the
// platform's C++ ABI, which has none here.
#include "packBridge.h"

#include <zynvexau/stringPackClass.h>
#include <zynvexau/zynvexauVersion.h>

#include <ZYNPLIXU/plixVersion.h>
#include <ZYNPLIXU/tSSVersion.h>
#include <zynkeshu/tObject.h>
#include <zynkeshu/zynkeshuVersion.h>
#include <zynquelmu/tStringResourceBase.h>
#include <zynquelmu/tStringTableBase.h>
#include <zynquelmu/zynquelmuVersion.h>
#include <zynvornu/tStatus2.h>
#include <zynvornu/zynvornuVersion.h>

#include <new>

// The C runtime's allocator, which every target has (its header does not
// read in the platform's mode).
extern "C" void* malloc(size_t size);
// Both handle types are built with placement new in a malloc block and given back with free, so
// operator new and delete are not used for them.
extern "C" void free(void* block);

// toStringInterface is given no buffer size, so a caller that sizes its buffer by the bridge's
// constant must have the room the framework's constant promises.
static_assert(int{kVexaVersionTextSize} == int{tSSVersion::kTextSize}, "the version text of the bridge is the hosts'");

// Two views of one object: `object` is what gets destroyed, `resource` is the same object through
// its string resource class and ends with it. With plain pointers as members, freeing the block is
// enough.
struct vexaPack {
    nZYNKESH100::tObject* object;
    const nZYNQUELM100::tStringResourceBase* resource;
};

struct vexaText {
    nZYNQUELM100::tWideString text;
};

namespace {

using nZYNQUELM100::tWideString;
using nZYNVORN100::tStatus2;

// A status code carried between calls as a framework status while one runs.
class tCarriedStatus {
public:
    // Starts from the code the caller passed in, so a failure from an earlier call is visible to
    // the framework in the next one.
    explicit tCarriedStatus(long* code) : _code(code), _status(static_cast<int32_t>(*code)) {}
    // Runs after the return value has been computed, so each function that declares one hands back
    // the final code on every way out.
    ~tCarriedStatus() { *_code = _status.getCode(); }
    // A copy would write to the same code a second time, perhaps with an older status.
    tCarriedStatus(const tCarriedStatus&) = delete;
    tCarriedStatus& operator=(const tCarriedStatus&) = delete;
    tStatus2& status() { return _status; }

private:
    long* _code;
    tStatus2 _status;
};

}  // namespace

extern "C" {

const char* VEXA_BRIDGE_CALL vexaStringPackClassName(void) { return nZYNVEXA100::getStringPackClassName(); }

void VEXA_BRIDGE_CALL vexaVersionText(int which, char* text) {
    // The version calls need a status, but this function has no way to report one and drops it.
    long ignored = 0;
    tSSVersion version;
    switch (which) {
    case kVexaVersionPack:
        version = nZYNVEXA100::getCurrentVersion(ignored);
        break;
    case kVexaVersionVornu:
        version = nZYNVORN100::getCurrentVersion(ignored);
        break;
    case kVexaVersionQuelmu:
        version = nZYNQUELM100::getCurrentVersion(ignored);
        break;
    case kVexaVersionKeshu:
        version = nZYNKESH100::getCurrentVersion(ignored);
        break;
    // Any other number gives the platform's version.
    default:
        version = plixGetCurrentVersion();
        break;
    }
    version.toStringInterface(text);
}

vexaPack* VEXA_BRIDGE_CALL vexaPackCreate(long* status) {
    *status = 0;
    // If this gives null there is nothing to undo, and the caller gets the status the call left.
    nZYNKESH100::tObject* object = nZYNKESH100::createObject(nZYNVEXA100::getStringPackClassName(), *status);
    if (object == nullptr) return nullptr;
    // Asks the object by class ID for its string resource side; null means it has none.
    const auto* resource = static_cast<const nZYNQUELM100::tStringResourceBase*>(
        object->___CPPKRLDynamicCast(&nZYNQUELM100::tStringResourceBase::___classID));
    // Allocates only after the cast has succeeded, so one null test covers both failures and both
    // destroy the object.
    void* block = resource != nullptr ? malloc(sizeof(vexaPack)) : nullptr;
    if (block == nullptr) {
        // A separate status, so that destroying the object cannot overwrite the reason for the
        // failure.
        long ignored = 0;
        nZYNKESH100::destroyObject(object, ignored);
        // A code already set is kept; otherwise null would be returned with a status of zero.
        if (*status == 0) *status = kPlixStatusOutOfMemory;
        return nullptr;
    }
    return new (block) vexaPack{object, resource};
}

void VEXA_BRIDGE_CALL vexaPackDestroy(vexaPack* pack) {
    if (pack == nullptr) return;
    long ignored = 0;
    // The object goes first, because the pointer to it is stored in the block freed next.
    nZYNKESH100::destroyObject(pack->object, ignored);
    free(pack);
}

vexaText* VEXA_BRIDGE_CALL vexaTextCreate(const char* ascii) {
    void* block = malloc(sizeof(vexaText));
    if (block == nullptr) return nullptr;
    vexaText* made = new (block) vexaText{};
    // A null `ascii` gives an empty text. A null handle means the block itself could not be had;
    // vexaTextFailed asks about allocations of the text within.
    if (ascii != nullptr) made->text.appendAscii(ascii);
    return made;
}

void VEXA_BRIDGE_CALL vexaTextDestroy(vexaText* text) {
    if (text == nullptr) return;
    // free releases the block alone, so the destructor has to be called by hand before it.
    text->~vexaText();
    free(text);
}

int VEXA_BRIDGE_CALL vexaTextFailed(const vexaText* text) { return text->text.hasAllocationFailed() ? 1 : 0; }

size_t VEXA_BRIDGE_CALL vexaTextLength(const vexaText* text) { return text->text.length(); }

void VEXA_BRIDGE_CALL vexaTextToAscii(const vexaText* text, char* buffer, size_t size) {
    text->text.toAscii(buffer, size);
}

void VEXA_BRIDGE_CALL vexaTextAppend(vexaText* text, const vexaText* other) { text->text.append(other->text); }

void VEXA_BRIDGE_CALL vexaTextAppendAscii(vexaText* text, const char* ascii) { text->text.appendAscii(ascii); }

unsigned long VEXA_BRIDGE_CALL vexaPackGetString(const vexaPack* pack, long tableID, long key, long* status,
                                                 vexaText* text) {
    tCarriedStatus carried(status);
    return pack->resource->getString(tableID, key, carried.status(), text->text);
}

unsigned long VEXA_BRIDGE_CALL vexaPackGetEnumName(const vexaPack* pack, long attribute, long value, long* status,
                                                   vexaText* text) {
    tCarriedStatus carried(status);
    // The attribute takes the place of the table ID, and kEnumValueName selects the overload that
    // looks up the name of an enumerated value.
    return pack->resource->getString(attribute, value, nZYNQUELM100::kEnumValueName, carried.status(), text->text);
}

void VEXA_BRIDGE_CALL vexaPackAddHeader(const vexaPack* pack, const vexaText* header, long* status, vexaText* report) {
    tCarriedStatus carried(status);
    pack->resource->addHeader(header->text, carried.status(), report->text);
}

unsigned long VEXA_BRIDGE_CALL vexaPackAddLabelledLine(const vexaPack* pack, long label, const vexaText* value,
                                                       long* status, vexaText* report) {
    tCarriedStatus carried(status);
    return pack->resource->addLabelledLine(label, value->text, carried.status(), report->text);
}

unsigned long VEXA_BRIDGE_CALL vexaPackAddStatusCode(const vexaPack* pack, long code, long* status, vexaText* report) {
    tCarriedStatus carried(status);
    return pack->resource->addStatusCode(code, carried.status(), report->text);
}

int VEXA_BRIDGE_CALL vexaPackTableCount(const vexaPack* pack, long tableID, uint32_t* count) {
    // The return value tells a missing table (0, count 0) from a registered one (1), which may
    // itself have no rows.
    const nZYNQUELM100::iStringTable* table = pack->resource->getRegisteredTable(tableID);
    *count = 0;
    if (table == nullptr) return 0;
    // Called for the count alone; the rows are fetched one at a time by vexaPackTableRow.
    table->getTable(count);
    return 1;
}

int VEXA_BRIDGE_CALL vexaPackTableRow(const vexaPack* pack, long tableID, uint32_t index, int32_t* key,
                                      const char** text) {
    const nZYNQUELM100::iStringTable* table = pack->resource->getRegisteredTable(tableID);
    if (table == nullptr) return 0;
    uint32_t count = 0;
    const nZYNQUELM100::tStringTableEntry* rows = table->getTable(&count);
    // Rows count from 0, so a count of 3 allows 0 to 2. On a return of 0 `key` and `text` are left
    // untouched.
    if (rows == nullptr || index >= count) return 0;
    *key = rows[index].key;
    *text = rows[index].text;
    // The text is handed out as the table's own pointer, not a copy, so the caller must not free
    // it.
    return 1;
}

}  // extern "C"
