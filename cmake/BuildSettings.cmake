# Checks the build settings (build-settings.cmake) and derives from them what the builds name: the
# package's maintainer and the version line, which says what a build leaves unset.

set(WORDWYRM_PAGE_SETTINGS WORDWYRM_STORE_URL WORDWYRM_FEEDBACK_NEGATIVE_URL WORDWYRM_FEEDBACK_SURVEY_URL
    WORDWYRM_SOCIAL_URL_1 WORDWYRM_SOCIAL_URL_2 WORDWYRM_SOCIAL_URL_3)
foreach(setting WORDWYRM_HOMEPAGE_URL ${WORDWYRM_PAGE_SETTINGS})
  if(NOT "${${setting}}" STREQUAL "" AND NOT "${${setting}}" MATCHES "^https://[]!#-[^-~]+$")
    message(FATAL_ERROR "${setting} in ${WORDWYRM_BUILD_SETTINGS} must be empty or an https:// address "
                        "without spaces, quotes or backslashes: \"${${setting}}\"")
  endif()
endforeach()
if(NOT "${WORDWYRM_MAINTAINER}" STREQUAL "" AND NOT "${WORDWYRM_MAINTAINER}" MATCHES "^[^<>\"]+ <[^<>@ ]+@[^<> ]+>$")
  message(FATAL_ERROR "WORDWYRM_MAINTAINER in ${WORDWYRM_BUILD_SETTINGS} must read \"Name <address>\": "
                      "\"${WORDWYRM_MAINTAINER}\"")
endif()

# Without a maintainer the package names the makers, with no address.
set(WORDWYRM_DEVELOPERS "The Wordwyrm developers")
if(WORDWYRM_MAINTAINER STREQUAL "")
  set(WORDWYRM_PACKAGER "${WORDWYRM_DEVELOPERS}")
else()
  set(WORDWYRM_PACKAGER "${WORDWYRM_MAINTAINER}")
endif()

set(unset_settings)
if(WORDWYRM_HOMEPAGE_URL STREQUAL "")
  list(APPEND unset_settings "home page")
endif()
if(WORDWYRM_MAINTAINER STREQUAL "")
  list(APPEND unset_settings "maintainer")
endif()
if(unset_settings)
  list(JOIN unset_settings " or " unset_text)
  set(WORDWYRM_VERSION_LINE "${PROJECT_VERSION} (no ${unset_text})")
else()
  set(WORDWYRM_VERSION_LINE "${PROJECT_VERSION}")
endif()
