# The month tables, read by the tokenizer and the date and plain verbalisers.
target_sources(verbalist_core PRIVATE month_tables.cc)
