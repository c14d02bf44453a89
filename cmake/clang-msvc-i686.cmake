# Cross build of the 32-bit Windows DLLs in the platform's own C++ ABI:
# clang for the msvc target compiles, lld-link links, against the system's
# msvcrt.dll and no other C or C++ runtime. What the build needs of the
# system DLLs is declared by the project itself (platformAbi/*.def, made into
# import libraries by platformAbi.cmake); their headers are not used.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR X86)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET i686-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET i686-pc-windows-msvc)
set(CMAKE_LINKER lld-link)
set(CMAKE_RC_COMPILER llvm-rc)
set(CMAKE_AR llvm-ar)
# No C runtime to link a test program against while configuring.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The C headers of mingw-w64 (string.h, stdint.h) and the header-only parts
# of libstdc++ (<array>, <type_traits>, <cstring>, <new>) read in this mode;
# <cstdio>, <cstdlib> and windows.h do not, and the sources declare the few
# functions they take from those themselves. As standard include folders,
# so that flags a preset or a user gives (CMAKE_CXX_FLAGS) do not drop them.
set(ZYNVEXAU_MINGW_ROOT /usr/i686-w64-mingw32)
set(ZYNVEXAU_LIBSTDCXX_INCLUDE /usr/lib/gcc/i686-w64-mingw32/12-posix/include/c++)
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${ZYNVEXAU_MINGW_ROOT}/include)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${ZYNVEXAU_LIBSTDCXX_INCLUDE} ${ZYNVEXAU_LIBSTDCXX_INCLUDE}/i686-w64-mingw32
    ${ZYNVEXAU_MINGW_ROOT}/include)
# Nothing but the import libraries the project names (platformAbi.cmake).
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "" FORCE)
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "" FORCE)
set(ZYNVEXAU_PLATFORM_ABI ON)
set(CMAKE_FIND_ROOT_PATH ${ZYNVEXAU_MINGW_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/quietWine.sh)
