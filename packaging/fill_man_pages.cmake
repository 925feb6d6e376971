# fill_man_pages.cmake: run at install time, before the man pages are
# installed. Writes zolt.1 and gorvu.1 into the build folder with the
# folders of the configuration templates and of the sample under the prefix
# being installed to, so that `cmake --install --prefix ...` gets them
# right. CPack stages its archives under the build folder: their pages name
# the prefix configured for the packages instead (/usr).
#
# Set by the install step: ZG_SOURCE_DIR, ZG_BINARY_DIR, ZG_CONFIGURED_PREFIX,
# ZG_DOC_DIR and ZG_SAMPLE_INSTALL_DIR (relative to the prefix, or absolute).

# A relative prefix is taken from the folder the install runs in.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
string(FIND "${prefix}/" "${ZG_BINARY_DIR}/_CPack_Packages/" staged)
if(staged EQUAL 0)
  set(prefix "${ZG_CONFIGURED_PREFIX}")
endif()

# The full path of `dir` under the prefix, written for roff: a backslash as
# \e, a hyphen as \- (so that it is copied as a hyphen) and a double quote
# as \(dq.
function(zg_roff_path out dir)
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${prefix}" NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" dir "${dir}")
  string(REPLACE "\\" "\\e" dir "${dir}")
  string(REPLACE "-" "\\-" dir "${dir}")
  string(REPLACE "\"" "\\(dq" dir "${dir}")
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

zg_roff_path(ZG_MAN_DOC_DIR "${ZG_DOC_DIR}")
zg_roff_path(ZG_MAN_SAMPLE_DIR "${ZG_SAMPLE_INSTALL_DIR}")
foreach(page zolt.1 gorvu.1)
  configure_file(${ZG_SOURCE_DIR}/packaging/man/${page}.in
                 ${ZG_BINARY_DIR}/man/${page} @ONLY)
endforeach()
