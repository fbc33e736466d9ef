# int() and float() of Python text, checked against Python itself.
add_executable(text_parse_test ${CMAKE_CURRENT_LIST_DIR}/parse_test.cc)
target_link_libraries(text_parse_test PRIVATE text text_python_oracle GTest::gtest_main)
target_compile_definitions(text_parse_test PRIVATE
  ORACLE_SCRIPT_DIR="${CMAKE_CURRENT_LIST_DIR}")
gtest_discover_tests(text_parse_test)
