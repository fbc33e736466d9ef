target_sources(text PRIVATE ${CMAKE_CURRENT_LIST_DIR}/number_words.cc)
