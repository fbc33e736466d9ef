# verbalist as it is used: process start to exit with the shipped model, side by side with a
# floor program that only loads the model and predicts, and the growth with the length of the
# text. The programs are started with posix_spawn.
if(NOT UNIX)
  return()
endif()
add_executable(verbalist_model_floor ${CMAKE_CURRENT_LIST_DIR}/model_floor.cc)
target_link_libraries(verbalist_model_floor PRIVATE xgboost::xgboost)

add_executable(verbalist_start_to_exit_bench ${CMAKE_CURRENT_LIST_DIR}/start_to_exit.cc)
target_link_libraries(verbalist_start_to_exit_bench PRIVATE verbalist_core)
target_compile_definitions(verbalist_start_to_exit_bench PRIVATE
  VERBALIST_PROGRAM="$<TARGET_FILE:verbalist>"
  FLOOR_PROGRAM="$<TARGET_FILE:verbalist_model_floor>")
add_dependencies(verbalist_start_to_exit_bench verbalist verbalist_model_floor)

# A benchmark that runs the built verbalist on lines of text: its sources beside this file,
# the library it links and the program it runs.
function(add_reading_bench name library)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/)
  add_executable(${name} ${ARGN} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/reading_checks.cc
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/spoken_words.cc)
  target_link_libraries(${name} PRIVATE ${library})
  target_compile_definitions(${name} PRIVATE VERBALIST_PROGRAM="$<TARGET_FILE:verbalist>")
  add_dependencies(${name} verbalist)
endfunction()

# End-to-end accuracy on the held-out labeled sentences (the labeled files are given on its
# command line; they are not part of the repository).
add_reading_bench(verbalist_accuracy_bench verbalist_trainer accuracy_bench.cc book_errors.cc)

# How the whole program reads the documentation installed on the machine: the samples that
# doc_sample writes are given on its command line.
add_reading_bench(verbalist_doc_bench verbalist_core doc_bench.cc doc_faults.cc)
