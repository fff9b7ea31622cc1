/*
 * Turns the data file into the program's state and back. Loading copies what was read into a fresh
 * state and marks it when bytes were left out. Saving looks at that mark first, because the
 * damaged file has to be kept under a second name before new bytes replace it. The state is const
 * while saving, so the mark stays set and each later save goes through the keeping step again.
 */
#include "mainwin/program_state.h"

#include "nutrition/data_file.h"
#include "resources/main_window_strings.h"

#include <ctime>

namespace mainwin {

std::filesystem::path DataFilePath(const std::filesystem::path& directory) {
    return directory / resources::DataFileName;
}

std::unique_ptr<ProgramState> LoadProgramState(const std::filesystem::path& directory,
                                               const nutrition::ReadFunction& read) {
    auto contents = nutrition::ReadDataFile(DataFilePath(directory), read);
    if (!contents) {
        return nullptr;
    }
    auto state = std::make_unique<ProgramState>();
    state->ProgramDirectory = directory;
    state->ProgramFiles = directory;
    state->Totals = contents->Totals;
    state->Menu = contents->Menu;
    state->Foods = std::move(contents->Foods);
    if (contents->BytesLeftOut > 0) {
        const std::filesystem::path file = DataFilePath(directory);
        // The second name is settled here, from the time of loading, so the message at start and
        // later saves all use the same one.
        state->Damaged = {contents->Identity, nutrition::DamagedKeepName(file, std::time(nullptr)),
                          contents->BytesLeftOut};
    }
    return state;
}

nutrition::SaveError SaveProgramState(const ProgramState& state) {
    const std::filesystem::path file = DataFilePath(state.ProgramDirectory);
    if (state.Damaged && !nutrition::KeepDamagedDataFile(file, *state.Damaged)) {
        return nutrition::SaveError::CannotCreate;
    }
    const auto bytes = nutrition::SerializeDataFile(state.Totals, state.Menu, state.Foods);
    const nutrition::SaveError error = nutrition::SaveFileSafely(file, bytes);
    if (error != nutrition::SaveError::None && state.Damaged) {
        nutrition::UndoKeepDamagedDataFile(file, *state.Damaged);
    }
    return error;
}

} // namespace mainwin
