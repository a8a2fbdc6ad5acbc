# The sources of the game's Android library, libtankascent.so, in one list for
# the two builds that make it: the app's own (app/src/main/cpp, with the NDK)
# and the desktop check (host/android/CMakeLists.txt), which links the same
# sources against the desktop's SDL2 with a stand-in for the one Android-only
# call. `root` is the repository's top folder.
function(ta_android_sources root out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${root}/engine/base/*.cpp ${root}/engine/scene/*.cpp ${root}/engine/action/*.cpp
    ${root}/engine/core/*.cpp ${root}/engine/platform/*.cpp
    ${root}/engine/backend/null/*.cpp ${root}/engine/backend/sdl/*.cpp
    ${root}/game/*.cpp
    ${root}/host/android/jni/*.cpp ${root}/host/android/native/*.cpp)
  # Of the Android system calls, the Android-only one is chosen by the caller.
  list(FILTER sources EXCLUDE REGEX "/backend/sdl/AndroidStorage[A-Za-z]*\\.cpp$")
  # PNG and MP3 through SDL_image and SDL_mixer, which the app builds from source;
  # libpng and libmpg123 are the desktop's.
  list(FILTER sources EXCLUDE REGEX "/backend/sdl/(PngCodec|Mp3Stream|SoundDecoder|SoundDevice)\\.cpp$")
  # HTTP through curl; the browser's fetch is the web build's.
  list(FILTER sources EXCLUDE REGEX "/platform/HttpClientFetch\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The only entries the app calls; everything else stays inside the library.
set(TA_ANDROID_EXPORTS SDL_main JNI_OnLoad Java_com_vq_tank_EventCenter_notifyListeners)

# Every shared library of the app is linked for 16 KB pages (phones with such
# pages load no library whose segments are aligned for less); the desktop
# check links with it too and reads the alignment back.
set(TA_ANDROID_PAGE_LINK_FLAGS "-Wl,-z,max-page-size=16384")
