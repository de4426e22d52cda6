#include "foundation/io/csv.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace CsvText {
namespace {

TEST(Csv, CutsFieldsIntoAReusedRow) {
    const std::pair<std::string, CsvRow> cases[] = {
        {"a,,b,", {"a", "", "b", ""}},
        {",", {"", ""}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"("""hi""")", {R"("hi")"}},
        {R"("ab"cd, e)", {"ab", " e"}},
        {R"(a,"open,end)", {"a", "open,end"}},
        {R"(")", {""}},
    };
    CsvRow row;
    for (const auto& [line, fields] : cases) {
        std::istringstream stream(line);
        EXPECT_TRUE(CsvFileReader(stream).ReadRow(row));
        EXPECT_EQ(row, fields) << line;
    }
}

TEST(Csv, TakesEveryLineEndAndStopsAtAnEmptyLine) {
    std::istringstream stream("\xEF\xBB\xBFx\r\ny\rz\n\nmore");
    CsvFileReader reader(stream);
    CsvRow row;
    std::string read;
    while (reader.ReadRow(row)) read += row[0];
    EXPECT_EQ(read, "xyz");
    EXPECT_EQ(row, CsvRow{"z"});
}

TEST(Csv, WritesOneLineToARecordWhateverItsFieldsHold) {
    std::ostringstream stream;
    CsvRow row{"a,b", "\"", "one\r\ntwo\nthree\r"};
    CsvFileWriter(stream).WriteRow(row);
    EXPECT_EQ(stream.str(), "\"a,b\",\"\"\"\",one two three \n");
}

TEST(Csv, ReportsFilesThatFail) {
    CsvRow row{"a"};
    EXPECT_THROW(CsvFileReader("/nonexistent/a.csv"), Engine::Error);
    EXPECT_THROW(CsvFileReader("/").ReadRow(row), Engine::Error);

    CsvFileWriter full("/dev/full");
    full.WriteRow(row);
    EXPECT_THROW(full.Close(), Engine::Error);
}

}  // namespace
}  // namespace CsvText
