// Windows made from their layout rows: every kind of control, its place, id
// and text, and what its buttons report.
#include "platform/window/window_builder.h"

#include "platform/window/control_id.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using resources::WindowControl;
using enum resources::WindowControlKind;

// The tests find widgets in the built vector by a row's place here, so a row added in the middle
// shifts their indexes. Two labels share 307 at places 4 and 5, two rows have id 0, and \xE9 is a
// single byte that must come out as one character.
constexpr WindowControl Rows[] = {
    {0, Custom, "Pane", 5, 45, 450, 220},
    {301, PushButton, "Add", 25, 270, 100, 25},
    {302, PushButton, "Caf\xE9", 150, 270, 100, 25},
    {313, ListBox, "", 5, 5, 250, 100},
    {307, Label, "Total Fat", 490, 100, 75, 13},
    {307, Label, "Total Cholesterol", 464, 150, 120, 13},
    {0, Label, "No id", 1, 2, 3, 4},
};

// Each test gets a fresh client, which becomes the parent of the built widgets. Calling Build
// twice in one test would put a second set of children in the same client and upset the counts.
class WindowBuilderTest : public ::testing::Test {
protected:
    // Passes two callbacks: one appends the id of a pressed button to pressed, the other is asked
    // to make the widget for a Custom row.
    std::vector<QWidget*> Build() {
        return platform::BuildWindowControls(
            Rows, client, [this](int id) { pressed.push_back(id); },
            [this](const WindowControl& row, QWidget& parent) {
                // The frame gets neither place nor id here. The test of every row expects both on
                // it all the same, so setting them is the builder's work.
                custom = new QFrame(&parent);
                customText = row.Text;
                return static_cast<QWidget*>(custom);
            });
    }

    QWidget client;
    std::vector<int> pressed;
    QFrame* custom = nullptr;
    std::string customText;
};

TEST_F(WindowBuilderTest, MakesEveryRowInOrderAtItsPlaceWithItsId) {
    const std::vector<QWidget*> made = Build();
    ASSERT_EQ(made.size(), std::size(Rows));
    EXPECT_EQ(made[0], custom);
    EXPECT_EQ(customText, "Pane");
    EXPECT_NE(qobject_cast<QPushButton*>(made[1]), nullptr);
    EXPECT_NE(qobject_cast<QPushButton*>(made[2]), nullptr);
    EXPECT_NE(qobject_cast<QListWidget*>(made[3]), nullptr);
    for (const std::size_t label : {4u, 5u, 6u}) {
        EXPECT_NE(qobject_cast<QLabel*>(made[label]), nullptr) << label;
    }
    // Row i must have become widget i. The rows with id 0 are checked too: ControlId has to answer
    // 0 for them.
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(Rows[i].Text);
        EXPECT_EQ(made[i]->parentWidget(), &client);
        EXPECT_EQ(made[i]->geometry(), QRect(Rows[i].X, Rows[i].Y, Rows[i].Width, Rows[i].Height));
        EXPECT_EQ(platform::ControlId(made[i]), Rows[i].Id);
    }
    // One child for each row and no more: a helper object or layout left directly under the client
    // would make this fail.
    EXPECT_EQ(client.children().size(), static_cast<qsizetype>(std::size(Rows)));
    // Single-byte text: the e with an acute accent stays one character.
    EXPECT_EQ(qobject_cast<QPushButton*>(made[2])->text(), QString::fromUtf8("Caf\u00E9"));
    EXPECT_EQ(qobject_cast<QLabel*>(made[4])->text(), "Total Fat");
}

TEST_F(WindowBuilderTest, LabelsSharingAnIdAreFoundTogetherInRowOrder) {
    const std::vector<QWidget*> made = Build();
    // Both 307 labels come back, Total Fat before Total Cholesterol as in the rows, and the single
    // lookup answers the first of them. An id that no row has gives an empty list.
    EXPECT_EQ(platform::FindControls(&client, 307), (std::vector<QObject*>{made[4], made[5]}));
    EXPECT_EQ(platform::FindControl(&client, 307), made[4]);
    EXPECT_EQ(platform::FindControlAs<QListWidget>(&client, 313), made[3]);
    EXPECT_TRUE(platform::FindControls(&client, 999).empty());
}

TEST_F(WindowBuilderTest, AListBoxKeepsOneSelectionAScrollBarAndAFrame) {
    Build();
    auto* list = platform::FindControlAs<QListWidget>(&client, 313);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(list->frameShape(), QFrame::Box);
}

TEST_F(WindowBuilderTest, AButtonReportsItsIdAndNeverAnswersEnter) {
    Build();
    auto* add = platform::FindControlAs<QPushButton>(&client, 301);
    auto* cafe = platform::FindControlAs<QPushButton>(&client, 302);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(cafe, nullptr);
    // Clicked in an order unlike that of the rows, and one button twice, so that pressed shows
    // both the right ids and one report for each click: 302, 301, 302.
    QTest::mouseClick(cafe, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(cafe, Qt::LeftButton);
    EXPECT_EQ(pressed, (std::vector<int>{302, 301, 302}));
    EXPECT_FALSE(add->autoDefault());
    EXPECT_FALSE(add->isDefault());
}

TEST(WindowBuilder, LabelsTakeNoFocus) {
    constexpr WindowControl rows[] = {{315, Label, "Calories", 270, 10, 70, 15}};
    QWidget client;
    // No row here is a button, so the press callback can be empty, and with no Custom row the last
    // argument is left out.
    const auto made = platform::BuildWindowControls(rows, client, {});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(qobject_cast<QLabel*>(made[0])->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

// A label shows its text as written: a food name with angle brackets is not
// taken for markup, now or when the text changes.
TEST(WindowBuilder, LabelsShowTheirTextAsWrittenNeverAsMarkup) {
    constexpr WindowControl rows[] = {{315, Label, "<b>Pie</b>", 270, 10, 200, 15}};
    QWidget client;
    const auto made = platform::BuildWindowControls(rows, client, {});
    auto* label = qobject_cast<QLabel*>(made.at(0));
    ASSERT_NE(label, nullptr);
    // Gives the label's width hint less the width of the raw text, tags included. Markup would be
    // measured without its tags: <b>Pie</b> has 10 characters but would show 3, so the result
    // would drop well below the plain margin.
    const auto shownWidth = [label](const QString& text) {
        label->setText(text);
        return label->sizeHint().width() - label->fontMetrics().horizontalAdvance(text);
    };
    // The margin around the text is the same, to a pixel of rounding,
    // whether or not it holds tags; read as markup it would lose some 50.
    const int plainMargin = shownWidth(QStringLiteral("Pie and more"));
    EXPECT_NEAR(shownWidth(QStringLiteral("<b>Pie</b>")), plainMargin, 2);
    // An entity counts as well: read as markup, the five characters of &amp; would shrink to one.
    EXPECT_NEAR(shownWidth(QStringLiteral("<i>Cake &amp; tea</i>")), plainMargin, 2);
}

/// An Edit row: the text it starts with, and what it keeps of a typed text.
struct EditCase {
    int Id;
    const char* Text;
    QString Typed;
    QString Kept;
};

TEST(WindowBuilder, EditsStartWithTheirTextKeepTheirLimitAndTakeTabInRowOrder) {
    constexpr WindowControl rows[] = {
        {101, DefaultPushButton, "Install", 50, 175, 75, 25},
        {102, PushButton, "Cancel", 175, 175, 75, 25},
        {103, Label, "Directory", 10, 10, 100, 15},
        {105, Edit, "", 20, 25, 250, 25},
        {106, Edit, "Gramwise", 20, 85, 250, 25, resources::ValueField::None, 10},
    };
    // The row of 105 names no limit, so all 300 characters stay. The row of 106 ends in 10, so of
    // the 12 typed characters the first 10 stay and kl is refused.
    const EditCase cases[] = {
        {105, "", QString(300, QLatin1Char('d')), QString(300, QLatin1Char('d'))},
        {106, "Gramwise", "abcdefghijkl", "abcdefghij"},
    };
    QWidget client;
    const auto made = platform::BuildWindowControls(rows, client, {});
    ASSERT_EQ(made.size(), std::size(rows));
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.Id);
        auto* edit = platform::FindControlAs<QLineEdit>(&client, c.Id);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), c.Text);
        EXPECT_TRUE(edit->hasFrame());
        EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
        // Typing adds to what is there: with Gramwise left in the field, its 8 characters would
        // leave room for only 2 of the limit's 10.
        edit->clear();
        QTest::keyClicks(edit, c.Typed);
        EXPECT_EQ(edit->text(), c.Kept);
    }

    client.show();
    client.activateWindow();
    // Focus moves only within an active window. Without this wait focusWidget() could be null, and
    // the Tab presses below would have no receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&client));
    made[0]->setFocus();
    // Starting on Install at 0, Tab goes to Cancel at 1, passes over the label at 2, visits the
    // edits at 3 and 4, then wraps round to Install.
    for (const std::size_t next : {1u, 3u, 4u, 0u}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), made[next]) << next;
    }
}

TEST(WindowBuilder, TheDefaultButtonIsMarkedAndAnswersEnterOnlyWhenFocused) {
    constexpr WindowControl rows[] = {
        {101, DefaultPushButton, "Install", 50, 175, 75, 25},
        {102, PushButton, "Cancel", 175, 175, 75, 25},
        {105, Edit, "", 20, 25, 250, 25},
    };
    QWidget client;
    std::vector<int> pressed;
    const auto made =
        platform::BuildWindowControls(rows, client, [&pressed](int id) { pressed.push_back(id); });
    auto* install = qobject_cast<QPushButton*>(made[0]);
    auto* cancel = qobject_cast<QPushButton*>(made[1]);
    ASSERT_NE(install, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(install->isDefault());
    EXPECT_FALSE(install->autoDefault());
    EXPECT_FALSE(cancel->isDefault());

    // The key goes straight to each widget, first the plain button and then the edit. Neither may
    // press anything, not even the default button.
    QTest::keyClick(cancel, Qt::Key_Return);
    QTest::keyClick(made[2], Qt::Key_Return);
    EXPECT_TRUE(pressed.empty()) << "Enter elsewhere is the window's to route";
    QTest::keyClick(install, Qt::Key_Return);
    QTest::mouseClick(install, Qt::LeftButton);
    // One 101 from Enter on the button itself and one from the mouse. Nothing was added by the two
    // earlier Enter keys.
    EXPECT_EQ(pressed, (std::vector<int>{101, 101}));
}

} // namespace
