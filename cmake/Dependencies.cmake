# Third-party libraries, all from Debian's packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

# TinyXML 2.6 (the TiXmlNode API) ships a pkg-config file but no CMake package.
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)

# stb is header only: stb_image, stb_image_write, stb_truetype.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(DRAGON_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(DRAGON_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Where the build assembles the content pack (tables from content/, generated pictures and sounds).
set(DRAGON_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
