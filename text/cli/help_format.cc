// The usage line and the help text, laid out as Python 3.11's argparse lays them out: the width
// is the terminal's (COLUMNS first) less two, a usage line too long for it is broken between its
// parts, and the help column is two past the longest invocation, at most 24. Tested by
// argparse_test.cc.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "text/cli/arg_text.h"
#include "text/cli/argparse.h"
#include "text/platform/console.h"
#include "text/unicode/pystr.h"

namespace text::cli {
namespace {

constexpr std::string_view kUsagePrefix = "usage: ";
constexpr std::string_view kHelpText = "show this help message and exit";
constexpr int kIndent = 2;  // of the entries of a section
constexpr int kMaxHelpPosition = 24;

// int(s) for the plain forms a COLUMNS variable holds: blanks around, a sign, digits with
// single underscores between them. Anything else counts as unset.
std::optional<long long> parse_columns(const char* s) {
  if (!s) return std::nullopt;
  std::string_view v(s);
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!v.empty() && blank(v.front())) v.remove_prefix(1);
  while (!v.empty() && blank(v.back())) v.remove_suffix(1);
  bool negative = false;
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
    negative = v[0] == '-';
    v.remove_prefix(1);
  }
  if (v.empty() || v.front() == '_' || v.back() == '_') return std::nullopt;
  long long value = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '_') {
      if (v[i + 1] == '_') return std::nullopt;
      continue;
    }
    if (v[i] < '0' || v[i] > '9') return std::nullopt;
    if (value < 1'000'000'000) value = value * 10 + (v[i] - '0');
  }
  return negative ? -value : value;
}

// shutil.get_terminal_size().columns - 2.
int formatter_width() {
  long long columns = parse_columns(std::getenv("COLUMNS")).value_or(0);
  if (columns <= 0) {
    const int terminal = text::platform::terminal_columns().value_or(0);
    columns = terminal > 0 ? terminal : 80;
  }
  // Wider than any usage line can be, and narrow enough that the layout's arithmetic stays in
  // int: a larger COLUMNS lays the text out the same.
  constexpr long long kWidest = 1 << 24;
  return static_cast<int>(std::min(columns, kWidest)) - 2;
}

int length(std::string_view s) {
  return static_cast<int>(argument_length(s));
}

// Fills lines with `parts` joined by blanks, breaking before a part that would pass
// `text_width`; lines after the first start with `indent`. With `prefix`, the first line is
// counted as if it started with it and gets no indent.
std::vector<std::string> usage_lines(const std::vector<std::string>& parts,
                                     const std::string& indent, int text_width,
                                     std::optional<std::string_view> prefix = std::nullopt) {
  std::vector<std::string> lines;
  std::vector<std::string> line;
  int line_length = (prefix ? length(*prefix) : length(indent)) - 1;
  for (const auto& part : parts) {
    if (line_length + 1 + length(part) > text_width && !line.empty()) {
      lines.push_back(indent + join(line, " "));
      line.clear();
      line_length = length(indent) - 1;
    }
    line.push_back(part);
    line_length += length(part) + 1;
  }
  if (!line.empty()) lines.push_back(indent + join(line, " "));
  if (prefix && !lines.empty()) lines[0].erase(0, indent.size());
  return lines;
}

std::string usage_text(const std::string& prog, const std::vector<std::string>& optional_parts,
                       const std::vector<std::string>& positional_parts, int text_width) {
  std::vector<std::string> all = optional_parts;
  all.insert(all.end(), positional_parts.begin(), positional_parts.end());
  std::string usage = join(all, " ");
  if (!prog.empty()) usage = usage.empty() ? prog : prog + " " + usage;
  const int prefix_length = length(kUsagePrefix);
  if (prefix_length + length(usage) <= text_width) return usage;

  std::vector<std::string> lines;
  if (4 * (prefix_length + length(prog)) <= 3 * text_width) {
    // A short program name: the parts follow it, wrapped lines aligned under the first part.
    const std::string indent(prefix_length + length(prog) + 1, ' ');
    std::vector<std::string> first = {prog};
    first.insert(first.end(), optional_parts.begin(), optional_parts.end());
    lines = usage_lines(first, indent, text_width, kUsagePrefix);
    for (auto& l : usage_lines(positional_parts, indent, text_width)) lines.push_back(l);
  } else {
    // A long program name goes on a line of its own.
    const std::string indent(prefix_length, ' ');
    lines = usage_lines(all, indent, text_width);
    if (lines.size() > 1) {
      lines = usage_lines(optional_parts, indent, text_width);
      for (auto& l : usage_lines(positional_parts, indent, text_width)) lines.push_back(l);
    }
    lines.insert(lines.begin(), prog);
  }
  return join(lines, "\n");
}

// Greedy wrapping at blanks; the words of the help text are all shorter than the narrowest
// width argparse wraps it to (11).
std::vector<std::string> wrap_words(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    if (!line.empty() && length(line) + 1 + length(word) > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// The formatter's last step: at most one blank line in a row, no line breaks at either end,
// one at the very end.
std::string finish(std::string text) {
  std::string squeezed;
  int breaks = 0;
  for (char c : text) {
    breaks = c == '\n' ? breaks + 1 : 0;
    if (breaks <= 2) squeezed += c;
  }
  const std::size_t first = squeezed.find_first_not_of('\n');
  if (first == std::string::npos) return "\n";
  const std::size_t last = squeezed.find_last_not_of('\n');
  return squeezed.substr(first, last - first + 1) + '\n';
}

}  // namespace

std::string ArgumentParser::usage_line(int width) const {
  std::vector<std::string> optional_parts = {"[-h]"};
  for (const auto& o : options_)
    optional_parts.push_back("[" + o.long_name + " " + o.metavar + "]");
  std::vector<std::string> positional_parts;
  for (const auto& p : positionals_) positional_parts.push_back(p.name);
  return std::string(kUsagePrefix) + usage_text(prog_, optional_parts, positional_parts, width) +
         "\n\n";
}

std::string ArgumentParser::format_usage() const {
  return finish(usage_line(formatter_width()));
}

std::string ArgumentParser::format_help() const {
  const int width = formatter_width();
  const int max_help_position = std::min(kMaxHelpPosition, std::max(width - 20, 2 * kIndent));

  struct Entry {
    std::string invocation;
    bool has_help;
  };
  std::vector<Entry> positional_entries;
  for (const auto& p : positionals_) positional_entries.push_back({p.name, false});
  std::vector<Entry> option_entries = {{"-h, --help", true}};
  for (const auto& o : options_) option_entries.push_back({o.long_name + " " + o.metavar, false});

  int longest = 0;
  for (const auto* entries : {&positional_entries, &option_entries}) {
    for (const auto& e : *entries) longest = std::max(longest, length(e.invocation) + kIndent);
  }
  const int help_position = std::min(longest + 2, max_help_position);
  const int help_width = std::max(width - help_position, 11);
  const int invocation_width = help_position - kIndent - 2;
  const std::string indent(kIndent, ' ');

  const auto format_entry = [&](const Entry& e) {
    if (!e.has_help) return indent + e.invocation + "\n";
    std::string text = indent + e.invocation;
    int first_indent = 0;
    if (length(e.invocation) <= invocation_width) {
      text += std::string(invocation_width - length(e.invocation) + 2, ' ');
    } else {
      text += '\n';
      first_indent = help_position;
    }
    const std::vector<std::string> lines = wrap_words(kHelpText, help_width);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      text += std::string(i == 0 ? first_indent : help_position, ' ') + lines[i] + '\n';
    }
    return text;
  };
  const auto section = [&](std::string_view heading, const std::vector<Entry>& entries) {
    if (entries.empty()) return std::string();
    std::string text(1, '\n');
    text.append(heading).append(":\n");
    for (const auto& e : entries) text += format_entry(e);
    return text + "\n";
  };

  return finish(usage_line(width) + section("positional arguments", positional_entries) +
                section("options", option_entries));
}

}  // namespace text::cli
