# The Debian package, made by `cmake --build build/release --target package`
# (CPack), and the files it carries beyond the program: a man page, the
# copyright and changelog files and the AppStream metadata. They are installed
# by `cmake --install` as well.

set(ZENDOLO_APPSTREAM_ID "hu.zendolo.zendolo" CACHE STRING "AppStream component id")
set(ZENDOLO_HOMEPAGE "https://zendolo.example.org" CACHE STRING "Home page, also where the screenshots are published")
set(ZENDOLO_MAINTAINER_EMAIL "maintainers@users.noreply.c-seed-5048743b.example" CACHE STRING "Maintainer address")
set(ZENDOLO_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX id of the program's licence")
set(ZENDOLO_LICENSE_TEXT " No licence has been granted yet: all rights reserved by the Zendolo maintainers."
    CACHE STRING "The licence paragraph of the copyright file, each line starting with a space")
# Fixed with the version, so the package's bytes do not depend on the day it is built.
set(ZENDOLO_RELEASE_DATE "2026-12-22")
set(ZENDOLO_CHANGELOG_DATE "Tue, 22 Dec 2026 12:00:00 +0000")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
set(ZENDOLO_METAINFO ${generated}/${ZENDOLO_APPSTREAM_ID}.metainfo.xml)
configure_file(${packaging}/zendolo.metainfo.xml.in ${ZENDOLO_METAINFO} @ONLY)
configure_file(${packaging}/copyright.in ${generated}/copyright @ONLY)
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
configure_file(${packaging}/zendolo.1.in ${generated}/zendolo.1 @ONLY)

# Debian keeps man pages and changelogs gzipped, without a time stamp.
foreach(name zendolo.1 changelog)
  add_custom_command(OUTPUT ${generated}/${name}.gz
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${generated}/${name} ${generated}/${name}.gz
    DEPENDS ${generated}/${name}
    COMMENT "Compressing ${name}"
    VERBATIM)
endforeach()
add_custom_target(zendolo_packaging_files ALL DEPENDS ${generated}/zendolo.1.gz ${generated}/changelog.gz)

install(FILES ${generated}/zendolo.1.gz DESTINATION share/man/man1)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION share/doc/zendolo)
install(FILES ${ZENDOLO_METAINFO} DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zendolo)
set(CPACK_PACKAGE_VENDOR "The Zendolo maintainers")
set(CPACK_PACKAGE_CONTACT "The Zendolo maintainers <${ZENDOLO_MAINTAINER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animates graph and string-matching algorithms step by step")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugins and the Hungarian texts of Qt's dialogs are loaded at
# run time, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZENDOLO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack indents each line of the long description by one space.
set(CPACK_PACKAGE_DESCRIPTION "Zendolo teaches classic algorithms by animating them one step at a time.
A graph drawn with the mouse or opened from a .grf file runs breadth-first
and depth-first search, Dijkstra, Bellman-Ford, Floyd, Prim, Kruskal,
topological order and strong components; a second window animates five
string matchers on a grid of letters.
.
Every run can be stepped back, shows its pseudocode beside it and can ask
the student what comes next. Edits of the graph can be undone, and its
pictures are saved as PNG, SVG, PDF or BMP. The user interface and the help
pages are in Hungarian.")
include(CPack)
