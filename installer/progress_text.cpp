#include "installer/progress_text.h"

#include "nutrition/text_forms.h"
#include "resources/installer_strings.h"

namespace installer {

using nutrition::Real48;

std::string ProgressText(Real48 done, Real48 total) {
    constexpr int Width = 2;
    constexpr int Decimals = 0;
    constexpr int Capacity = 15;
    Real48 percent;
    if (total.IsZero()) {
        // A division by zero would saturate to a meaningless 39-digit number.
        percent = Real48::FromInt(done.IsZero() ? 0 : 100);
    } else {
        percent = nutrition::Multiply(nutrition::Divide(done, total), Real48::FromInt(100));
    }
    return nutrition::RealToText(percent, Width, Decimals, Capacity) + resources::ProgressSuffix;
}

} // namespace installer
