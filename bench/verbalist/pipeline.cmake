# verbalist as it is used: process start to exit with the shipped model, and the tokenizer's
# growth with the length of a line. The program is started with posix_spawn.
if(NOT UNIX)
  return()
endif()
add_executable(verbalist_start_to_exit_bench ${CMAKE_CURRENT_LIST_DIR}/start_to_exit.cc)
target_link_libraries(verbalist_start_to_exit_bench PRIVATE verbalist_core)
target_compile_definitions(verbalist_start_to_exit_bench PRIVATE
  VERBALIST_PROGRAM="$<TARGET_FILE:verbalist>")
add_dependencies(verbalist_start_to_exit_bench verbalist)

# End-to-end accuracy on the held-out labeled sentences (the labeled files are given on its
# command line; they are not part of the repository).
add_executable(verbalist_accuracy_bench ${CMAKE_CURRENT_LIST_DIR}/accuracy_bench.cc)
target_link_libraries(verbalist_accuracy_bench PRIVATE verbalist_trainer)
target_compile_definitions(verbalist_accuracy_bench PRIVATE
  VERBALIST_PROGRAM="$<TARGET_FILE:verbalist>")
add_dependencies(verbalist_accuracy_bench verbalist)
