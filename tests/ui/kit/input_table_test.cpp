/*
 * Checks reading, cutting and writing input tables that lie in a 1 MiB memory and refer to their
 * parts by far pointers. A pointer is stored as offset, then segment, low bytes first, and its
 * address is segment * 16 + offset. One fixture holds a record built by hand, which fixes the
 * layout without help from the writer; the last test then lets writer and reader check each other.
 */
#include "ui/kit/input_table.hpp"

#include <gtest/gtest.h>

#include "platform/failure.hpp"

namespace enginecalc::test {
namespace {

using namespace std::string_view_literals;
using Texts = std::vector<std::string>;

/// A two-column table of one row at 1234:0010, put together byte by byte.
struct InputTableRecord : ::testing::Test {
    InputTableRecord() {
        // The sv suffix keeps the zeros inside the literal; a plain string would end at the first.
        // The dashes fill bytes whose content must not matter to the reader. The bytes 10 00 00 20
        // near the end mean 2000:0010, that is 0x20010, where the list of names lies.
        poke(record.address(),
             "vv20 \0--------\1\0--------------\0\0\0\x20----\x20\0\0\x20\x30\0\0\x20\x40\0\0\x20"
             "\x10\0\0\x20\1\0"sv);
        poke(0x20000, "Title");
        // The list holds 2010:0000 and 2010:0010, which are 0x20100 and 0x20110, the first two
        // texts placed below.
        poke(0x20010, "\0\0\x10\x20\x10\0\x10\x20"sv);
        poke(0x20020, "\x20\0\x10\x20\x30\0\x10\x20"sv);
        poke(0x20030, "\x40\0\x10\x20\x50\0\x10\x20"sv);
        poke(0x20040, "\0\1"sv);
        // Texts lie 16 bytes apart, so the six go to 0x20100 up to 0x20150, in the order in which
        // the three lists refer to them.
        for (std::size_t at = 0x20100; const char* text : {"x (mm) y", "p", "1.5", "2.5", "          ", "7"}) {
            poke(std::exchange(at, at + 16), text);
        }
    }

    // Copies no closing zero; a text ends because the memory around it starts out as zeros. The
    // bytes must fit, as nothing checks the range.
    void poke(std::size_t address, std::string_view bytes) { std::ranges::copy(bytes, &memory[address]); }

    // 0x1234 * 16 + 0x10 puts the record at 0x12350.
    const FarPointer record = parse_far_pointer("1234:0010").value();
    std::vector<char> memory = std::vector<char>(1 << 20);
};

TEST_F(InputTableRecord, IsReadFromItsFixedOffsetsAndOnlyTheHeaderCutIsWritten) {
    const InputTable table = read_input_table(memory, record);
    EXPECT_EQ(table.layout, TableLayout::vv20);
    EXPECT_EQ(table.table_title, "Title");
    EXPECT_EQ(table.row_names, (Texts{"x (mm) y", "p"}));
    EXPECT_EQ(table.values, (Texts{"1.5", "2.5"}));
    // The ten blanks count as nothing entered.
    EXPECT_EQ(table.entered, (std::vector<std::optional<std::string>>{std::nullopt, "7"}));
    EXPECT_EQ(table.marks, std::vector{true});

    std::vector<char> expected = memory;
    // The header "x (mm) y" starts at 0x20100, and offset 6 is the blank behind the bracket, so "x
    // (mm)" is left.
    expected[0x20106] = '\0';
    // The second pass shows that cutting a header already cut changes nothing more.
    for (int time = 0; time < 2; ++time) cut_column_headers(memory, record);
    EXPECT_TRUE(memory == expected);
}

TEST_F(InputTableRecord, ThatDoesNotFitTheMemoryIsRefused) {
    const std::string endless(300, 'x');
    // FFFF:FFFF is 0x10FFEF, past the end at 0x100000, while FFFF:000F is the very last byte,
    // where only a part of the marks would fit.
    const std::pair<std::size_t, std::string_view> damages[] = {
        {record.address() + 54, "\xFF\xFF"},          // a negative count
        {record.address() + 38, "\xFF\xFF\xFF\xFF"},  // a list beyond the end
        {record.address() + 46, "\x0F\0\xFF\xFF"sv},  // a mark across the end
        {0x20000, endless},
    };
    const std::vector<char> sound = memory;
    for (const auto& [address, bytes] : damages) {
        poke(address, bytes);
        EXPECT_THROW(read_input_table(memory, record), Failure) << address;
        // Each damage is undone before the next, so that each refusal has a cause of its own.
        memory = sound;
    }
    EXPECT_THROW(read_input_table(memory, {}), Failure);
    for (const char* text : {"", "1234", "12345:0000", "1234:00g0", ":"}) EXPECT_FALSE(parse_far_pointer(text)) << text;
}

TEST_F(InputTableRecord, IsWrittenAsItIsRead) {
    const InputTable table{TableLayout::vvod, "Title", {"a", "b"}, {"1", "2"}, {std::nullopt, "3"}, {true, false}};
    InputTableWriter writer(memory);
    const FarPointer records[] = {writer.add_table({.layout = TableLayout::unknown}), writer.add_table(table)};
    // The pointer goes through its text form and back, which checks far_pointer_text against the
    // parser as well.
    const FarPointer list = parse_far_pointer(far_pointer_text(writer.add_list(records))).value();

    const std::vector<FarPointer> found = read_table_list(memory, list);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(read_input_table(memory, found[0]).layout, TableLayout::unknown);
    EXPECT_TRUE(read_input_table(memory, found[1]) == table);
    // 30000 texts of 40 characters need 1200000 bytes, more than the 1048576 of the whole memory.
    EXPECT_THROW(writer.add_table({.values = Texts(30000, std::string(40, '1'))}), Failure);
}

}  // namespace
}  // namespace enginecalc::test
