# The readers of the downloaded client configuration, server state, map-pack lists and
# checksum lists.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CONFIG_FUZZ_CJSON REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(CONFIG_FUZZ_ZIP REQUIRED IMPORTED_TARGET libzip)
add_executable(config_readers_fuzz config_readers_fuzz.cpp
  ${GAME_ROOT}/Classes/Scene/Patch/CJSONObject.cpp
  ${GAME_ROOT}/Classes/Scene/Patch/ClientConfig.cpp
  ${GAME_ROOT}/Classes/Scene/Patch/PatchManifest.cpp
  ${GAME_ROOT}/Classes/Scene/Patch/XwUtil.cpp
  ${GAME_ROOT}/Classes/Scene/Patch/PatchUtil.cpp
  ${GAME_ROOT}/platform/zqrender/ZqZip.cpp
  ${GAME_ROOT}/platform/engine/Log.cpp)
target_include_directories(config_readers_fuzz PRIVATE ${GAME_ROOT}/Classes ${GAME_ROOT}/platform)
target_compile_options(config_readers_fuzz PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined
  -fno-sanitize-recover=undefined -Wall -Wextra)
target_link_options(config_readers_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(config_readers_fuzz PRIVATE PkgConfig::CONFIG_FUZZ_CJSON PkgConfig::CONFIG_FUZZ_ZIP mbedcrypto Threads::Threads)
