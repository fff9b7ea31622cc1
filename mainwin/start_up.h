#pragma once

#include "mainwin/program_state.h"

#include <filesystem>
#include <memory>

namespace mainwin {

/// Reads the data file of the program in directory and makes directory the
/// current one (help is looked up there). When the file cannot be opened the
/// user is told "Food item table not found" and the result is empty: the
/// program then ends with exit code 1.
std::unique_ptr<ProgramState> StartUp(const std::filesystem::path& directory);

} // namespace mainwin
