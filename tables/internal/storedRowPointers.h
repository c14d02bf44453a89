// Stored rows for readers in other translation units, which must not store
// the texts again (a Windows DLL would then hold each twice): as data, so
// that a reader reaches a row's text by loads alone, without a call.
#ifndef ZYNVEXAU_STOREDROWPOINTERS_H
#define ZYNVEXAU_STOREDROWPOINTERS_H

#include <zynquelmu/tStringTableBase.h>

namespace nZYNVEXA100 {

// The catalogue's stored rows, every table's own in catalogue order.
extern const nZYNQUELM100::tStringTableEntry* const kCatalogueRows;
// The rows of table 2, as tPropertyNameRows::rows() gives them.
extern const nZYNQUELM100::tStringTableEntry* const kPropertyNameRowData;

}  // namespace nZYNVEXA100

#endif
