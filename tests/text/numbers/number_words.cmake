add_executable(number_words_test ${CMAKE_CURRENT_LIST_DIR}/number_words_test.cc)
target_link_libraries(number_words_test PRIVATE text GTest::gtest_main)
target_compile_definitions(number_words_test PRIVATE
  ETT_PYTHON="${ETT_PYTHON}"
  NUMBER_WORDS_ORACLE="${CMAKE_CURRENT_LIST_DIR}/number_words_oracle.py")
gtest_discover_tests(number_words_test)
