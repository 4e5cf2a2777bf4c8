# The game looks for assets/ beside its program. Pictures and sounds are linked there, so a new rendering
# needs no new build; the font is copied from the system under the name by which the game knows it.
set(staged ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${staged})
foreach(folder images sounds)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${staged}/${folder} SYMBOLIC)
endforeach()

set(fontReference assets/fonts/Benguiat.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fontReference})
file(READ ${fontReference} font)
string(JSON fontFile GET "${font}" file)
find_file(fontPath ${fontFile} REQUIRED NO_CACHE
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/vollkorn vollkorn TTF)
configure_file(${fontPath} ${staged}/fonts/Benguiat.ttf COPYONLY)
