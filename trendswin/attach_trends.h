#pragma once

namespace mainwin {
class MainWindowFace;
}

namespace trendswin {

class TrendsWindow;

/// Routes "&Trends" (205) of the Diary menu: it shows the Trends window
/// (made the first time, then raised), read again from the diary with the
/// daily goals as they are kept now, ending today, weeks beginning on the
/// locale's first day. The diary is read through the user's database of the
/// window's keeper of food values (attached when not yet), opened then and
/// not before.
void AttachTrends(mainwin::MainWindowFace& window);

/// The Trends window of window, or null before the first Trends.
TrendsWindow* TrendsOf(mainwin::MainWindowFace& window);

} // namespace trendswin
