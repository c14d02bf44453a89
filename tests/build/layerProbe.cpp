// Compiled with the include roots of one layer of the library, it includes
// LAYER_PROBE_HEADER: a header of that layer compiles, one of a layer above
// must not be found.
#include LAYER_PROBE_HEADER
