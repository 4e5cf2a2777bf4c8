# What is chosen when the game is built. The code gets it through app/buildSettings.h.
set(KELVO_PACKAGE "org.example.kelvo" CACHE STRING "The app's package identifier")
set(KELVO_STORE_PAGE "https://play.google.com/store/apps/details" CACHE STRING
    "The store's page for apps, to which the package is added as ?id=")

set(KELVO_PROBE_HOST "example.com" CACHE STRING "The host that is probed before a pop-up advertisement")
set(KELVO_PROBE_PORT 80 CACHE STRING "The port that is probed")

set(KELVO_POPUP_APP_IOS "kelvo-house-ios" CACHE STRING "The pop-up application identifier on iOS")
set(KELVO_POPUP_APP_ANDROID "kelvo-house-android" CACHE STRING "The pop-up application identifier on Android")
set(KELVO_POPUP_PLACEMENT_IOS "kelvo-loading-ios" CACHE STRING "The pop-up placement identifier on iOS")
set(KELVO_POPUP_PLACEMENT_ANDROID "kelvo-loading-android" CACHE STRING "The pop-up placement identifier on Android")

set(KELVO_BANNER_PROVIDER "house" CACHE STRING "The banner provider's name")
set(KELVO_BANNER_IPAD "kelvo-ipad-0001" CACHE STRING "The banner identifier on iPads")
set(KELVO_BANNER_IPHONE "kelvo-iphone-01" CACHE STRING "The banner identifier on iPhones and iPods")
set(KELVO_BANNER_ANDROID "kelvo-android-1" CACHE STRING "The banner identifier on Android")

configure_file(app/buildSettings.h.in generated/app/buildSettings.h @ONLY ESCAPE_QUOTES)
target_include_directories(kelvo_app PUBLIC ${PROJECT_BINARY_DIR}/generated)
