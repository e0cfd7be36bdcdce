#pragma once

#include <iosfwd>
#include <string>

class Driver;

/// One line for each command, for `--help`.
std::string ScriptHelp();

/// Carries out a play script on a running game, line by line, writing what it prints to `out`. At the first line that
/// fails, or during which an error is logged, it throws std::runtime_error with `name` and the line's number.
void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& out);
