// Every dialog the program has, built from its template, shows each of its
// texts whole: dialog units measured in the dialog's font, the controls in
// that same font.
#include "platform/window/dialog_builder.h"
#include "platform/window/window_builder.h"
#include "platform/window/window_font.h"
#include "resources/dialog_templates.h"
#include "resources/install_window_layout.h"
#include "resources/main_window_layout.h"
#include "resources/meal_window_layout.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

const QString Letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

/// The application's own font, and DejaVu Sans and Serif across the pixel
/// sizes a desktop may choose, so that both ways of rounding the average
/// letter width are met.
std::vector<QFont> Fonts() {
    std::vector<QFont> fonts{QApplication::font()};
    for (const char* family : {"DejaVu Sans", "DejaVu Serif"}) {
        for (int pixels = 9; pixels <= 24; ++pixels) {
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(pixels);
            fonts.push_back(font);
        }
    }
    return fonts;
}

TEST(DialogBaseUnits, AreTheRoundedAverageLetterWidthAndTheFontHeight) {
    for (QFont font : Fonts()) {
        // Without kerning the letters' own widths add up to the text's.
        font.setKerning(false);
        SCOPED_TRACE(font.toString().toStdString());
        const QFontMetricsF metrics(font);
        qreal sum = 0;
        for (const QChar letter : Letters) {
            sum += metrics.horizontalAdvance(letter);
        }
        const platform::DialogBaseUnits base = platform::BaseUnitsOf(font);
        EXPECT_EQ(base.Width, std::lround(sum / 52));
        EXPECT_EQ(base.Height, QFontMetrics(font).height());
    }
}

/// Where a control draws its text, in its own coordinates.
QRect TextArea(const QWidget& control) {
    QStyle* style = control.style();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        QRect area = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        // A framed label keeps half an x clear unless told otherwise.
        int indent = label->indent();
        if (indent < 0) {
            indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance('x') / 2 : 0;
        }
        return area.adjusted(indent, 0, 0, 0);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins());
        // A line edit keeps two pixels clear at each side and one above and
        // below its text.
        return contents.adjusted(2, 1, -2, -1);
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                     combo);
    }
    if (const auto* list = qobject_cast<const QAbstractScrollArea*>(&control)) {
        // Its rows come when the dialog is set up: a row of the font must fit
        // inside its frame (a list box's, a scroll group's).
        return list->viewport()->geometry();
    }
    ADD_FAILURE() << "a control of unknown kind: " << control.metaObject()->className();
    return {};
}

QString TextOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return button->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        return edit->text();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        // The mnemonic's ampersand is not drawn.
        return QString(box->text()).remove(QLatin1Char('&'));
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        // Its rows come when the dialog is set up; the one shown is the test.
        return combo->currentText();
    }
    return {};
}

/// The size the text takes in the control's font: labels wrap at word
/// boundaries (a word wider than the area stays whole and sticks out);
/// buttons and fields hold one line. A line is as high as the font in whole
/// pixels, the height that eight dialog units are made of.
QSizeF TextSize(const QWidget& control, const QRect& area) {
    const QString text = TextOf(control);
    const QFontMetrics metrics(control.font());
    if (!qobject_cast<const QLabel*>(&control)) {
        return {QFontMetricsF(control.font()).horizontalAdvance(text),
                static_cast<qreal>(metrics.height())};
    }
    QTextLayout layout(text, control.font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal width = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        width = std::max(width, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    return {width, static_cast<qreal>((lines - 1) * metrics.lineSpacing() + metrics.height())};
}

TEST(DialogTemplates, EveryTextFitsItsControlInTheDialogFont) {
    ASSERT_FALSE(resources::DialogTemplates().empty());
    std::set<std::string> names;
    for (const resources::DialogTemplate* dialogTemplate : resources::DialogTemplates()) {
        EXPECT_TRUE(names.insert(dialogTemplate->Name).second)
            << "two templates named " << dialogTemplate->Name;
        for (const QFont& font : Fonts()) {
            SCOPED_TRACE(std::string(dialogTemplate->Name) + " in " +
                         font.toString().toStdString());
            QDialog dialog;
            dialog.setFont(font);
            platform::BuildDialog(*dialogTemplate, dialog);
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

            const auto controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            ASSERT_EQ(controls.size(), static_cast<qsizetype>(dialogTemplate->Controls.size()));
            for (const QWidget* control : controls) {
                SCOPED_TRACE(TextOf(*control).toStdString());
                EXPECT_EQ(control->font().toString(), font.toString());
                const QRect area = TextArea(*control);
                const QSizeF text = TextSize(*control, area);
                EXPECT_LE(text.width(), area.width());
                EXPECT_LE(text.height(), area.height());
            }
        }
    }
}

/// Gives the kinds of control a font of their own while it lives.
class ClassFonts {
public:
    ClassFonts(const QFont& font, std::vector<const char*> kinds) : kinds_(std::move(kinds)) {
        for (const char* kind : kinds_) {
            saved_.push_back(QApplication::font(kind));
            QApplication::setFont(font, kind);
        }
    }
    ~ClassFonts() {
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            QApplication::setFont(saved_[i], kinds_[i]);
        }
    }
    ClassFonts(const ClassFonts&) = delete;
    ClassFonts& operator=(const ClassFonts&) = delete;

private:
    std::vector<const char*> kinds_;
    std::vector<QFont> saved_;
};

// A desktop may give buttons, fields or labels a font of their own; the
// dialog's controls still take the dialog's font, the one its units were
// measured in.
TEST(DialogTemplates, ControlsTakeTheDialogFontOverAClassFont) {
    QFont large(QStringLiteral("DejaVu Serif"));
    large.setPixelSize(40);
    const ClassFonts classFonts(large, {"QPushButton", "QLineEdit", "QLabel"});
    // The dialog keeps the application's font, as in the program.
    QDialog dialog;
    platform::BuildDialog(*resources::DialogTemplates().front(), dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    ASSERT_NE(dialog.font(), large);
    const auto controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(controls.empty());
    for (const QWidget* control : controls) {
        EXPECT_EQ(control->font().toString(), dialog.font().toString())
            << control->metaObject()->className();
    }
}

// The windows built from window layouts have pixel places and sizes, so they
// keep one pinned font whatever font the desktop sets, for the application
// or for a kind of control; each text fits its control in it.
TEST(WindowLayouts, EveryTextFitsItsControlInThePinnedWindowFont) {
    struct Layout {
        const char* Name;
        std::span<const resources::WindowControl> Rows;
    };
    const Layout layouts[] = {
        {"main window", resources::MainWindowControls()},
        {"meal window", resources::MealWindowControls()},
        {"installer window", resources::InstallWindowControls()},
    };
    const QFont pinned = platform::WindowFont();
    const QFont saved = QApplication::font();
    for (const QFont& desktopFont : Fonts()) {
        QApplication::setFont(desktopFont);
        QFont large(QStringLiteral("DejaVu Serif"));
        large.setPixelSize(24);
        const ClassFonts classFonts(large, {"QPushButton", "QLineEdit", "QLabel"});
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(std::string(layout.Name) + " under " +
                         desktopFont.toString().toStdString());
            QWidget window;
            window.resize(600, 350);
            const std::vector<QWidget*> made = platform::BuildWindowControls(
                layout.Rows, window, [](int) {},
                [](const resources::WindowControl&, QWidget& parent) {
                    return new QWidget(&parent);
                });
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            ASSERT_EQ(made.size(), layout.Rows.size());
            for (std::size_t i = 0; i < made.size(); ++i) {
                const QWidget& control = *made[i];
                const resources::WindowControl& row = layout.Rows[i];
                SCOPED_TRACE(row.Text);
                EXPECT_EQ(control.font().toString(), pinned.toString());
                if (row.Kind == resources::WindowControlKind::Custom ||
                    row.Kind == resources::WindowControlKind::ListBox) {
                    continue;
                }
                const QRect area = TextArea(control);
                const QSizeF text = TextSize(control, area);
                EXPECT_LE(text.width(), area.width());
                EXPECT_LE(text.height(), area.height());
            }
        }
    }
    QApplication::setFont(saved);
}

} // namespace
