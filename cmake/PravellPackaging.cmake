# A Debian package of both programs: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME pravell)
set(CPACK_PACKAGE_VENDOR "Larkspur Puzzle Works")
set(CPACK_PACKAGE_CONTACT "Larkspur Puzzle Works <puzzles@larkspur.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Colour star puzzles: the four-line and the six-line star")
# The extended description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Two puzzles of letters on a star. Every letter carries a hidden value, and
every line of the star is drawn in the colour that a guide along the top of
the board gives its sum: grey when the sum hits the target, other colours
on either side. Drag a letter from one circle to another to swap the two,
hold the mouse button on a line to see its place on the guide, and turn
every line grey.

pravell4 is the four-line star with eight circles, pravell6 the harder
six-line star with twelve. Both print their instructions and a picture of
the solved board.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from the shared-library scan; what is loaded at run time
# is named here: Qt's window-system plugins, and the sound library, which the
# programs load only when they first play a sound.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libpulse0")
set(CPACK_STRIP_FILES ON)
# The face the letters ask for; faces with Chinese and Japanese letters for
# the programs' texts in those languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
