/*
 * Checks how a command text such as an installer sends is split into names and parameters. The
 * text must be nothing but bracketed commands set directly one after another, and a single flaw
 * makes the whole parse fail instead of returning the commands before it.
 */
#include "platform/desktop/progman_commands.h"

#include <gtest/gtest.h>

namespace {

using platform::ParseProgmanCommands;

TEST(ParseProgmanCommands, SplitsTheInstallersCommandText) {
    const auto commands = ParseProgmanCommands(
        "[CreateGroup(My Foods)][ShowGroup(My Foods,1)]"
        "[AddItem(/home/ann/gramwise/grws,Gramwise,/home/ann/gramwise/grws,0)]");
    ASSERT_TRUE(commands);
    ASSERT_EQ(commands->size(), 3u);
    EXPECT_EQ((*commands)[0].Name, "CreateGroup");
    EXPECT_EQ((*commands)[0].Parameters, QStringList{"My Foods"});
    EXPECT_EQ((*commands)[1].Name, "ShowGroup");
    EXPECT_EQ((*commands)[1].Parameters, (QStringList{"My Foods", "1"}));
    EXPECT_EQ((*commands)[2].Name, "AddItem");
    EXPECT_EQ((*commands)[2].Parameters,
              (QStringList{"/home/ann/gramwise/grws", "Gramwise", "/home/ann/gramwise/grws", "0"}));
}

TEST(ParseProgmanCommands, KeepsParametersAsWritten) {
    const auto commands = ParseProgmanCommands("[AddItem( /a b/$x\\y%`z ,,)][Reload]");
    ASSERT_TRUE(commands);
    ASSERT_EQ(commands->size(), 2u);
    // Spaces and special characters stay as they are. The two commas at the end each open another
    // parameter, so one text and two empty strings come back.
    EXPECT_EQ((*commands)[0].Parameters, (QStringList{" /a b/$x\\y%`z ", "", ""}));
    EXPECT_EQ((*commands)[1].Name, "Reload");
    EXPECT_TRUE((*commands)[1].Parameters.isEmpty());
}

TEST(ParseProgmanCommands, RefusesTextThatIsNotASequenceOfCommands) {
    // Among these are text outside the brackets, even a single space between commands, unbalanced
    // or nested parentheses, and a missing name.
    const char* const bad[] = {
        "",
        "CreateGroup(G)",
        "[CreateGroup(G)",
        "[CreateGroup(G)] [ShowGroup(G,1)]",
        "[CreateGroup(G)]x",
        "[CreateGroup(G]",
        "[CreateGroup(G))]",
        "[CreateGroup(G)x]",
        "[CreateGroup((G)]",
        "[(G)]",
        "[]",
        "[[CreateGroup(G)]",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(ParseProgmanCommands(QString::fromUtf8(text))) << text;
    }
}

} // namespace
