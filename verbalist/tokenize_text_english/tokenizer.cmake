# The tokenizer, its token tests and the English word list (read from a folder or a zip
# archive). libzip is found through pkg-config: Debian's CMake package of it also demands its
# command-line tools.
if(NOT TARGET PkgConfig::LIBZIP)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
endif()
target_sources(verbalist_core PRIVATE
  english_words.cc
  token_tests.cc
  tokenize.cc
)
target_link_libraries(verbalist_core PRIVATE PkgConfig::LIBZIP)
