#pragma once
// The `prefs` command line: reads and writes the key-value store of a data
// folder without starting the game.
//
//   prefs get KEY [--type int|float|string] --data-dir DIR
//   prefs set KEY VALUE [--type int|float|string] --data-dir DIR
//   prefs list --data-dir DIR
//   prefs delete KEY --data-dir DIR
//   prefs --help (or -h anywhere, or the action "help") prints the usage
//
// get prints the value; with --type, a key of another type counts as absent.
// set needs --type unless the key exists, in which case it keeps its type;
// the value must parse as that type. list prints key TAB type TAB value per
// line, sorted by key, with tab, newline, carriage return and backslash in
// values written as \t \n \r \\. set and delete save at once.
//
// Exit codes: 0 done, 1 key absent, 2 bad usage, 3 the store could not be
// opened or saved.
#include <ostream>
#include <string>
#include <vector>

namespace kit {

// `args` are the words after "prefs".
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kit
