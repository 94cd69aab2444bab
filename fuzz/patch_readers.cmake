# The readers of downloaded patch content (manifests, version files, address table, archives).
find_package(PkgConfig REQUIRED)
pkg_check_modules(PATCH_FUZZ_CJSON REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(PATCH_FUZZ_ZIP REQUIRED IMPORTED_TARGET libzip)
add_executable(patch_readers_fuzz patch_readers_fuzz.cpp
  ${GAME_ROOT}/Classes/Scene/Patch/CJSONObject.cpp
  ${GAME_ROOT}/Classes/Scene/Patch/PatchManifest.cpp
  ${GAME_ROOT}/Classes/Scene/Patch/PatchReplaceIP.cpp
  ${GAME_ROOT}/Classes/Scene/Patch/PatchUtil.cpp
  ${GAME_ROOT}/platform/zqrender/ZqZip.cpp
  ${GAME_ROOT}/platform/engine/Log.cpp)
target_include_directories(patch_readers_fuzz PRIVATE ${GAME_ROOT}/Classes ${GAME_ROOT}/platform)
target_compile_options(patch_readers_fuzz PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined
  -fno-sanitize-recover=undefined -Wall -Wextra)
target_link_options(patch_readers_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(patch_readers_fuzz PRIVATE PkgConfig::PATCH_FUZZ_CJSON PkgConfig::PATCH_FUZZ_ZIP Threads::Threads)
