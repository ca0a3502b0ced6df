/*
 * Turns the words of one `prefs` call into a single operation on the store and an exit code. The
 * words pass the help test and then Parse, which settles the usage errors that can be told without
 * a store, so help and those errors leave the disk alone. After that the folder is prepared, the
 * store is opened and one handler runs. Handlers write results to `out` and complaints to `err`,
 * and their return value is the exit code.
 */
#include "kit/prefs/prefs_command.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "kit/platform/data_folder.h"
#include "kit/prefs/player_prefs.h"
#include "kit/prefs/prefs_store.h"
#include "kit/util/float_text.h"

namespace kit {
namespace {

constexpr const char* kUsage = "usage: prefs get|set|list|delete KEY [VALUE] [--type int|float|string] --data-dir DIR";

constexpr const char* kHelp =
    "Reads and writes the key-value store of a data folder without starting the game.\n"
    "\n"
    "  prefs get KEY [--type int|float|string] --data-dir DIR\n"
    "      prints the value (with --type, a key of another type counts as absent)\n"
    "  prefs set KEY VALUE [--type int|float|string] --data-dir DIR\n"
    "      stores the value (--type is needed for a new key; an existing key keeps its type)\n"
    "  prefs list --data-dir DIR\n"
    "      prints KEY TAB TYPE TAB VALUE per line, sorted by key\n"
    "  prefs delete KEY --data-dir DIR\n"
    "      removes the key\n"
    "\n"
    "Exit status: 0 done, 1 key absent, 2 bad usage, 3 the store could not be opened or saved.\n";

// --help or -h wherever they stand, or "help" as the action.
bool AsksForHelp(const std::vector<std::string>& args) {
  // Only the first word counts here, so `prefs get help` still reads a key named help.
  if (!args.empty() && args[0] == "help") return true;
  for (const auto& word : args) {
    if (word == "--help" || word == "-h") return true;
  }
  return false;
}

// A checked command line. Parse returns one only with a known action, the number of words that
// action takes and a non-empty data_dir, so the handlers index `words` without testing its size.
struct Invocation {
  std::string action;
  std::vector<std::string> words;  // KEY and VALUE
  // Empty when --type was not given: Get then accepts a key of any type, and Set falls back to the
  // type of the stored key.
  std::optional<PrefsType> type;
  std::string data_dir;
};

std::optional<PrefsType> ParseType(const std::string& text) {
  if (text == "int") return PrefsType::Int;
  if (text == "float") return PrefsType::Float;
  if (text == "string") return PrefsType::String;
  return std::nullopt;
}

// Takes the value of --name VALUE or --name=VALUE; returns false on misuse.
bool TakeOption(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value,
                bool& matched) {
  const std::string& word = args[i];
  matched = false;
  if (word == name) {
    matched = true;
    if (i + 1 >= args.size()) return false;
    // Moves i onto the value; the loop in Parse then steps past it.
    value = args[++i];
    return true;
  }
  if (word.starts_with(name + "=")) {
    matched = true;
    // An empty value, as in --data-dir=, is passed on as it is and left for Parse to reject.
    value = word.substr(name.size() + 1);
    return true;
  }
  // Another word is not misuse: true with `matched` false lets Parse try the next option.
  return true;
}

// Options may stand before, between or after the plain words, and a repeated option keeps its last
// value. `problem` is filled on each path that returns nullopt.
std::optional<Invocation> Parse(const std::vector<std::string>& args, std::string& problem) {
  Invocation inv;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    bool matched = false;
    if (!TakeOption(args, i, "--type", value, matched)) return problem = "--type needs a value", std::nullopt;
    if (matched) {
      inv.type = ParseType(value);
      if (!inv.type) return problem = "unknown type '" + value + "'", std::nullopt;
      continue;
    }
    if (!TakeOption(args, i, "--data-dir", value, matched)) return problem = "--data-dir needs a value", std::nullopt;
    if (matched) {
      inv.data_dir = value;
      continue;
    }
    // Only a double dash marks an option, so `set k -5 --type int` passes -5 on as the value.
    if (args[i].starts_with("--")) return problem = "unknown option " + args[i], std::nullopt;
    if (inv.action.empty()) {
      inv.action = args[i];
    } else {
      inv.words.push_back(args[i]);
    }
  }
  // An unknown action also gets 1 here, but it is rejected before the count is compared.
  std::size_t wanted = inv.action == "list" ? 0 : inv.action == "set" ? 2 : 1;
  if (inv.action != "get" && inv.action != "set" && inv.action != "list" && inv.action != "delete") {
    problem = inv.action.empty() ? "missing action" : "unknown action '" + inv.action + "'";
    return std::nullopt;
  }
  if (inv.words.size() != wanted) return problem = "wrong number of arguments for " + inv.action, std::nullopt;
  if (inv.data_dir.empty()) return problem = "--data-dir is required", std::nullopt;
  return inv;
}

// Keeps a list entry on one line with its tabs as column separators. The backslash is doubled so
// that a real tab and the two characters \t in a value stay distinct.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

bool SetTyped(PrefsStore& store, const std::string& key, const std::string& text, PrefsType type) {
  const char* end = text.data() + text.size();
  if (type == PrefsType::Int) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr != end refuses trailing text: "12x" parses as 12 and stops at the x. A number outside
    // int's range comes back as an error in ec.
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    store.SetInt(key, value);
  } else if (type == PrefsType::Float) {
    float value = 0;
    // SetFloat returns nothing, so a value it would drop has to be refused here for Set to report
    // it.
    if (!kit::ParseFloat(text, value) || !std::isfinite(value)) return false;
    store.SetFloat(key, value);
  } else {
    store.SetString(key, text);
  }
  return true;
}

int Get(PrefsStore& store, const Invocation& inv, std::ostream& out, std::ostream& err) {
  const std::string& key = inv.words[0];
  auto type = store.TypeOf(key);
  if (!type || (inv.type && *inv.type != *type)) {
    err << "prefs: no " << (inv.type ? std::string(PrefsTypeName(*inv.type)) + " " : "") << "key '" << key << "'\n";
    return 1;
  }
  // Keys() already renders each type as text. The value goes out as it is, without the escapes of
  // list.
  for (const auto& entry : store.Keys()) {
    if (entry.key == key) out << entry.value << "\n";
  }
  return 0;
}

int Set(PrefsStore& store, const Invocation& inv, std::ostream& err) {
  const std::string& key = inv.words[0];
  // A given --type wins over the stored one: `set k 5 --type string` turns an int k into the
  // string "5".
  auto type = inv.type ? inv.type : store.TypeOf(key);
  if (!type) {
    err << "prefs: --type is required for the new key '" << key << "'\n" << kUsage << "\n";
    return 2;
  }
  if (!SetTyped(store, key, inv.words[1], *type)) {
    err << "prefs: '" << inv.words[1] << "' is not a valid " << PrefsTypeName(*type) << "\n";
    return 2;
  }
  return store.Save() ? 0 : (err << "prefs: save failed\n", 3);
}

int Delete(PrefsStore& store, const Invocation& inv, std::ostream& err) {
  const std::string& key = inv.words[0];
  // Tested first because DeleteKey does nothing and reports nothing for an absent key.
  if (!store.HasKey(key)) {
    err << "prefs: no key '" << key << "'\n";
    return 1;
  }
  store.DeleteKey(key);
  return store.Save() ? 0 : (err << "prefs: save failed\n", 3);
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (AsksForHelp(args)) {
    out << kUsage << "\n\n" << kHelp;
    return 0;
  }
  std::string problem;
  auto inv = Parse(args, problem);
  if (!inv) {
    err << "prefs: " << problem << "\n" << kUsage << "\n";
    return 2;
  }
  // Reading a folder that has no store yet must not create one.
  std::filesystem::path file = std::filesystem::path(inv->data_dir) / PlayerPrefs::kFileName;
  std::error_code ec;
  // With no file, list prints nothing and succeeds, while get and delete report the key as absent.
  // The error_code form does not throw; a failed check counts as no file.
  if (inv->action != "set" && !std::filesystem::exists(file, ec)) {
    if (inv->action == "list") return 0;
    err << "prefs: no key '" << inv->words[0] << "'\n";
    return 1;
  }
  std::string error;
  if (!DataFolder::Prepare(inv->data_dir, &error)) {
    err << "prefs: cannot use the data folder " << inv->data_dir << ": " << error << "\n";
    return 3;
  }
  // Opened directly and not through PlayerPrefs::Open, so a store that cannot be opened ends in
  // code 3 instead of being replaced by a fresh one.
  auto store = PrefsStore::Open(file, &error);
  if (!store) {
    err << "prefs: cannot open the store: " << error << "\n";
    return 3;
  }
  if (inv->action == "get") return Get(*store, *inv, out, err);
  if (inv->action == "set") return Set(*store, *inv, err);
  if (inv->action == "delete") return Delete(*store, *inv, err);
  // Parse admits four actions, so what is left here is list.
  for (const auto& entry : store->Keys()) {
    out << Escaped(entry.key) << "\t" << PrefsTypeName(entry.type) << "\t" << Escaped(entry.value) << "\n";
  }
  return 0;
}

}  // namespace kit
