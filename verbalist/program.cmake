# The driver, the per-token dispatch, the command line and the verbalist program.
target_sources(verbalist_core PRIVATE
  dispatch.cc
  letter_fixes.cc
  normalize_english.cc
  program.cc
)
add_executable(verbalist main.cc)
target_link_libraries(verbalist PRIVATE verbalist_core)
