#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

/// Builds the reference file of every food at out from the source's tables
/// in sourceFolder (groups.tsv, nutrients.tsv, foods.tsv, weights.tsv,
/// values.tsv, each with its header line) and, for each line of the shipped
/// food table (read as ParseFoodTable reads it), its food's number and
/// serving weight. The file is written beside out and renamed into place
/// only when whole.
///
/// Returns the errors as "file:line: why" or "file: why"; none when out was
/// made. A shipped line that the data file's build refuses is refused here
/// too.
std::vector<std::string> BuildReferenceFile(const std::filesystem::path& sourceFolder,
                                            const std::filesystem::path& shippedTable,
                                            const std::filesystem::path& out);

} // namespace tools
