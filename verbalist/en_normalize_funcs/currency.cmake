# The currency tables, shared by the money verbaliser and the tokenizer.
target_sources(verbalist_core PRIVATE currency_dicts.cc)
