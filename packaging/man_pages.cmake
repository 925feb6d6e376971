# man_pages.cmake: zolt.1 and gorvu.1 written from packaging/man/*.1.in for
# the place that they describe. Functions only: the build calls them for
# its own pages (man-local/, to read before installing) and the install step
# for the installed ones.

# `text` written for roff: a backslash as \e, a hyphen as \- (so that it is
# copied as a hyphen) and a double quote as \(dq.
function(zg_roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE "\"" "\\(dq" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# zg_write_man_pages(FORM <form> SOURCE_DIR <dir> OUT_DIR <dir>
#                    TEMPLATE_DIR <dir> DOC_DIR <dir> SAMPLE_DIR <dir>
#                    [PROGRAM_DIR <dir>] [GZIP <gzip>])
# Writes zolt.1 and gorvu.1 into OUT_DIR, naming the folders of the
# configuration templates (TEMPLATE_DIR), of the README and the licence
# (DOC_DIR) and of the sample (SAMPLE_DIR). FORM says where they are:
#   INSTALLED  absolute folders under an installed prefix; the programs are
#              on the PATH;
#   BUILD      the source and build trees; the programs in PROGRAM_DIR;
#   TARBALL    folders relative to the unpacked Linux archive, share/
#              beside bin/.
# With GZIP, the pages are compressed as Debian asks (gzip -9n: no name or
# time, so that the bytes depend on the text alone) into zolt.1.gz and
# gorvu.1.gz in place of the plain pages.
function(zg_write_man_pages)
  cmake_parse_arguments(PARSE_ARGV 0 arg ""
    "FORM;SOURCE_DIR;OUT_DIR;TEMPLATE_DIR;DOC_DIR;SAMPLE_DIR;PROGRAM_DIR;GZIP" "")
  foreach(dir TEMPLATE_DIR DOC_DIR SAMPLE_DIR PROGRAM_DIR)
    string(REGEX REPLACE "(.)/$" "\\1" path "${arg_${dir}}")
    zg_roff_text(ZG_MAN_${dir} "${path}")
  endforeach()
  if(arg_FORM STREQUAL "INSTALLED")
    set(ZG_MAN_FILES_LEAD "Installed with the programs:")
    set(ZG_MAN_EXAMPLE_LEAD
        "Copy the sample folder somewhere writable and try the programs there:")
    set(ZG_MAN_ZOLT "zolt")
    set(ZG_MAN_GORVU "gorvu")
  elseif(arg_FORM STREQUAL "BUILD")
    set(ZG_MAN_FILES_LEAD
        "In the source and build trees (the pages that the install step writes name the installed folders):")
    set(ZG_MAN_EXAMPLE_LEAD
        "Copy the build's sample folder somewhere writable and try the build's programs there:")
    set(ZG_MAN_ZOLT "\"${ZG_MAN_PROGRAM_DIR}/zolt\"")
    set(ZG_MAN_GORVU "\"${ZG_MAN_PROGRAM_DIR}/gorvu\"")
  elseif(arg_FORM STREQUAL "TARBALL")
    set(ZG_MAN_FILES_LEAD
        "In the folder that the archive was unpacked into, with share/ beside bin/:")
    set(ZG_MAN_EXAMPLE_LEAD
        "In the folder that the archive was unpacked into, copy the share/zolt\\-gorvu/sample folder beside bin/ somewhere writable and try the programs there:")
    # After the cd, $OLDPWD is the unpacked folder.
    set(ZG_MAN_ZOLT "\"$OLDPWD/bin/zolt\"")
    set(ZG_MAN_GORVU "\"$OLDPWD/bin/gorvu\"")
  else()
    message(FATAL_ERROR "zg_write_man_pages: unknown FORM '${arg_FORM}'")
  endif()
  foreach(page zolt.1 gorvu.1)
    configure_file(${arg_SOURCE_DIR}/packaging/man/${page}.in
                   ${arg_OUT_DIR}/${page} @ONLY)
    if(arg_GZIP)
      execute_process(COMMAND ${arg_GZIP} -9nc ${arg_OUT_DIR}/${page}
                      OUTPUT_FILE ${arg_OUT_DIR}/${page}.gz
                      COMMAND_ERROR_IS_FATAL ANY)
      file(REMOVE ${arg_OUT_DIR}/${page})
    endif()
  endforeach()
endfunction()
