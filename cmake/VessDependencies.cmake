# Third-party libraries. All of them are reached only from src/platform/ (and tools/, tests/).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
# Video: FFmpeg's demuxers, decoders, scaler and resampler (the content generator uses its encoders).
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)

# cpp-httplib is header-only; Debian ships it under /usr/include.
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
add_library(vess_httplib INTERFACE)
target_include_directories(vess_httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
# Debian builds it as a shared library with TLS, zlib and brotli on; the header's declarations
# depend on those switches, so users must see the same ones.
find_library(HTTPLIB_LIBRARY cpp-httplib REQUIRED)
target_compile_definitions(vess_httplib INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT
                                                  CPPHTTPLIB_BROTLI_SUPPORT)
target_link_libraries(vess_httplib INTERFACE ${HTTPLIB_LIBRARY} OpenSSL::SSL OpenSSL::Crypto ZLIB::ZLIB
                                             Threads::Threads)

if(VESS_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(VESS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
