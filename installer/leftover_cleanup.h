#pragma once

#include <string>

namespace installer {

/// Removes what an earlier install that was killed halfway left in
/// directory (see RemoveCopyLeftovers), unless a running grws holds the data
/// file there: it writes its own temporary files under the same names while
/// it saves. The data file's lock is held while the files go, so no grws
/// starts meanwhile. Gives how many were removed.
int ClearLeftoversOfKilledInstalls(const std::string& directory);

} // namespace installer
