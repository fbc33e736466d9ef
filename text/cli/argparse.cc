// Parsing a command line the way Python 3.11's argparse does for our declarations. The steps
// come in argparse's order, because the corner cases depend on it: every argument is first
// classified ('O' option, 'A' argument, '-' for the first "--"), which is where an ambiguous
// prefix is reported; then options and runs of positionals are consumed from left to right,
// help acting as soon as it is met; then missing positionals are reported, and only after that
// the arguments nobody took. Tested by argparse_test.cc against Python's output.
#include "text/cli/argparse.h"

#include <algorithm>
#include <stdexcept>

#include "text/cli/arg_text.h"
#include "text/unicode/pystr.h"

namespace text::cli {
namespace {

constexpr int kHelpAction = -1;  // options are numbered 0, 1, ... in declaration order

struct UsageError {
  std::string message;
};
struct HelpRequested {};

// One way of reading an argument as an option.
struct OptionMatch {
  std::optional<int> action;  // empty: looks like an option, but no declared one
  std::string option_string;
  std::optional<std::string> explicit_arg;  // the "x" of "--text=x" or "-hx"
};

struct OptionString {
  std::string text;
  int action;
};

}  // namespace

class ArgumentParser::Run {
 public:
  Run(const ArgumentParser& parser, const std::vector<std::string>& args, Result& result)
      : parser_(parser), args_(args), result_(result) {
    option_strings_.push_back({"-h", kHelpAction});
    option_strings_.push_back({"--help", kHelpAction});
    for (std::size_t i = 0; i < parser.options_.size(); ++i) {
      option_strings_.push_back({parser.options_[i].long_name, static_cast<int>(i)});
    }
  }

  void parse() {
    classify_arguments();
    std::vector<std::string> extras;
    std::size_t start = 0;
    const std::size_t end_of_options =
        option_matches_.empty() ? 0 : std::prev(option_matches_.end())->first + 1;
    while (start < end_of_options) {
      const std::size_t next_option = option_matches_.lower_bound(start)->first;
      if (start != next_option) {
        const std::size_t after_positionals = consume_positionals(start);
        // After positionals, look for the next option again from where they ended.
        if (after_positionals > start) {
          start = after_positionals;
          continue;
        }
      }
      if (!option_matches_.contains(start)) {
        extras.insert(extras.end(), args_.begin() + start, args_.begin() + next_option);
        start = next_option;
      }
      start = consume_optional(start, extras);
    }
    const std::size_t stop = consume_positionals(start);
    extras.insert(extras.end(), args_.begin() + stop, args_.end());

    if (next_positional_ < parser_.positionals_.size()) {
      std::vector<std::string> missing;
      for (std::size_t i = next_positional_; i < parser_.positionals_.size(); ++i) {
        missing.push_back(parser_.positionals_[i].name);
      }
      throw UsageError{"the following arguments are required: " + join(missing, ", ")};
    }
    if (!extras.empty()) {
      throw UsageError{"unrecognized arguments: " + join(extras, " ")};
    }
  }

 private:
  // Fills pattern_ with one letter per argument and option_matches_ with the 'O' ones.
  void classify_arguments() {
    for (std::size_t i = 0; i < args_.size(); ++i) {
      if (args_[i] == "--") {
        pattern_ += '-';
        pattern_.append(args_.size() - i - 1, 'A');
        break;
      }
      std::optional<OptionMatch> match = parse_optional(args_[i]);
      if (match) {
        option_matches_.emplace(i, std::move(*match));
        pattern_ += 'O';
      } else {
        pattern_ += 'A';
      }
    }
  }

  const OptionString* find_option_string(std::string_view text) const {
    for (const auto& o : option_strings_) {
      if (o.text == text) return &o;
    }
    return nullptr;
  }

  // How argparse reads one argument: empty for a positional.
  std::optional<OptionMatch> parse_optional(const std::string& arg) const {
    if (arg.empty() || arg[0] != '-') return std::nullopt;
    if (const OptionString* o = find_option_string(arg)) {
      return OptionMatch{o->action, o->text, std::nullopt};
    }
    if (arg.size() == 1) return std::nullopt;
    if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
      if (const OptionString* o = find_option_string(std::string_view(arg).substr(0, eq))) {
        return OptionMatch{o->action, o->text, arg.substr(eq + 1)};
      }
    }
    std::vector<OptionMatch> candidates = prefix_matches(arg);
    if (candidates.size() > 1) {
      std::vector<std::string> names;
      for (const auto& c : candidates) names.push_back(c.option_string);
      throw UsageError{"ambiguous option: " + arg + " could match " + join(names, ", ")};
    }
    if (candidates.size() == 1) return std::move(candidates.front());
    // No option of ours starts with a digit, so negative numbers stay arguments.
    if (looks_like_negative_number(arg)) return std::nullopt;
    if (arg.find(' ') != std::string::npos) return std::nullopt;
    return OptionMatch{std::nullopt, arg, std::nullopt};
  }

  // Long options match by unique prefix ("--te=x"); a single dash joins a short option and its
  // argument ("-hx").
  std::vector<OptionMatch> prefix_matches(const std::string& arg) const {
    std::vector<OptionMatch> result;
    if (arg[1] == '-') {
      std::string_view prefix = arg;
      std::optional<std::string> explicit_arg;
      if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
        prefix = prefix.substr(0, eq);
        explicit_arg = arg.substr(eq + 1);
      }
      for (const auto& o : option_strings_) {
        if (o.text.starts_with(prefix)) result.push_back({o.action, o.text, explicit_arg});
      }
    } else {
      const std::string_view short_prefix = std::string_view(arg).substr(0, 2);
      for (const auto& o : option_strings_) {
        if (o.text == short_prefix) {
          result.push_back({o.action, o.text, arg.substr(2)});
        } else if (o.text.starts_with(arg)) {
          result.push_back({o.action, o.text, std::nullopt});
        }
      }
    }
    return result;
  }

  std::string action_name(int action) const {
    return action == kHelpAction ? "-h/--help" : parser_.options_[action].long_name;
  }

  // The number of arguments the action takes from pattern_ at `start`.
  std::size_t match_argument(int action, std::size_t start) const {
    if (action == kHelpAction) return 0;
    if (start < pattern_.size() && pattern_[start] == 'A') return 1;
    throw UsageError{"argument " + action_name(action) + ": expected one argument"};
  }

  std::size_t consume_optional(std::size_t start, std::vector<std::string>& extras) {
    OptionMatch match = option_matches_.at(start);
    if (!match.action) {
      extras.push_back(args_[start]);
      return start + 1;
    }
    struct Taken {
      int action;
      std::vector<std::string> args;
    };
    std::vector<Taken> taken;
    std::size_t stop = start + 1;
    int action = *match.action;
    std::optional<std::string> explicit_arg = match.explicit_arg;
    std::string option_string = match.option_string;
    while (true) {
      if (!explicit_arg) {
        const std::size_t count = match_argument(action, start + 1);
        stop = start + 1 + count;
        taken.push_back({action, {args_.begin() + start + 1, args_.begin() + stop}});
        break;
      }
      const std::size_t count = action == kHelpAction ? 0 : 1;
      if (count == 0 && option_string[1] != '-' && !explicit_arg->empty()) {
        // "-hx": help takes nothing, so "x" would have to be a further short option.
        taken.push_back({action, {}});
        option_string = std::string("-") + (*explicit_arg)[0];
        const OptionString* next = find_option_string(option_string);
        if (!next) {
          throw UsageError{"argument " + action_name(action) + ": ignored explicit argument " +
                           python_repr(*explicit_arg)};
        }
        action = next->action;
        explicit_arg =
            explicit_arg->size() > 1 ? std::optional(explicit_arg->substr(1)) : std::nullopt;
      } else if (count == 1) {
        taken.push_back({action, {*explicit_arg}});
        break;
      } else {
        throw UsageError{"argument " + action_name(action) + ": ignored explicit argument " +
                         python_repr(*explicit_arg)};
      }
    }
    for (auto& t : taken) {
      if (t.action == kHelpAction) throw HelpRequested{};
      store(parser_.options_[t.action].dest, std::move(t.args));
    }
    return stop;
  }

  // Runs of positionals: each takes one 'A' together with the '-' of a "--" next to it.
  std::size_t consume_positionals(std::size_t start) {
    while (next_positional_ < parser_.positionals_.size()) {
      std::size_t end = start;
      while (end < pattern_.size() && pattern_[end] == '-') ++end;
      if (end == pattern_.size() || pattern_[end] != 'A') break;
      ++end;
      while (end < pattern_.size() && pattern_[end] == '-') ++end;
      store(parser_.positionals_[next_positional_].name,
            {args_.begin() + start, args_.begin() + end});
      ++next_positional_;
      start = end;
    }
    return start;
  }

  // The first "--" among an action's arguments is dropped; one string left is the value, none
  // leaves an empty list.
  void store(const std::string& dest, std::vector<std::string> args) {
    if (auto dashes = std::find(args.begin(), args.end(), "--"); dashes != args.end()) {
      args.erase(dashes);
    }
    if (args.size() == 1) {
      result_.values[dest] = std::move(args.front());
      result_.empty_lists.erase(dest);
    } else {
      result_.values[dest] = "";
      result_.empty_lists.insert(dest);
    }
  }

  const ArgumentParser& parser_;
  const std::vector<std::string>& args_;
  Result& result_;
  std::vector<OptionString> option_strings_;
  std::string pattern_;
  std::map<std::size_t, OptionMatch> option_matches_;
  std::size_t next_positional_ = 0;
};

ArgumentParser::ArgumentParser(std::string prog) : prog_(std::move(prog)) {}

void ArgumentParser::add_positional(std::string name) {
  positionals_.push_back({std::move(name)});
}

void ArgumentParser::add_option(std::string long_name, std::string default_value) {
  Option option;
  option.dest = long_name.substr(long_name.find_first_not_of('-'));
  std::replace(option.dest.begin(), option.dest.end(), '-', '_');
  option.metavar = option.dest;
  std::transform(option.metavar.begin(), option.metavar.end(), option.metavar.begin(),
                 [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
  option.long_name = std::move(long_name);
  option.default_value = std::move(default_value);
  options_.push_back(std::move(option));
}

ArgumentParser::Result ArgumentParser::parse(const std::vector<std::string>& args,
                                             std::ostream& out, std::ostream& err) const {
  Result result;
  for (const auto& o : options_) result.values[o.dest] = o.default_value;
  try {
    Run(*this, args, result).parse();
  } catch (const HelpRequested&) {
    out << format_help();
    result.exit_status = 0;
  } catch (const UsageError& e) {
    err << format_usage() << prog_ << ": error: " << e.message << '\n';
    result.exit_status = 2;
  }
  return result;
}

const std::string& ArgumentParser::Result::operator[](std::string_view name) const {
  const auto it = values.find(name);
  if (it == values.end())
    throw std::out_of_range("no command-line value named " + std::string(name));
  return it->second;
}

}  // namespace text::cli
