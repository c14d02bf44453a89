// The English string resource of the class library: registers the three
// error-report tables with the host framework and names enumerated values.
#ifndef ZYNVEXAU_TCPPENGLISHSTRINGPACK_H
#define ZYNVEXAU_TCPPENGLISHSTRINGPACK_H

#include <zynvexau/errorReportTables.h>
#include <zynkeshu/tObject.h>
#include <zynquelmu/tStringResourceBase.h>
#include <zynvexau/zynvexauExport.h>

namespace nZYNVEXA100 {

using nZYNQUELM100::tWideString;
using nZYNVORN100::tStatus2;

class ZYNVEXAU_API tCppEnglishStringPack : public virtual nZYNQUELM100::tStringResourceBase {
public:
    // Builds the three tables, then registers them under 4, 5 and 2.
    tCppEnglishStringPack();
    // Withdraws the tables by ID before any of them ends.
    ~tCppEnglishStringPack() override;

    // 1 when the attribute has an enumerated value table (and memory for one
    // small table object could be had), else 0.
    unsigned long doesAttributeHaveEnumeratedValues(long attributeID) const override;

    const void* ___CPPKRLDynamicCast(const unsigned long* classID) const override;
    void* ___CPPKRLDynamicCast(const unsigned long* classID) override;
    nZYNKESH100::tObject& ___KESHGetTObject() override;

    // This string pack's class record; a string pack that the broker has
    // not described yet names its own record (unless the status holds an
    // error).
    const nZYNKESH100::tClass getClass(long& status) const override;
    // The class record naming ___myClassImplementation and no library; the
    // status is neither read nor written.
    static const nZYNKESH100::tClass staticGetClass(long& status);

    // The class ID is this constant's address.
    static const unsigned long ___classID;
    // The class registration record; it exists between the library's load
    // and its final unload.
    static const nZYNKESH100::tClassImplementation ___myClassImplementation;

    ZYNVEXAU_HOST_ALLOCATED

protected:
    // Appends the name of `value` of `attributeID` to `text`: 1 when a name
    // was found and appended (-50352 is merged into the status when the text
    // then carries the allocation-failure mark), 0 with nothing changed when
    // the status holds an error, or there is no table, row or name.
    unsigned long _getEnumAttributeValue(long attributeID, long value, tStatus2& status,
                                         tWideString& text) const override;

    static const void* ___CPPKRLCast(const tCppEnglishStringPack* object, const unsigned long* const classID);
    static void* ___CPPKRLCast(tCppEnglishStringPack* object, const unsigned long* const classID);

private:
    tErrorPropertyLabelTable _errorPropertyLabels;
    tPropertyNameTable _propertyNames;
    tReportFragmentTable _reportFragments;
};

}  // namespace nZYNVEXA100

#endif
