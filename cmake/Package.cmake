# The Debian package: `make package` (cpack -G DEB). Installs the three
# programs, the menu entry with its icon, the report fonts and the manual
# page of vesk-cli. Only these targets install, so packaging builds nothing
# else (the install step does not depend on `all`).
include(GNUInstallDirs)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(VESK_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
install(TARGETS vesk vesk-cli vesk-termsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VESK_PACKAGING}/vesk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VESK_PACKAGING}/vesk.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The programs carry the report fonts inside; the same files go to
# share/vesk/fonts for the site's other programs (a report saved as HTML or
# a spreadsheet reads alike there). The folder also marks an installed
# program: its home is then the user's folder (see ProgramFolder).
set(vesk_fonts ${PROJECT_SOURCE_DIR}/src/reports/engine/fonts)
install(FILES ${vesk_fonts}/DejaVuSans.ttf ${vesk_fonts}/DejaVuSans-Bold.ttf ${vesk_fonts}/DejaVuSans-Oblique.ttf
              ${vesk_fonts}/DejaVuSans-BoldOblique.ttf ${vesk_fonts}/DejaVuSansMono.ttf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vesk/fonts)
# The fonts' licence asks for its notice beside every copy.
install(FILES ${vesk_fonts}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vesk RENAME fonts-copyright)

# Manual pages go in compressed, as Debian keeps them.
set(vesk_man ${PROJECT_BINARY_DIR}/vesk-cli.1.gz)
add_custom_command(OUTPUT ${vesk_man}
                   COMMAND gzip -9nc ${VESK_PACKAGING}/vesk-cli.1 > ${vesk_man}
                   DEPENDS ${VESK_PACKAGING}/vesk-cli.1 VERBATIM)
add_custom_target(vesk_manpage ALL DEPENDS ${vesk_man})
install(FILES ${vesk_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VESK")
set(CPACK_PACKAGE_CONTACT "VESK <vesk@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personnel time and attendance (Turkish)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "personnel time and attendance (Turkish)\n VESK collects punches from card, fingerprint and face terminals, computes\n the monthly timesheet of every person and prints the attendance and payroll\n reports. The package holds the desktop program vesk, the command line\n vesk-cli and the terminal simulator vesk-termsim.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Libraries found by dpkg-shlibdeps; the SQLite driver and the platform
# plug-ins are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqt6sql6-psql")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package builds, and its vesk-cli runs from a scratch install root.
find_program(VESK_DPKG_DEB dpkg-deb)
if(VESK_DPKG_DEB)
    add_test(NAME package
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/install-root.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(package PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
endif()
