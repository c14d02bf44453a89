// String resources: objects that hold string tables by table ID and answer
// requests for their texts, and for the names of enumerated values.
//
// Meaning of the request arguments:
// - getString(tableID, key, status, text): appends the text of row `key` of
//   the table registered under `tableID`.
// - getString(attributeID, value, form, status, text): appends the name of
//   enumerated value `value` of attribute `attributeID`. With form
//   kEnumValueName the name alone; with kPropertyAndEnumValue the
//   attribute's property name (table kPropertyNameTableID), the fragment
//   ": " (kReportFragmentTableID, key 20) and then the name.
// - addHeader(header, status, report): appends `header` and a line feed
//   (kReportFragmentTableID, key 2) to `report`.
// Each appends nothing and answers 0 when the status holds an error on
// entry or when something it needs is missing; 1 when it appended. When the
// text runs out of memory it carries the allocation-failure mark and the
// status takes kQuelmStatusOutOfMemory. addHeader and addLabelledLine treat
// an input text that carries the mark the same way: the report takes the
// mark and the status the code, and a line that could not be built whole is
// left out of the report.
#ifndef ZYNQUELMU_TSTRINGRESOURCEBASE_H
#define ZYNQUELMU_TSTRINGRESOURCEBASE_H

#include <zynkeshu/tObject.h>
#include <zynquelmu/tStringTableBase.h>
#include <zynvornu/tStatus2.h>

namespace nZYNQUELM100 {

using nZYNVORN100::tStatus2;

enum {
    kPropertyNameTableID = 2,
    kErrorPropertyLabelTableID = 4,
    kReportFragmentTableID = 5,
    kReportFragmentLineFeed = 2,
    kReportFragmentColon = 20,
    kReportFragmentStatusCode = 7
};

enum { kEnumValueName = 0, kPropertyAndEnumValue = 1 };

enum { kQuelmStatusOutOfMemory = -50350 };

class ZYNQUELMU_API iStringResource : public virtual nZYNKESH100::tObject {
public:
    // The slots in this order: the enumerated-value getString, the table
    // getString, addHeader, doesAttributeHaveEnumeratedValues, isWendro. The
    // platform's C++ ABI (_MSC_VER) groups overloads in the reverse of their
    // declaration order, so there the two getString are declared the other
    // way round.
#if defined(_MSC_VER)
    virtual unsigned long getString(long tableID, long key, tStatus2& status, tWideString& text) const = 0;
    virtual unsigned long getString(long attributeID, long value, long form, tStatus2& status,
                                    tWideString& text) const = 0;
#else
    virtual unsigned long getString(long attributeID, long value, long form, tStatus2& status,
                                    tWideString& text) const = 0;
    virtual unsigned long getString(long tableID, long key, tStatus2& status, tWideString& text) const = 0;
#endif
    virtual void addHeader(const tWideString& header, tStatus2& status, tWideString& report) const = 0;
    virtual unsigned long doesAttributeHaveEnumeratedValues(long attributeID) const = 0;
    virtual unsigned long isWendro() const = 0;

    const void* ___CPPKRLDynamicCast(const unsigned long* classID) const override;
    void* ___CPPKRLDynamicCast(const unsigned long* classID) override;
    ~iStringResource() override = 0;

    static const unsigned long ___classID;
};

// A table registered with a resource and the index of its keys: the
// resource's own records, not part of the interface.
struct tTableKeyIndex;
struct tTableRegistration {
    long tableID;
    iStringTable* table;
    tTableKeyIndex* index;
};

class ZYNQUELMU_API tStringResourceBase : public virtual iStringResource, public virtual nZYNKESH100::tObject {
public:
    tStringResourceBase();
    ~tStringResourceBase() override;

    unsigned long getString(long attributeID, long value, long form, tStatus2& status,
                            tWideString& text) const override;
    unsigned long getString(long tableID, long key, tStatus2& status, tWideString& text) const override;
    void addHeader(const tWideString& header, tStatus2& status, tWideString& report) const override;
    // Whether this resource carries the texts of the alternate product
    // line; the base carries none.
    unsigned long isWendro() const override;
    // The casts stay iStringResource's: a resource derived from this base
    // answers them itself, through ___CPPKRLCast below.

    // Appends "<label>: <value>" and a line feed, the label from
    // kErrorPropertyLabelTableID; 1 when appended.
    unsigned long addLabelledLine(long labelKey, const tWideString& value, tStatus2& status, tWideString& report) const;
    // Appends "Status Code: <code>" and a line feed; 1 when appended.
    unsigned long addStatusCode(long code, tStatus2& status, tWideString& report) const;

    // The table registered under `tableID`, or null; its rows in stored
    // order through its accessor.
    const iStringTable* getRegisteredTable(long tableID) const;

    static const unsigned long ___classID;

    enum { kTableCapacity = 8 };

protected:
    // The name of enumerated value `value` of `attributeID`, appended to
    // `text`; 1 when appended. The base knows no enumerated values.
    virtual unsigned long _getEnumAttributeValue(long attributeID, long value, tStatus2& status,
                                                 tWideString& text) const;

    // From now on requests for `tableID` are answered from `table`; a table
    // already under that ID is replaced. The keys are indexed here, so a
    // lookup never scans the rows.
    void _registerStringTable(long tableID, iStringTable* table);
    // From now on `tableID` is not answered and its table not touched.
    void _unregisterStringTableFor(long tableID);

    static const void* ___CPPKRLCast(const tStringResourceBase* object, const unsigned long* classID);
    static void* ___CPPKRLCast(tStringResourceBase* object, const unsigned long* classID);

private:
    // Every member of this class is exported, private ones too: the helpers
    // are the source file's own.
    tStringResourceBase(const tStringResourceBase&) = delete;
    tStringResourceBase& operator=(const tStringResourceBase&) = delete;

    tTableRegistration _tables[kTableCapacity];
    int _tableCount;
};

}  // namespace nZYNQUELM100

#endif
