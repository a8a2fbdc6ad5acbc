# The font files the generator draws with and copies into the assets, and their
# licences. Each is found, in this order: the variable itself (-DTA_FONT_CJK=...
# on the CMake line, or TA_FONT_CJK in the environment), fontconfig (any
# folder it knows holding a file of that name), then Debian's folder for it.
# A licence has no fontconfig entry: the variable, or Debian's copyright file.

function(ta_find_asset_file var file what)
  cmake_parse_arguments(PARSE_ARGV 3 arg "FONTCONFIG" "DEBIAN_DIR" "")
  # A value this function found for another file (the build has since chosen
  # another face) is searched again; one given by hand is kept.
  set(searched "${file} ${arg_DEBIAN_DIR}")
  if(DEFINED ${var}_SEARCHED_FOR AND NOT ${var}_SEARCHED_FOR STREQUAL searched)
    unset(${var} CACHE)
    unset(${var}_SEARCHED_FOR CACHE)
  endif()
  if(NOT ${var} AND DEFINED ENV{${var}})
    set(${var} "$ENV{${var}}" CACHE FILEPATH "${what}" FORCE)
  endif()
  set(hints "")
  if(NOT ${var} AND arg_FONTCONFIG)
    find_program(TA_FC_LIST fc-list)
    if(TA_FC_LIST)
      execute_process(COMMAND ${TA_FC_LIST} --format=%{file}\\n
        OUTPUT_VARIABLE known ERROR_QUIET)
      string(REPLACE "\n" ";" known "${known}")
      foreach(path IN LISTS known)
        get_filename_component(name "${path}" NAME)
        if(name STREQUAL file)
          get_filename_component(dir "${path}" DIRECTORY)
          list(APPEND hints "${dir}")
        endif()
      endforeach()
    endif()
  endif()
  if(NOT ${var})
    find_file(${var} ${file} PATHS ${hints} ${arg_DEBIAN_DIR} NO_DEFAULT_PATH DOC "${what}")
    if(${var})
      set(${var}_SEARCHED_FOR "${searched}" CACHE INTERNAL "what ${var} was found for")
    endif()
  endif()
  if(NOT ${var} OR NOT EXISTS "${${var}}")
    message(FATAL_ERROR "no ${what} (${file}): install it or set ${var}=/path/to/it "
                        "(a CMake -D option or an environment variable)")
  endif()
endfunction()

ta_find_asset_file(TA_FONT_CJK wqy-microhei.ttc "the Chinese and Latin face" FONTCONFIG
  DEBIAN_DIR /usr/share/fonts/truetype/wqy)
ta_find_asset_file(TA_FONT_CJK_LICENSE copyright "the licence of wqy-microhei.ttc"
  DEBIAN_DIR /usr/share/doc/fonts-wqy-microhei)
# The digit face: a squared display face made for game counters, with digits of one
# width, a "1" with its flag, a "0" unlike "O", a square decimal point and "/".
ta_find_asset_file(TA_DIGIT_FACE Play-Bold.ttf "the digit face" FONTCONFIG
  DEBIAN_DIR /usr/share/fonts/truetype/play)
ta_find_asset_file(TA_DIGIT_FACE_LICENSE copyright "the licence of Play-Bold.ttf"
  DEBIAN_DIR /usr/share/doc/fonts-play)
