# The Windows build in the platform's own C++ ABI (cmake/clang-msvc-i686.cmake):
# decorated names, __thiscall members, one vtable slot per virtual
# destructor, vbtables and the platform's RTTI, as the host family's own
# libraries are built. Each DLL runs on the system's msvcrt.dll and Win32
# alone: nothing of a C runtime's start-up or exit code is linked in, so
# that the loader calls DllMain itself and no DLL of ours frees, locks or
# waits while a process ends.

find_program(ZYNVEXAU_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 REQUIRED)

# The system DLLs' import libraries, from the project's own lists
# (platformAbi/*.def): a function missing there is a link error, and
# mingw-w64's libkernel32.a is not one /safeseh accepts. -k: kernel32 and
# ntdll export stdcall functions without their @N.
set(ZYNVEXAU_PLATFORM_LIBRARY_DIR ${PROJECT_BINARY_DIR}/platformAbi)
file(MAKE_DIRECTORY ${ZYNVEXAU_PLATFORM_LIBRARY_DIR})
foreach(system msvcrt kernel32 ntdll)
  set(def ${CMAKE_CURRENT_LIST_DIR}/platformAbi/${system}.def)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
  execute_process(COMMAND ${ZYNVEXAU_DLLTOOL} -m i386 -k -d ${def} -l ${ZYNVEXAU_PLATFORM_LIBRARY_DIR}/${system}.lib
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "llvm-dlltool could not make ${system}.lib from ${def}")
  endif()
endforeach()

# The guard of clang's mm_malloc.h: <emmintrin.h> then does not read
# <stdlib.h>, which does not compile in this mode.
add_compile_definitions(__MM_MALLOC_H)

# Compiled with:
#   -fno-exceptions     (libraryLayers.cmake, host options) nothing unwinds;
#   -fms-compatibility  clang's default for the msvc target: the platform's
#                       layout and names;
#   -D_MT -D_DLL        CMake's for the DLL C runtime; the runtime library
#                       it names (--dependent-lib=msvcrt) is ours, below.
# Linked with:
#   /nodefaultlib       no library but those named here;
#   /safeseh            a table of the exception handlers (none), which the
#                       system's loader asks of 32-bit images built so;
#   /dynamicbase        relocatable: the loader places it at random (ASLR);
#   /nxcompat           runs with data execution prevention (lld-link's
#                       default for both, written out as the build relies
#                       on them; checkInstalledTree.sh reads the headers);
#   /opt:ref,icf        drops what nothing reaches and folds equal functions
#                       and constants (the 305 table classes' destructors);
#   /Brepro             no time in the headers: the same sources give the
#                       same bytes;
#   /subsystem:windows,6.0 and /osversion:6.0  Vista is the oldest system, as
#                       the hosts take SRW locks;
#   /alternatename      type_info's vtable, which msvcrt.dll exports as data
#                       only, from the DLL's own stand-in (typeInfoVtable.c).
add_link_options(-nostdlib -Wl,/nodefaultlib -Wl,/safeseh -Wl,/dynamicbase -Wl,/nxcompat -Wl,/opt:ref -Wl,/opt:icf
                 -Wl,/Brepro "SHELL:-Xlinker /subsystem:windows,6.0" -Wl,/osversion:6.0)
link_directories(${ZYNVEXAU_PLATFORM_LIBRARY_DIR})
set(ZYNVEXAU_PLATFORM_RUNTIME ${ZYNVEXAU_PLATFORM_LIBRARY_DIR}/msvcrt.lib ${ZYNVEXAU_PLATFORM_LIBRARY_DIR}/kernel32.lib)
set(ZYNVEXAU_TYPE_INFO_VTABLE ${CMAKE_CURRENT_LIST_DIR}/platformAbi/typeInfoVtable.c)

# zynvexau_platform_dll(TARGET [ENTRY symbol]): the C runtime, the RTTI
# stand-in and the entry point of one DLL (none: the loader calls nothing).
function(zynvexau_platform_dll target)
  cmake_parse_arguments(ARG "" "ENTRY" "" ${ARGN})
  target_sources(${target} PRIVATE ${ZYNVEXAU_TYPE_INFO_VTABLE})
  target_link_libraries(${target} PRIVATE ${ZYNVEXAU_PLATFORM_RUNTIME})
  target_link_options(${target} PRIVATE "-Wl,/alternatename:??_7type_info@@6B@=_zynvexauTypeInfoVtable")
  if(ARG_ENTRY)
    target_link_options(${target} PRIVATE -Wl,/entry:${ARG_ENTRY})
  else()
    target_link_options(${target} PRIVATE -Wl,/noentry)
  endif()
endfunction()
