# Installing the game: `cmake --install <build> --prefix <p>` puts the executable in <p>/bin and
# the asset tree in <p>/share/critter-arena (where the executable looks for it when "Source Files"
# is not in the working directory), with the desktop entry, icon and AppStream metainfo where
# desktops look for them. `cpack` in the build folder makes a .deb of the same files.
include(GNUInstallDirs)

set(CRITTER_APP_ID io.github.critterarena.CritterArena)
set(CRITTER_VERSION 0.1.0)

install(TARGETS critter-arena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The whole tree the game reads, generated art, sounds and font included, but not what a build or
# a run leaves in it: the test sprites, the editor's window layout, half-written saves and
# renders, the desktop icons (installed below).
install(DIRECTORY "${PROJECT_SOURCE_DIR}/Source Files"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/critter-arena
  PATTERN "imgui.ini" EXCLUDE
  PATTERN "*.saving*" EXCLUDE
  PATTERN "*.part-*" EXCLUDE
  PATTERN "*.tmp" EXCLUDE
  PATTERN "*.autosave.json" EXCLUDE
  PATTERN "TestSheet*" EXCLUDE
  REGEX "/Assets/Textures/Test$" EXCLUDE
  REGEX "/Assets/Icons$" EXCLUDE)

set(CRITTER_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/desktop)
install(FILES ${CRITTER_DESKTOP_DIR}/${CRITTER_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CRITTER_DESKTOP_DIR}/${CRITTER_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 256 128 64 48 32)
  install(FILES "${PROJECT_SOURCE_DIR}/Source Files/Assets/Icons/icon-${size}.png"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${CRITTER_APP_ID}.png)
endforeach()

# The .deb: dpkg-shlibdeps (from dpkg-dev) reads the executable's libraries into Depends, so the
# package names exactly the runtime libraries it links (SDL2, SDL2_mixer, GLEW, FreeType, ...).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME critter-arena)
set(CPACK_PACKAGE_VERSION ${CRITTER_VERSION})
set(CPACK_PACKAGE_VENDOR "Critter Arena developers")
set(CPACK_PACKAGE_CONTACT "Critter Arena developers <noreply@critterarena.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player versus arena game with four animals")
set(CPACK_PACKAGE_DESCRIPTION
  "Two players share one keyboard or two game pads, each picks an animal (Rooster, Monkey, Sheep \
or Tiger) and they fight on one of four arenas by running, jumping and throwing projectiles. \
With a computer opponent, matches in rounds, controls of your own and a level editor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A window needs an OpenGL driver; Mesa's is the one every Debian desktop has.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
# Only the game itself: the test, benchmark and generator targets install nothing.
set(CPACK_STRIP_FILES ON)
include(CPack)
