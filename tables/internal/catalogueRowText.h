// The text of one row of the stored catalogue, by its place among the pooled
// rows: for readers in other translation units, which must not store the
// texts again (a Windows DLL would then hold each twice).
#ifndef ZYNVEXAU_CATALOGUEROWTEXT_H
#define ZYNVEXAU_CATALOGUEROWTEXT_H

#include <cstddef>

namespace nZYNVEXA100 {

const char* catalogueRowText(std::size_t pooledRow);

}  // namespace nZYNVEXA100

#endif
