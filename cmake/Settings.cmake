option(ENGINECALC_TESTS "Build the tests" ON)
option(ENGINECALC_STRICT "Treat warnings as errors" OFF)
option(ENGINECALC_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${ENGINECALC_STRICT})

# Stored figures must not depend on whether the processor can fuse a multiplication with an addition.
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -ffp-contract=off)

if(ENGINECALC_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
  add_link_options(${sanitizers})
elseif(NOT CMAKE_BUILD_TYPE)
  add_compile_options(-O2)
endif()

# Every function and datum in a section of its own, so that a program's link leaves out what it never calls: the code
# that it runs then lies on fewer pages, each of which a start has to map.
add_compile_options(-ffunction-sections -fdata-sections)

# The programs find the installed data in ../share, seen from their own directory.
set(PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
set(SHARE_DIR ${PROJECT_BINARY_DIR}/share)
