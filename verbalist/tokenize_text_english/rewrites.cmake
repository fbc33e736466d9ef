# Further sources of the text rewrites.
target_sources(verbalist_core PRIVATE
  char_rewrites.cc
  symbol_rewrites.cc
)
