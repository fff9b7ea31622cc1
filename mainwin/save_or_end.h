#pragma once

#include "mainwin/program_state.h"

namespace mainwin {

/// Writes the data file. When that fails the user is told "Cannot open
/// Calorie.dbt for output" and the program ends with exit code 2; the old
/// file is left as it was. Returns whether the file was written; a caller
/// that gets false must stop what it was doing.
bool SaveOrEnd(const ProgramState& state);

/// Tells the user "Cannot open Calorie.dbt for output" and ends the program
/// with exit code 2 (a test's handler may return instead).
void EndForUnwritableDataFile();

} // namespace mainwin
