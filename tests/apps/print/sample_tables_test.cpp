// Every table that the calculations write, through the real printer.
#include "platform/directories.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"
#include "tests/apps/print/print_fixture.hpp"

namespace enginecalc::test {
namespace {

// Collects the lines from a top border to the next bottom border, both included, and drops what
// lies between tables. Lines are trimmed so that they compare equal to the contents of printed
// pages, where the table is centred.
std::vector<Lines> tables_in(const std::string& file) {
    std::vector<Lines> tables;
    bool inside = false;
    for (const std::string_view line : split_lines(file)) {
        if (line.starts_with(U'┌'_cp)) tables.emplace_back(), inside = true;
        if (inside) tables.back().emplace_back(trimmed(line));
        if (line.starts_with(U'└'_cp)) inside = false;
    }
    return tables;
}

/// The pages' contents end to end, without the header that each further page repeats.
Lines joined(const std::vector<Lines>& pages) {
    Lines lines;
    for (const Lines& page : pages) {
        const Lines texts = contents(page);
        // The start that a page shares with the lines so far can run past the header if its first
        // rows happen to equal the table's first rows. Stepping back to just after the last rule
        // keeps such rows. On the first page nothing is shared, so all of it is taken.
        auto header_end = std::ranges::mismatch(texts, lines).in1;
        while (header_end != texts.begin() && !header_end[-1].starts_with(U'├'_cp)) --header_end;
        EXPECT_EQ(header_end == texts.begin(), lines.empty()) << "a further page begins with the header";
        lines.insert(lines.end(), header_end, texts.end());
    }
    return lines;
}

struct SampleTables : PrintFixture, ::testing::WithParamInterface<std::tuple<std::string, bool>> {
    // Counts the sheet before any check can return early, so that one bad page does not shift the
    // numbers expected of later ones.
    void expect_whole_sheet(const Lines& page, bool framed) {
        ++page_number;
        ASSERT_EQ(page.size(), page_length);
        EXPECT_THAT(page, ::testing::Each(::testing::SizeIs(80)));
        EXPECT_EQ(page[58].find(format("Лист  %05d", page_number)) != std::string::npos, framed);
        EXPECT_EQ(trimmed(page[0] + page[57] + page[58] + page[59]).empty(), !framed);
    }

    // Runs on over all tables and files of one engine, in step with the printer's own counter,
    // which is not reset between tables.
    int page_number = 0;
};

TEST_P(SampleTables, ReachTheListFilesWithEachRowOnce) {
    const auto& [engine, framed] = GetParam();
    workspace.load_engine(engine);
    workspace.calculate_all();
    write_setting(frame_setting, framed);

    for (const std::string& name : list_directory("result")) {
        result_file = "result\\" + name;
        for (int index = 0; const Lines& table : tables_in(read_required_file(result_file))) {
            SCOPED_TRACE(name + ", table " + std::to_string(index + 1));
            start_resprint("print\\vyvod.cfg", index++);
            screen.press(Key::enter);
            send_page();
            finish();

            const std::vector<Lines> printed = pages();
            for (const Lines& page : printed) expect_whole_sheet(page, framed);
            EXPECT_EQ(joined(printed), table);
            // The next table's pages() must hold that table alone; the sheet numbers go on
            // regardless.
            for (const std::string& list : list_directory("list")) remove_file("list/" + list);
        }
    }
    EXPECT_GT(page_number, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, SampleTables,
                         ::testing::Combine(::testing::Values("diesel-i4", "diesel-v8"), ::testing::Bool()));

}  // namespace
}  // namespace enginecalc::test
