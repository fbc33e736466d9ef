# runtime_library_name(VAR LIBRARY): the name under which the loader finds the shared library
# LIBRARY (a path found at configure time) while the program runs, for libraries that are
# opened only when needed: its SONAME where it has one ("libzip.so.4"), the DLL beside an
# import library on Windows, else its file name.
function(runtime_library_name var library)
  get_filename_component(name "${library}" NAME)
  if(WIN32)
    get_filename_component(stem "${library}" NAME_WE)
    set(name "${stem}.dll")
  else()
    find_program(OBJDUMP_PROGRAM NAMES objdump ${CMAKE_OBJDUMP})
    if(OBJDUMP_PROGRAM)
      execute_process(COMMAND ${OBJDUMP_PROGRAM} -p "${library}"
        OUTPUT_VARIABLE headers ERROR_QUIET RESULT_VARIABLE failed)
      if(NOT failed AND headers MATCHES "SONAME[ \t]+([^ \t\r\n]+)")
        set(name "${CMAKE_MATCH_1}")
      endif()
    endif()
  endif()
  set(${var} "${name}" PARENT_SCOPE)
endfunction()
