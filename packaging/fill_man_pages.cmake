# fill_man_pages.cmake: run at install time, before the man pages are
# installed. Writes zolt.1 and gorvu.1 into the build folder's man/ with the
# folders of the configuration templates and of the sample under the prefix
# being installed to, so that `cmake --install --prefix ...` gets them
# right. CPack stages its packages under the build folder: the .deb's pages
# name the prefix configured for the packages instead (/usr), and the
# .tar.gz's the folders of the unpacked archive, beside its bin/.
#
# Set by the install step: ZG_SOURCE_DIR, ZG_BINARY_DIR, ZG_CONFIGURED_PREFIX,
# ZG_DOC_DIR and ZG_SAMPLE_INSTALL_DIR (relative to the prefix, or absolute),
# and ZG_MAN_GZIP, the gzip that compresses the pages, or empty for plain
# pages.

include(${ZG_SOURCE_DIR}/packaging/man_pages.cmake)

# A relative prefix is taken from the folder the install runs in.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(form INSTALLED)
string(FIND "${prefix}/" "${ZG_BINARY_DIR}/_CPack_Packages/" staged)
if(staged EQUAL 0)
  if(prefix MATCHES "/_CPack_Packages/[^/]+/TGZ/")
    set(form TARBALL)
  endif()
  set(prefix "${ZG_CONFIGURED_PREFIX}")
endif()

if(form STREQUAL "TARBALL")
  set(doc_dir "${ZG_DOC_DIR}")
  set(sample_dir "${ZG_SAMPLE_INSTALL_DIR}")
else()
  cmake_path(ABSOLUTE_PATH ZG_DOC_DIR BASE_DIRECTORY "${prefix}" NORMALIZE
             OUTPUT_VARIABLE doc_dir)
  cmake_path(ABSOLUTE_PATH ZG_SAMPLE_INSTALL_DIR BASE_DIRECTORY "${prefix}"
             NORMALIZE OUTPUT_VARIABLE sample_dir)
endif()
zg_write_man_pages(FORM ${form} SOURCE_DIR "${ZG_SOURCE_DIR}"
                   OUT_DIR "${ZG_BINARY_DIR}/man"
                   TEMPLATE_DIR "${doc_dir}" DOC_DIR "${doc_dir}"
                   SAMPLE_DIR "${sample_dir}" GZIP "${ZG_MAN_GZIP}")
