# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package, made by `cpack -G DEB` in a build of the program:
# lexibravo_VERSION_ARCH.deb, its Depends found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexibravo)
set(CPACK_PACKAGE_VENDOR "The Lexibravo developers")
set(CPACK_PACKAGE_CONTACT "Lexibravo Packaging Team <packaging@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multiple-choice vocabulary quiz on an old PC's text screen")
# Lines as the control file shows them; a blank line parts the paragraphs.
set(CPACK_PACKAGE_DESCRIPTION [[
Lexibravo, Volume I, is a vocabulary quiz for the 80 x 25 text screen of a
PC with a colour or monochrome monitor and the PC speaker: a hundred
questions with four answers each, ten misses allowed and a bonus miss for
every ten right answers.

Started from a terminal, it plays in that terminal. Started from the
desktop, it opens a window that shows the screen as a VGA card drew it: the
card's font, blinking text and cursor, the border colour and the monitor's
4:3 shape, or a white, green or amber monochrome monitor.

With --speak, in the terminal or the window, it reads each screen aloud
through speech-dispatcher, so it can be played by ear.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The client library comes with Depends; the server that speaks for --speak
# is only recommended: the game plays without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS speech-dispatcher)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_notes.cmake)
set(CPACK_LEXIBRAVO_STRIP ${CMAKE_STRIP})
set(CPACK_LEXIBRAVO_PROGRAM ${LEXIBRAVO_PROGRAM_DIR}/lexibravo)
include(CPack)
