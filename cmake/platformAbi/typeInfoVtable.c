/* The platform's RTTI records of every polymorphic class point at the
 * vtable of type_info, which msvcrt.dll exports as data only: an import
 * cannot stand where a record needs an address. Each DLL links this local
 * stand-in in its place (/alternatename, platformAbi.cmake). Nothing calls
 * through it: dynamic casts compare the records' names. */
const void* const zynvexauTypeInfoVtable[1] = {0};
