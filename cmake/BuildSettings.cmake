# Everything that differs between one maker's build and another's. Change a value with `cmake -B build -DNAME=VALUE`.
# The default addresses are reserved names that reach nobody, and the keys are empty.

set(SPLOTCHLY_PACKAGE_ID "com.quorvandell.splotchly" CACHE STRING "This app's package id")
set(SPLOTCHLY_BASE_PACKAGE_ID "com.quorvandell" CACHE STRING "The maker's base package id")

set(SPLOTCHLY_CONTENT_SERVER "https://content.pellwick.invalid/" CACHE STRING "The content server, ending in a slash")
set(SPLOTCHLY_SCRIPT_SERVER "https://scripts.pellwick.invalid/" CACHE STRING "The script server, ending in a slash")
set(SPLOTCHLY_BANNER_CODE 472 CACHE STRING "Three digits: the configRange that switches promo banners on")
set(SPLOTCHLY_SIMPLE_GATE_CODE 318265 CACHE STRING "Six digits: the configCode that allows the simplified gate")

set(SPLOTCHLY_ANALYTICS_KEY "" CACHE STRING "The analytics API key, 32 hexadecimal digits")
set(SPLOTCHLY_NEWSLETTER_KEY "" CACHE STRING "The newsletter API key, ending in a hyphen and its data centre")
set(SPLOTCHLY_NEWSLETTER_LIST_ID "" CACHE STRING "The mailing list's id")
set(SPLOTCHLY_NEWSLETTER_HOST "newsletter.pellwick.invalid" CACHE STRING "The newsletter service's API host")

set(SPLOTCHLY_WEB_SITE "https://pellwick.example/" CACHE STRING "The maker's web site, ending in a slash")
set(SPLOTCHLY_WEB_SITE_LABEL "pellwick.example" CACHE STRING "The web site as it is shown")
set(SPLOTCHLY_SUPPORT_EMAIL "hello@pellwick.example" CACHE STRING "The support address")
set(SPLOTCHLY_INSTAGRAM_PAGE "https://photos.example/pellwickapp" CACHE STRING "The maker's Instagram page")
set(SPLOTCHLY_FACEBOOK_PAGE "https://friends.example/pellwickapp" CACHE STRING "The maker's Facebook page")
set(SPLOTCHLY_FACEBOOK_PAGE_ID 0 CACHE STRING "That page's numeric id")

configure_file(src/KORVO/services/BuildSettings.cpp.in BuildSettings.cpp @ONLY ESCAPE_QUOTES)
target_sources(KORVO PRIVATE ${CMAKE_BINARY_DIR}/BuildSettings.cpp)
