// Build-time generator of language_table.inc from the iso-codes JSON files:
//   make_language_table ISO_639_3_JSON ISO_639_2_JSON OUTPUT
// Writes the rows, the code keys and the name keys that language_table.h describes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "brisvane_relay/languages/language_key.h"

namespace {

using brisvane_relay::languages::language_key;
using nlohmann::json;

struct Row {
  std::string alpha3, alpha2, name;
  std::vector<std::string> codes;
  std::vector<std::string> names;  // every English name the data gives
};

json read_json(const char* path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string("cannot open ") + path);
  return json::parse(in);
}

std::string field(const json& entry, const char* name) {
  const auto it = entry.find(name);
  return it == entry.end() ? std::string() : it->get<std::string>();
}

// "Spanish; Castilian" names two.
void add_names(std::vector<std::string>& names, const std::string& list) {
  std::size_t start = 0;
  while (start < list.size()) {
    auto end = list.find("; ", start);
    if (end == std::string::npos) end = list.size();
    names.push_back(list.substr(start, end - start));
    start = end + 2;
  }
}

std::vector<Row> read_rows(const char* iso_639_3, const char* iso_639_2) {
  std::vector<Row> rows;
  std::map<std::string, std::size_t> by_alpha3;
  const json data_639_3 = read_json(iso_639_3);
  for (const auto& entry : data_639_3.at("639-3")) {
    Row row{field(entry, "alpha_3"), field(entry, "alpha_2"), field(entry, "name"), {}, {}};
    for (const char* code : {"alpha_2", "alpha_3", "bibliographic"}) {
      if (auto c = field(entry, code); !c.empty()) row.codes.push_back(c);
    }
    for (const char* name : {"name", "inverted_name", "common_name"}) {
      if (auto n = field(entry, name); !n.empty()) add_names(row.names, n);
    }
    by_alpha3[row.alpha3] = rows.size();
    rows.push_back(std::move(row));
  }
  // ISO 639-2 adds the collective codes and its own spellings of the names.
  const json data_639_2 = read_json(iso_639_2);
  for (const auto& entry : data_639_2.at("639-2")) {
    const std::string alpha3 = field(entry, "alpha_3");
    auto it = by_alpha3.find(alpha3);
    if (it == by_alpha3.end()) {
      Row row{alpha3, field(entry, "alpha_2"), field(entry, "name"), {}, {}};
      for (const char* code : {"alpha_2", "alpha_3"}) {
        if (auto c = field(entry, code); !c.empty()) row.codes.push_back(c);
      }
      it = by_alpha3.emplace(alpha3, rows.size()).first;
      rows.push_back(std::move(row));
    }
    Row& row = rows[it->second];
    if (auto b = field(entry, "bibliographic"); !b.empty()) row.codes.push_back(b);
    for (const char* name : {"name", "common_name"}) {
      if (auto n = field(entry, name); !n.empty()) add_names(row.names, n);
    }
  }
  return rows;
}

// Fills `keys` in priority passes: a key already taken keeps its first language.
using KeyMap = std::map<std::string, std::size_t>;

void add_key(KeyMap& keys, const std::string& raw, std::size_t row) {
  const std::string key = language_key(raw);
  if (!key.empty()) keys.emplace(key, row);
}

KeyMap code_keys(const std::vector<Row>& rows) {
  KeyMap keys;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const auto& code : rows[i].codes) add_key(keys, code, i);
  }
  return keys;
}

KeyMap name_keys(const std::vector<Row>& rows) {
  KeyMap keys;
  const auto pass = [&](bool with_alpha2, bool head_only) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].alpha2.empty() == with_alpha2) continue;
      for (const auto& name : rows[i].names) {
        const auto comma = name.find(", ");
        if (!head_only) {
          add_key(keys, name, i);
        } else if (comma != std::string::npos) {
          add_key(keys, name.substr(0, comma), i);
        }
      }
    }
  };
  pass(true, false);
  pass(false, false);
  pass(true, true);
  pass(false, true);
  return keys;
}

// A C++ string literal; bytes outside printable ASCII as octal escapes, which never run on.
std::string literal(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

void write_keys(std::ostream& out, const char* name, const KeyMap& keys) {
  out << "constexpr LanguageKey " << name << "[] = {\n";
  for (const auto& [key, row] : keys) out << "    {" << literal(key) << ", " << row << "},\n";
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_language_table ISO_639_3_JSON ISO_639_2_JSON OUTPUT\n";
    return 2;
  }
  try {
    const auto rows = read_rows(argv[1], argv[2]);
    if (rows.size() > 65535) throw std::runtime_error("too many languages for a 16-bit index");
    std::ofstream out(argv[3]);
    out << "// Generated by make_language_table from the iso-codes data; do not edit.\n";
    out << "constexpr LanguageRow kLanguageRows[] = {\n";
    for (const auto& row : rows) {
      out << "    {" << literal(row.alpha3) << ", " << literal(row.alpha2) << ", "
          << literal(row.name) << "},\n";
    }
    out << "};\n";
    write_keys(out, "kCodeKeys", code_keys(rows));
    write_keys(out, "kNameKeys", name_keys(rows));
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "make_language_table: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
