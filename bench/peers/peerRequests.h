// The resources that the framework benchmarks ask beside the string pack,
// each in a shared library of its own, so that the framework reaches every
// one of them the same way: its request calls the resource's
// _getEnumAttributeValue in another library, as it calls the string pack's.
#ifndef ZYNVEXAU_BENCH_PEERREQUESTS_H
#define ZYNVEXAU_BENCH_PEERREQUESTS_H

#include <zynquelmu/tStringResourceBase.h>

#define PEER_REQUEST_API __attribute__((visibility("default")))

// benchPeerHostRequest: a resource that answers as the string pack does but
// with no table object (the export's text as a host wide string of its
// own, appended): the hosts' own cost. With a block, it also takes a block
// of a table object's size from the host allocator and gives it back.
PEER_REQUEST_API const nZYNQUELM100::iStringResource& peerHostWithoutTable();
PEER_REQUEST_API const nZYNQUELM100::iStringResource& peerHostWithBlock();

// benchPeerOneClass: a resource that does all the contract asks of the
// string pack's request (a table object from the host allocator whose
// constructor calls initializeStringTable, the host's getString and its row
// search, the append, the delete through the virtual destructor) with one
// table class serving every attribute: the floor of the request.
PEER_REQUEST_API const nZYNQUELM100::iStringResource& peerOneClassTable();

#endif
