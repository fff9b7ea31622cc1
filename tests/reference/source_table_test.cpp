/*
 * Feeds small tab-separated texts to SourceTable::Parse, then checks the columns, fields and line
 * numbers of an accepted table and the exact message for a refused one.
 */
#include "reference/source_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace reference {
namespace {

TEST(SourceTable, ReadsColumnsAndRowsByTheirLines) {
    std::string error;
    auto table = SourceTable::Parse("ndb\tseq\tmeasure\r\n"
                                    "01001\t1\tpat (1\" sq)\r\n"
                                    "\n"
                                    "01001\t2\t\n",
                                    &error);
    ASSERT_TRUE(table) << error;
    // Moved, the fields still read: they point into text the table keeps.
    const SourceTable moved = std::move(*table);
    EXPECT_EQ(moved.Columns().size(), 3u);
    EXPECT_EQ(moved.Column("measure"), 2u);
    EXPECT_FALSE(moved.Column("grams"));
    ASSERT_EQ(moved.RowCount(), 2u);
    EXPECT_EQ(moved.Field(0, 2), "pat (1\" sq)");
    EXPECT_EQ(moved.Field(1, 1), "2");
    // The trailing tab makes an empty third field, so this row still has the header's width of 3.
    EXPECT_EQ(moved.Field(1, 2), "");
    EXPECT_EQ(moved.Line(0), 2);
    EXPECT_EQ(moved.Line(1), 4);
}

TEST(SourceTable, RefusesARowOfAnotherWidthOrNoHeader) {
    std::string error;
    EXPECT_FALSE(SourceTable::Parse("a\tb\n1\t2\n1\t2\t3\n", &error));
    EXPECT_EQ(error, "line 3 has 3 fields; the header names 2");
    EXPECT_FALSE(SourceTable::Parse("", &error));
    EXPECT_EQ(error, "the table has no header line");
    const auto headerOnly = SourceTable::Parse("a\tb");
    ASSERT_TRUE(headerOnly);
    EXPECT_EQ(headerOnly->RowCount(), 0u);
}

} // namespace
} // namespace reference
