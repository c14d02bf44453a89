# ZYNVEXAU_HARDENING (on in the release and package presets): the stack
# protector for functions with arrays, _FORTIFY_SOURCE=2 where the build
# optimises, and on Linux full RELRO with immediate binding. They are added
# to the flags the build is given, so a distribution's own flags (CFLAGS,
# CXXFLAGS, LDFLAGS) still apply; where those name a stack protector or
# _FORTIFY_SOURCE already, theirs is kept. The Windows DLLs are left as they
# are: mingw-w64's stack protector needs libssp, which the DLLs do not carry.
option(ZYNVEXAU_HARDENING "Stack protector, _FORTIFY_SOURCE=2 and (Linux) -z relro -z now" OFF)

if(ZYNVEXAU_HARDENING AND NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(_zynvexau_given "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS}")
  if(NOT _zynvexau_given MATCHES "-fstack-protector")
    add_compile_options(-fstack-protector-strong)
  endif()
  if(NOT _zynvexau_given MATCHES "_FORTIFY_SOURCE")
    # The checked functions need optimisation; an unoptimised build warns.
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(-Wl,-z,relro,-z,now)
  unset(_zynvexau_given)
endif()
