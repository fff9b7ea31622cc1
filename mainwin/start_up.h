#pragma once

#include "mainwin/data_location.h"
#include "mainwin/program_state.h"

#include <filesystem>
#include <memory>

namespace mainwin {

/// False, once the user is told which variables to set, for a location with
/// NoDataHome: the program then ends with exit code 1 before it takes the
/// lock or makes any folder. True for every other location.
bool CanStartAt(const DataLocation& location);

/// Reads the data file of the program in directory and makes directory the
/// current one (help is looked up there). First removes the temporary files
/// that interrupted saves left beside the data file and the recipes file.
/// When the file cannot be opened or read the user is told "Food item table
/// not found" and the result is empty: the program then ends with exit code
/// 1, the file as it was. A file read with bytes left out (see
/// nutrition::DataFileContents) is told in one box, naming it and the name
/// it is kept under before the first save writes over it. read, when given,
/// does the reads (see nutrition::ReadDataFile).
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
