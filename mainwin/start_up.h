#pragma once

#include "mainwin/data_location.h"
#include "mainwin/program_state.h"

#include <filesystem>
#include <memory>

namespace mainwin {

/// Reads the data file of the program in directory and makes directory the
/// current one (help is looked up there). First removes the temporary files
/// that interrupted saves left beside the data file. When the file cannot be
/// opened or read the user is told "Food item table not found" and the
/// result is empty: the program then ends with exit code 1, the file as it
/// was. read, when given, does the reads (see nutrition::ReadDataFile).
std::unique_ptr<ProgramState> StartUp(const std::filesystem::path& directory,
                                      const nutrition::ReadFunction& read = {});

/// Starts on the data file at location: on a packaged install's first start
/// first makes the user's copy of the shipped files (see MakeUserCopy; call
/// it while this copy holds the data file), then reads the data file as
/// above, with help read from location's program files. A copy that fails
/// tells the user "Cannot open Calorie.dbt for output" and ends the program
/// with exit code 2; the result is then empty.
std::unique_ptr<ProgramState> StartUp(const DataLocation& location,
                                      const nutrition::ReadFunction& read = {});

} // namespace mainwin
