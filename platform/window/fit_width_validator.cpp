#include "platform/window/fit_width_validator.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {
namespace {

// A line edit keeps this many pixels clear on either side of its text.
constexpr int TextMargin = 2;
// The text cursor after the last character takes a pixel.
constexpr int CursorWidth = 1;

} // namespace

FitWidthValidator::FitWidthValidator(QLineEdit& edit) : QValidator(&edit), edit_(edit) {}

QValidator::State FitWidthValidator::validate(QString& input, int& /*pos*/) const {
    const int width = QFontMetrics(edit_.font()).horizontalAdvance(input);
    return width <= AvailableWidth() ? Acceptable : Invalid;
}

int FitWidthValidator::AvailableWidth() const {
    QStyleOptionFrame option;
    option.initFrom(&edit_);
    option.lineWidth =
        edit_.hasFrame() ? edit_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit_)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit_.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit_);
    const QMargins margins = edit_.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * TextMargin - CursorWidth;
}

} // namespace platform
