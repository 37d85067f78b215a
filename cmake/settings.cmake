# The advert identifiers and the addresses of the outside pages. Change one with -DNAME=value.

set(HARLOWMERE_BANNER_ID "house-banner" CACHE STRING "Banner advert unit; empty for no banner")
set(HARLOWMERE_INTERSTITIAL_ID "house-interstitial" CACHE STRING "Interstitial advert unit; empty for none")
set(HARLOWMERE_STORE_PAGE "https://example.org/harlowmere" CACHE STRING "The game's store page")
set(HARLOWMERE_MAKER_PAGE "https://example.org/games" CACHE STRING "The maker's store listing")
foreach(level RANGE 1 9)
  set(HARLOWMERE_WALKTHROUGH_${level} "https://example.org/harlowmere/walkthrough/${level}"
      CACHE STRING "The walkthrough video of level ${level}")
endforeach()

# Gives a target the header "shell/settings.h".
function(add_settings target)
  set(walkthroughs "")
  foreach(level RANGE 1 9)
    string(APPEND walkthroughs "    R\"setting(${HARLOWMERE_WALKTHROUGH_${level}})setting\",\n")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/src/shell/settings.h.in include/settings/shell/settings.h @ONLY)
  target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/include/settings)
endfunction()
