# int() and float() of Python text.
target_sources(text PRIVATE ${CMAKE_CURRENT_LIST_DIR}/parse.cc)
