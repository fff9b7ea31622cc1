#pragma once

namespace resources {

/// Which value of a totals display a label shows: the main window's running
/// totals and the meal window's meal use the same four (None for a label
/// with fixed text).
enum class ValueField { None, Calories, Fat, Cholesterol, PercentFat };

} // namespace resources
