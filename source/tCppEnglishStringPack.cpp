#include <zynvexau/tCppEnglishStringPack.h>

#include "source/internal/classRegistration.h"
#include "tables/internal/enumValueTableFactory.h"
#include "tableClasses/internal/releaseStringTable.h"
#include "source/internal/libraryIdentity.h"

namespace nZYNVEXA100 {

using nZYNQUELM100::kErrorPropertyLabelTableID;
using nZYNQUELM100::kPropertyNameTableID;
using nZYNQUELM100::kReportFragmentTableID;
using nZYNQUELM100::tStringResourceBase;

tCppEnglishStringPack::tCppEnglishStringPack() {
    // Registered only once all three are initialised.
    _registerStringTable(kErrorPropertyLabelTableID, &_errorPropertyLabels);
    _registerStringTable(kReportFragmentTableID, &_reportFragments);
    _registerStringTable(kPropertyNameTableID, &_propertyNames);
}

tCppEnglishStringPack::~tCppEnglishStringPack() {
    _unregisterStringTableFor(kErrorPropertyLabelTableID);
    _unregisterStringTableFor(kReportFragmentTableID);
    _unregisterStringTableFor(kPropertyNameTableID);
}

unsigned long tCppEnglishStringPack::doesAttributeHaveEnumeratedValues(long attributeID) const {
    tStringTableBase* table = createEnumValueTable(attributeID);
    // An unknown attribute, an ID outside the 32-bit range and a failed allocation all arrive here
    // as null and cannot be told apart.
    if (table == nullptr) return 0;
    releaseStringTable(table);
    return 1;
}

unsigned long tCppEnglishStringPack::_getEnumAttributeValue(long attributeID, long value, tStatus2& status,
                                                            tWideString& text) const {
    if (status.isFatal()) return 0;
    tStringTableBase* table = createEnumValueTable(attributeID);
    if (table == nullptr) return 0;
    // Whether the name failed to be built is not asked: an empty answer
    // counts as no name either way.
    tWideString name = table->getString(value);
    if (name.isEmpty()) {
        // The table belongs to this call, so the path without a name must release it just as the
        // path below does.
        releaseStringTable(table);
        return 0;
    }
    text.append(name);
    if (text.hasAllocationFailed())
        status.setCode(kStatusOutOfMemory, kComponentName, kStringPackSourceFile, kAppendFailureLine);
    releaseStringTable(table);
    return 1;
}

const void* tCppEnglishStringPack::___CPPKRLCast(const tCppEnglishStringPack* object,
                                                 const unsigned long* const classID) {
    if (isStringPackClassID(classID)) return object;
    // The upcast to the virtual base can change the address, so the base must be given the
    // converted pointer and not the one received.
    return tStringResourceBase::___CPPKRLCast(static_cast<const tStringResourceBase*>(object), classID);
}

void* tCppEnglishStringPack::___CPPKRLCast(tCppEnglishStringPack* object, const unsigned long* const classID) {
    // The cast to const selects the overload above; passing the object as it is would call this
    // function again without end.
    return const_cast<void*>(___CPPKRLCast(static_cast<const tCppEnglishStringPack*>(object), classID));
}

const void* tCppEnglishStringPack::___CPPKRLDynamicCast(const unsigned long* classID) const {
    return ___CPPKRLCast(this, classID);
}

void* tCppEnglishStringPack::___CPPKRLDynamicCast(const unsigned long* classID) { return ___CPPKRLCast(this, classID); }

nZYNKESH100::tObject& tCppEnglishStringPack::___KESHGetTObject() { return *this; }

}  // namespace nZYNVEXA100
