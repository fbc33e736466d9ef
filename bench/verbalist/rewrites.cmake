# The tokenizer's rewrite chain.
add_executable(rewrites_bench ${CMAKE_CURRENT_LIST_DIR}/rewrites_bench.cc)
target_link_libraries(rewrites_bench PRIVATE verbalist_tokenizer benchmark::benchmark)
