# The Debian package (`make package`): CPack's DEB generator over every install rule of the build.
# The project's maintainers, as they commit; whoever publishes the package sets their own.
set(IDCALC_PACKAGE_MAINTAINER
    "Seed 5720ae9f maintainers <maintainers@users.noreply.c-seed-5720ae9f.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME idcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${IDCALC_PACKAGE_MAINTAINER}")
# Each package's description starts with a synopsis of its own. CPack puts its summary before every
# package's description unless the summary is its default one, which it is then given.
set(idcalc_summary "moist air calculator by the I-d diagram")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idcalc built using CMake")
# Debian's long description: lines of at most 80 columns, paragraphs apart (CPack adds the " ."
# lines and the leading blanks).
set(CPACK_PACKAGE_DESCRIPTION [=[
idcalc computes the state of moist air by the I-d diagram (enthalpy against
moisture content). From a known pair of parameters - moisture content and
enthalpy, temperature and enthalpy, temperature and relative humidity,
temperature and moisture content, or dry- and wet-bulb temperature - and the
barometric pressure it gives the air temperature, moisture content, enthalpy,
relative humidity, wet-bulb temperature and dew point. The arithmetic is
fixed-point with four decimals, so every digit shown is defined exactly.

The desktop program has a Russian interface and prints its results. The
command-line tool idcalc-cli runs the same calculator for scripts and batch
work, with plain or JSON output.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${IDCALC_PACKAGE_MAINTAINER}")
# The libraries come from dpkg-shlibdeps on the binaries. Qt's Russian translation is loaded at run
# time, so nothing links it: it is named here. The windows are laid out for Liberation Sans and
# fall back to the wider DejaVu Sans without it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(IDCALC_BUILD_GUI)
  set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "qt6-translations-l10n")
  set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_RECOMMENDS "fonts-liberation2")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian's machine-readable copyright file, made from LICENSE so that the two never differ: its
# copyright line, and the licence's paragraphs indented by one blank, " ." between them (Debian
# calls the MIT licence "Expat").
file(READ ${PROJECT_SOURCE_DIR}/LICENSE idcalc_license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" idcalc_license_copyright "${idcalc_license}")
set(idcalc_license_copyright "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]+\n\n" "" idcalc_license_text "${idcalc_license}")
string(STRIP "${idcalc_license_text}" idcalc_license_text)
string(REPLACE "\n\n" "\n.\n" idcalc_license_text "${idcalc_license_text}")
string(REPLACE "\n" "\n " idcalc_license_text "${idcalc_license_text}")
file(WRITE ${PROJECT_BINARY_DIR}/debian-copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: idcalc

Files: *
Copyright: ${idcalc_license_copyright}
License: Expat
 ${idcalc_license_text}
")
install(FILES ${PROJECT_BINARY_DIR}/debian-copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/idcalc
        RENAME copyright)

# Beside idcalc (every install rule without a component of its own), the library and the module:
# libidcalcN (libidcalc.so.N, N its SONAME's number, with the shlibs that programs linking it
# depend by), libidcalc-dev (idcalc.h, pkg-config, CMake) and python3-idcalc (the module for
# Debian's python3).
set(idcalc_lib_package libidcalc${IDCALC_LIBRARY_SOVERSION})
string(TOUPPER ${idcalc_lib_package} idcalc_lib_PACKAGE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# Each package has the copyright file in its own documentation folder.
foreach(component IN ITEMS ${idcalc_lib_package} libidcalc-dev python3-idcalc)
  install(FILES ${PROJECT_BINARY_DIR}/debian-copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${component} RENAME copyright
          COMPONENT ${component})
endforeach()
# Each package's changelog, as a native Debian package has it: the release's entry in Debian's
# format (the mended faults are in CHANGELOG.md), compressed with gzip -9n (no time stamp).
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian-changelog.in ${PROJECT_BINARY_DIR}/changelog
               @ONLY)
execute_process(COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/changelog
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/idcalc)
foreach(component IN ITEMS ${idcalc_lib_package} libidcalc-dev python3-idcalc)
  install(FILES ${PROJECT_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${component} COMPONENT ${component})
endforeach()
set(CPACK_COMPONENTS_ALL Unspecified ${idcalc_lib_package} libidcalc-dev)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME idcalc)
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${idcalc_summary}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_${idcalc_lib_PACKAGE}_PACKAGE_NAME ${idcalc_lib_package})
set(CPACK_DEBIAN_${idcalc_lib_PACKAGE}_PACKAGE_SECTION libs)
# Its shlibs, written here: CPack would write them for every shared object, the module included.
file(WRITE ${PROJECT_BINARY_DIR}/${idcalc_lib_package}/shlibs
     "libidcalc ${IDCALC_LIBRARY_SOVERSION} ${idcalc_lib_package} (>= ${PROJECT_VERSION})\n")
# Its triggers: the dynamic linker's cache learns of the library when it is installed and forgets it
# when it is removed, as for every Debian library package. The trigger is the one call: the
# postinst and postrm that CPack adds to call ldconfig besides are taken out of the package once
# it is built.
file(WRITE ${PROJECT_BINARY_DIR}/${idcalc_lib_package}/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_${idcalc_lib_PACKAGE}_PACKAGE_CONTROL_EXTRA
    ${PROJECT_BINARY_DIR}/${idcalc_lib_package}/shlibs
    ${PROJECT_BINARY_DIR}/${idcalc_lib_package}/triggers)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebDropLdconfigScripts.cmake)
set(CPACK_DEBIAN_${idcalc_lib_PACKAGE}_DESCRIPTION [=[
moist air calculator by the I-d diagram - shared library
The shared library libidcalc: the calculator of idcalc with a C API, for
single cases and arrays of cases, each with exactly the results of the
calculator, by the physical model (the ASHRAE Handbook's formulas) or the
I-d diagram's tables, with the units said, never guessed, safe to call from
many threads at once.]=])
set(CPACK_DEBIAN_LIBIDCALC-DEV_PACKAGE_NAME libidcalc-dev)
set(CPACK_DEBIAN_LIBIDCALC-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBIDCALC-DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_LIBIDCALC-DEV_DEPENDS ${idcalc_lib_package})
set(CPACK_DEBIAN_LIBIDCALC-DEV_DESCRIPTION [=[
moist air calculator by the I-d diagram - development files
The development files of libidcalc: the header idcalc.h of its C API, the
pkg-config file (pkg-config idcalc) and the CMake package
(find_package(idcalc), target idcalc::idcalc).]=])
if(TARGET idcalc_python)
  list(APPEND CPACK_COMPONENTS_ALL python3-idcalc)
  set(CPACK_DEBIAN_PYTHON3-IDCALC_PACKAGE_NAME python3-idcalc)
  set(CPACK_DEBIAN_PYTHON3-IDCALC_PACKAGE_SECTION python)
  set(CPACK_COMPONENT_PYTHON3-IDCALC_DEPENDS ${idcalc_lib_package})
  # dpkg-shlibdeps finds the module's libidcalc.so.N in the build; the Depends on it is libidcalcN.
  get_target_property(idcalc_lib_dir libidcalc BINARY_DIR)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${idcalc_lib_dir})
  # The extension is built for this Python version alone.
  string(REPLACE "." ";" idcalc_python_version "${IDCALC_PYTHON_VERSION}")
  list(GET idcalc_python_version 0 idcalc_python_major)
  list(GET idcalc_python_version 1 idcalc_python_minor)
  math(EXPR idcalc_python_next "${idcalc_python_minor} + 1")
  set(CPACK_DEBIAN_PYTHON3-IDCALC_PACKAGE_DEPENDS "python3 (>= ${IDCALC_PYTHON_VERSION}), \
python3 (<< ${idcalc_python_major}.${idcalc_python_next}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON3-IDCALC_PACKAGE_RECOMMENDS python3-pandas)
  set(CPACK_DEBIAN_PYTHON3-IDCALC_PACKAGE_SUGGESTS "python3-dask, python3-distributed")
  set(CPACK_DEBIAN_PYTHON3-IDCALC_DESCRIPTION [=[
moist air calculator by the I-d diagram - Python module
The Python module idcalc: whole NumPy arrays of cases calculated at once,
exactly as the calculator does, into columns that pandas takes as a table;
idcalc.dask does the same over a Dask dataframe on a cluster.]=])
endif()

include(CPack)
