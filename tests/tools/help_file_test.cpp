/*
 * Checks the help page as plain text, with regular expressions and searches rather than an HTML
 * parser. The fixture loads the page afresh for each test, which then looks at its links, the
 * order of its opening parts, or the tags it must not contain.
 */
#include "tools_test_support.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

// The help viewer shows the file on its own: every link must land inside it,
// and nothing may need a script, a picture or another file.
class HelpFile : public ::testing::Test {
protected:
    void SetUp() override {
        html_ = tools_test::ReadText(GRAMWISE_HELP_HTML);
        // A fatal failure here skips the test body; an empty text would otherwise pass the search
        // for forbidden tags.
        ASSERT_FALSE(html_.empty()) << GRAMWISE_HELP_HTML;
    }
    std::string html_;
};

TEST_F(HelpFile, EveryLinkLandsOnAnAnchorOfTheFile) {
    // The pattern itself contains a parenthesis followed by a quote, so the raw string needs its
    // own delimiter.
    const std::regex anchor(R"re(<a name="([^"]+)")re");
    std::set<std::string> anchors;
    for (std::sregex_iterator it(html_.begin(), html_.end(), anchor), end; it != end; ++it) {
        EXPECT_TRUE(anchors.insert((*it)[1]).second) << "anchor twice: " << (*it)[1];
    }
    const std::regex link(R"re(href="([^"]*)")re");
    int links = 0;
    for (std::sregex_iterator it(html_.begin(), html_.end(), link), end; it != end; ++it) {
        const std::string target = (*it)[1];
        ++links;
        // Stops before substr(1), which would throw on an empty target.
        ASSERT_FALSE(target.empty());
        EXPECT_EQ(target[0], '#') << "link leaves the file: " << target;
        EXPECT_TRUE(anchors.count(target.substr(1))) << "no anchor for " << target;
    }
    EXPECT_GT(links, 0);
}

TEST_F(HelpFile, OpensOnItsIndex) {
    const auto index = html_.find("<a name=\"index\"");
    const auto firstLink = html_.find("href=\"#");
    const auto firstSection = html_.find("<h2");
    ASSERT_NE(index, std::string::npos);
    EXPECT_LT(index, firstLink);
    // With no link at all, find gives npos, the largest value, and this comparison fails.
    EXPECT_LT(firstLink, firstSection);
}

TEST_F(HelpFile, NeedsNothingOutsideItself) {
    for (const char* tag : {"<script", "<img", "<link", "<style", "<iframe", "<object"}) {
        EXPECT_EQ(html_.find(tag), std::string::npos) << tag;
    }
}

} // namespace
