/*
 * Checks the texts put into desktop entries: the Exec value made from a program path, escaped
 * string values, and file ids made from names. Exec and string values are compared with fixed
 * expected texts and also read back through the separate parser in desktop_entry_reader.h, so an
 * error in the writer cannot hide behind the same error in the reader. Text that holds a control
 * character without an escape must give no value at all. Ids are one-way, so they are checked for
 * their alphabet, length and distinctness instead.
 */
#include "platform/desktop/desktop_entry_text.h"

#include "desktop_entry_reader.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::DesktopExecValue;
using platform::DesktopStringValue;
using platform::SafeFileId;

struct ExecCase {
    const char* Path;
    const char* Value; // the expected Exec value, as it stands in the file
};

// Two layers of escaping stack up here. Quoting puts a backslash before a quote, backtick, dollar
// or backslash, and the string layer then doubles every backslash, so one backslash in the path
// ends as four. A tab gets only the string layer and becomes a single backslash and t, while a
// percent sign is doubled so that it is not taken for a field code.
const ExecCase ExecCases[] = {
    {"/home/ann/gramwise/grws", R"("/home/ann/gramwise/grws")"},
    {"/home/ann/My Programs/grws", R"("/home/ann/My Programs/grws")"},
    {R"(/tmp/say "hi"/grws)", R"("/tmp/say \\"hi\\"/grws")"},
    {"/tmp/$HOME/grws", R"("/tmp/\\$HOME/grws")"},
    {R"(/tmp/back\slash/grws)", R"("/tmp/back\\\\slash/grws")"},
    {"/tmp/100%/grws", R"("/tmp/100%%/grws")"},
    {"/tmp/%f %u/grws", R"("/tmp/%%f %%u/grws")"},
    {"/tmp/`id`/grws", R"("/tmp/\\`id\\`/grws")"},
    {"/tmp/it's;a|b&c/grws", R"("/tmp/it's;a|b&c/grws")"},
    {"/tmp/tab\there/grws", R"("/tmp/tab\there/grws")"},
    {" /lead/and/trail ", R"(" /lead/and/trail ")"},
};

TEST(DesktopExecValue, QuotesThePathByTheDesktopEntryRules) {
    for (const ExecCase& c : ExecCases) {
        const auto value = DesktopExecValue(QString::fromUtf8(c.Path));
        ASSERT_TRUE(value) << c.Path;
        EXPECT_EQ(*value, QString::fromUtf8(c.Value)) << c.Path;
    }
}

TEST(DesktopExecValue, ParsesBackToExactlyThePath) {
    const QString paths[] = {
        "/home/ann/gramwise/grws", "/opt/a b  c/grws",  R"(/x/"quoted"/grws)",
        "/x/$PATH/${HOME}/grws",   R"(/x/\n\\\/grws\)", "/x/%%/%/%i/grws%",
        "/x/`rm -rf ~`/grws",      "/x/ünï ☃/grws",     "/x/'single'/<>|&;*?#()~/grws",
        "/x/tab\there/grws ",
    };
    for (const QString& path : paths) {
        const auto value = DesktopExecValue(path);
        ASSERT_TRUE(value) << path.toStdString();
        const auto arguments = platform_test::ParseExec(*value);
        ASSERT_TRUE(arguments) << value->toStdString();
        // Exactly one argument must come back, so a blank in the path may not split it.
        EXPECT_EQ(*arguments, QStringList{path}) << value->toStdString();
    }
}

// Unlike a tab, bell and delete have no escape in a string value.
TEST(DesktopExecValue, RefusesAPathNoValueCanCarry) {
    EXPECT_FALSE(DesktopExecValue(QStringLiteral("/x/bell\a/grws")));
    EXPECT_FALSE(DesktopExecValue(QStringLiteral("/x/del\x7F/grws")));
}

TEST(DesktopStringValue, EscapesWhatAReaderWouldChangeAndRoundTrips) {
    struct Case {
        QString Text;
        QString Value;
    };
    // Blanks are written as \s only at the ends, where a reader would trim them. Quotes, dollars
    // and percent signs stay as they are, since the Exec quoting does not apply to plain strings.
    const Case cases[] = {
        {"Gramwise", "Gramwise"},      {"Foods\\Drinks", "Foods\\\\Drinks"},
        {"two\nlines", "two\\nlines"}, {"tab\tand\rreturn", "tab\\tand\\rreturn"},
        {" padded ", "\\spadded\\s"},  {"in between", "in between"},
        {"%$\"`;", "%$\"`;"},
    };
    for (const Case& c : cases) {
        const auto value = DesktopStringValue(c.Text);
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, c.Value);
        // Trimming first does what a reader of the file does, and the padded case survives it only
        // because its outer blanks are escaped.
        EXPECT_EQ(platform_test::UnescapeString(value->trimmed()), c.Text);
    }
    EXPECT_FALSE(DesktopStringValue(QString("nul") + QChar(0) + "inside"));
    EXPECT_FALSE(DesktopStringValue(QStringLiteral("escape\x1B")));
}

TEST(SafeFileId, KeepsPlainNamesAndEncodesEverythingElse) {
    struct Case {
        QString Name;
        QString Id;
    };
    // Anything but ASCII letters, digits and hyphens becomes an underscore and two hex digits for
    // each UTF-8 byte, so é gives two groups. The underscore is encoded too, which keeps a lone
    // one free to stand for the empty name.
    const Case cases[] = {
        {"Gramwise", "Gramwise"},
        {"my-foods-2", "my-foods-2"},
        {"My Foods", "My_20Foods"},
        {"a/b", "a_2Fb"},
        {"..", "_2E_2E"},
        {"../../etc", "_2E_2E_2F_2E_2E_2Fetc"},
        {"line\nbreak", "line_0Abreak"},
        {"under_score", "under_5Fscore"},
        {"é", "_C3_A9"},
        {"", "_"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeFileId(c.Name), c.Id) << c.Name.toStdString();
    }
}

TEST(SafeFileId, GivesDistinctSafeIdsForNamesThatDiffer) {
    // "a/b" turns into a_2Fb, so the name "a_2Fb" must turn into something else. The two long
    // names differ only after 300 characters, so merely cutting them at the limit would make them
    // collide.
    const QString names[] = {"a/b",
                             "a_2Fb",
                             "a b",
                             "a_b",
                             "A/B",
                             "",
                             "_",
                             "..",
                             ".",
                             "a\nb",
                             QString("a") + QChar(0) + "b",
                             QString(300, u'x'),
                             QString(300, u'x') + u'y'};
    std::set<QString> ids;
    for (const QString& name : names) {
        const QString id = SafeFileId(name);
        // insert reports false in second when an earlier name already gave this id.
        EXPECT_TRUE(ids.insert(id).second) << id.toStdString();
        EXPECT_FALSE(id.isEmpty());
        EXPECT_LE(id.size(), 120);
        for (const QChar c : id) {
            // isLetterOrNumber also accepts letters such as é, hence the added ASCII bound.
            EXPECT_TRUE((c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'_' || c == u'-')
                << id.toStdString();
        }
    }
}

} // namespace
