# Further sources of the text rewrites.
target_sources(verbalist_core PRIVATE
  char_rewrites.cc
  replace_in_turn.cc
  symbol_rewrites.cc
)
