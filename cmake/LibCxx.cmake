# TA_LIBCXX: the whole build against LLVM's libc++, as the NDK builds the
# Android library (make CLANG=1). Debian's GoogleTest and Google Benchmark
# libraries are built for libstdc++, so GoogleTest is built here from the
# source Debian ships (TA_GTEST_SOURCE_DIR) and the benchmarks are left out.
# Included before the test libraries are looked for.
option(TA_LIBCXX "Build with clang against libc++" OFF)
if(NOT TA_LIBCXX)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TA_LIBCXX needs clang; the C++ compiler is ${CMAKE_CXX_COMPILER_ID}")
endif()
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-stdlib=libc++>)
add_link_options($<$<LINK_LANGUAGE:CXX>:-stdlib=libc++>)
set(benchmark_FOUND FALSE)
if(TA_BUILD_BENCH)
  message(STATUS "TA_LIBCXX: no benchmarks (Debian's libbenchmark is built for libstdc++)")
  set(TA_BUILD_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)
endif()
set(TA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's source, built with libc++")
set(GTest_FOUND FALSE)
if(EXISTS ${TA_GTEST_SOURCE_DIR}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Its libraries are named GTest::gtest and so on, as find_package(GTest)
  # would name them, and the tests link those names.
  add_subdirectory(${TA_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(GTest_FOUND TRUE)
endif()
