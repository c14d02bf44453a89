// The three error-report string tables that a string pack registers: report
// fragments (table 5), error property labels (table 4) and property names by
// attribute ID (table 2). Their table IDs are the framework's
// (kReportFragmentTableID and the others, <zynquelmu/tStringResourceBase.h>).
#ifndef ZYNVEXAU_ERRORREPORTTABLES_H
#define ZYNVEXAU_ERRORREPORTTABLES_H

#include <zynvexau/tStringTable.h>

namespace nZYNVEXA100 {

// The rows of each table; exported, since the table classes that read them
// are templates a caller may instantiate.
struct ZYNVEXAU_API tReportFragmentRows {
    static const tStringTableEntry* rows();
    static const uint32_t count;
};
struct ZYNVEXAU_API tErrorPropertyLabelRows {
    static const tStringTableEntry* rows();
    static const uint32_t count;
};
struct ZYNVEXAU_API tPropertyNameRows {
    static const tStringTableEntry* rows();
    static const uint32_t count;
};

typedef tStringTable<tReportFragmentRows> tReportFragmentTable;
typedef tStringTable<tErrorPropertyLabelRows> tErrorPropertyLabelTable;
typedef tStringTable<tPropertyNameRows> tPropertyNameTable;

}  // namespace nZYNVEXA100

#endif
