# The Debian package (`make package`): CPack's DEB generator over every install rule of the build.
# The project's maintainers, as they commit; whoever publishes the package sets their own.
set(IDCALC_PACKAGE_MAINTAINER
    "Seed 5720ae9f maintainers <maintainers@users.noreply.c-seed-5720ae9f.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME idcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${IDCALC_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "moist air calculator by the I-d diagram")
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
# libidcalc1 (libidcalc.so.1, with the shlibs that programs linking it depend by), libidcalc-dev
# (idcalc.h, pkg-config, CMake) and python3-idcalc (the module for Debian's python3).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# Each package has the copyright file in its own documentation folder.
foreach(component IN ITEMS libidcalc1 libidcalc-dev python3-idcalc)
  install(FILES ${PROJECT_BINARY_DIR}/debian-copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${component} RENAME copyright
          COMPONENT ${component})
endforeach()
set(CPACK_COMPONENTS_ALL Unspecified libidcalc1 libidcalc-dev)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME idcalc)
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_LIBIDCALC1_PACKAGE_NAME libidcalc1)
set(CPACK_DEBIAN_LIBIDCALC1_PACKAGE_SECTION libs)
# Its shlibs, written here: CPack would write them for every shared object, the module included.
file(WRITE ${PROJECT_BINARY_DIR}/libidcalc1/shlibs
     "libidcalc ${PROJECT_VERSION_MAJOR} libidcalc1 (>= ${PROJECT_VERSION})\n")
# Its triggers: the dynamic linker's cache learns of the library when it is installed and forgets it
# when it is removed, as for every Debian library package.
file(WRITE ${PROJECT_BINARY_DIR}/libidcalc1/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_LIBIDCALC1_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/libidcalc1/shlibs
                                                  ${PROJECT_BINARY_DIR}/libidcalc1/triggers)
set(CPACK_DEBIAN_LIBIDCALC1_DESCRIPTION [=[
The shared library libidcalc: the calculator of idcalc with a C API, for
single cases and arrays of cases, each with exactly the results and the
messages of the calculator, safe to call from many threads at once.]=])
set(CPACK_DEBIAN_LIBIDCALC-DEV_PACKAGE_NAME libidcalc-dev)
set(CPACK_DEBIAN_LIBIDCALC-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBIDCALC-DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_LIBIDCALC-DEV_DEPENDS libidcalc1)
set(CPACK_DEBIAN_LIBIDCALC-DEV_DESCRIPTION [=[
The development files of libidcalc: the header idcalc.h of its C API, the
pkg-config file (pkg-config idcalc) and the CMake package (find_package(idcalc),
target idcalc::idcalc).]=])
if(TARGET idcalc_python)
  list(APPEND CPACK_COMPONENTS_ALL python3-idcalc)
  set(CPACK_DEBIAN_PYTHON3-IDCALC_PACKAGE_NAME python3-idcalc)
  set(CPACK_DEBIAN_PYTHON3-IDCALC_PACKAGE_SECTION python)
  set(CPACK_COMPONENT_PYTHON3-IDCALC_DEPENDS libidcalc1)
  # dpkg-shlibdeps finds the module's libidcalc.so.1 in the build; the Depends on it is libidcalc1.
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
The Python module idcalc: whole NumPy arrays of cases calculated at once,
exactly as the calculator does, into columns that pandas takes as a table;
idcalc.dask does the same over a Dask dataframe on a cluster.]=])
endif()

include(CPack)
