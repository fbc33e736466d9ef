// A command-line parser that behaves as Python 3.11's argparse does for the declarations the
// three programs make: required single-value positionals, options with one value and a
// default, and -h/--help. Same help and usage texts, same error texts, same exit statuses.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace text::cli {

class ArgumentParser {
 public:
  explicit ArgumentParser(std::string prog);

  // A required positional argument of one value; its help text is empty.
  void add_positional(std::string name);
  // An optional "--name VALUE" (metavar is the upper-cased name) with a default value.
  void add_option(std::string long_name, std::string default_value);

  struct Result {
    // Set when the program must end now: 0 after the help text, 2 after a usage error.
    std::optional<int> exit_status;
    std::map<std::string, std::string, std::less<>> values;  // by dest name ("text", "to_lang")
    // Names whose value Python's parser leaves as an empty list, not a string: it happens when
    // the value given is a "--" that the parser then drops ("--text=--", or "a b -- --" for
    // three positionals). values[] holds "" for them; what that means is the program's choice.
    std::set<std::string, std::less<>> empty_lists;
    const std::string& operator[](std::string_view name) const;
  };

  // `args` excludes the program name. Help goes to `out`, usage errors to `err`.
  Result parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;

  std::string format_usage() const;  // "usage: prog [-h] text\n"
  std::string format_help() const;
  const std::string& prog() const { return prog_; }

 private:
  struct Positional {
    std::string name;
  };
  struct Option {
    std::string long_name;  // "--text"
    std::string dest;       // "text"
    std::string metavar;    // "TEXT"
    std::string default_value;
  };
  class Run;  // one parse of one command line (argparse.cc)
  // "usage: prog [-h] text\n\n", wrapped to `width` columns.
  std::string usage_line(int width) const;

  std::string prog_;
  std::vector<Positional> positionals_;
  std::vector<Option> options_;
};

// The program name argparse shows: the base name of argv[0] as called.
std::string program_name(std::string_view argv0);

}  // namespace text::cli
