/*
 * Checks lookup in a record directory at many sizes, against bytes built by append_record. One
 * test grows a directory record by record and rereads its bytes at each size; the other reads
 * whole directories in both layouts. Names are made from numbers, so a record's expected fields
 * follow from its position.
 */
#include "kit/workfile/records.hpp"

#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

// The offset gives each number from 0 to 899999 a name of six digits: 7 becomes 100007.
Identifier name_of(int number) {
    return Identifier(std::to_string(100000 + number));
}

/// From an empty directory, as a new project's grows, and from one read whole.
TEST(Directory, FindsEachRecordAndNoOtherAtEverySize) {
    Directory grown({}, RecordLayout::project);
    std::string bytes;
    for (std::uint32_t added = 0; added < 300; ++added) {
        ASSERT_FALSE(grown.find(name_of(added))) << added;
        const identificator record{.name = name_of(added),
                                   .tip = 'i',
                                   .izmen = '*',
                                   .quantity = static_cast<std::int16_t>(added),
                                   .adress0 = added,
                                   .adress1 = ~added};
        grown.add(record);
        append_record(bytes, record, RecordLayout::project);
        // An added record is held as the file has it.
        EXPECT_EQ(grown.bytes(), bytes);

        const Directory read(bytes, RecordLayout::project);
        // The cast gives both pointers one type, without which the list would not compile.
        for (const Directory* directory : {static_cast<const Directory*>(&grown), &read}) {
            for (std::uint32_t present = 0; present <= added; ++present) {
                ASSERT_TRUE(directory->find(name_of(present))) << added << ' ' << present;
                EXPECT_EQ(directory->find(name_of(present))->adress0, present);
            }
            // The next name is looked up at each size, so a search for what is missing must also
            // come to an end.
            EXPECT_FALSE(directory->find(name_of(added + 1)));
        }
    }
    // Of two records of one name the first counts.
    grown.add({.name = name_of(7), .adress0 = 1000});
    EXPECT_EQ(grown.find(name_of(7))->adress0, 7);
}

/// Every field of both layouts, the first of two names, a torn last record, and an index whose entries need more than
/// 16 bits.
TEST(Directory, ReadsEachLayoutAndDirectoriesOfAnySize) {
    for (const RecordLayout layout : {RecordLayout::project, RecordLayout::templates}) {
        for (const std::uint32_t count : {1U, 70'000U}) {
            std::string bytes;
            for (std::uint32_t at = 0; at < count; ++at) {
                // The negative quantity and an adress1 above 2^31 show whether 16 and 32 bits are
                // read with the right sign.
                append_record(bytes,
                              {.name = name_of(at),
                               .tip = 'd',
                               .izmen = '*',
                               .quantity = -7,
                               .adress0 = at,
                               .adress1 = 0xfedc'ba98 - at},
                              layout);
            }
            // The second record of name 0 must not win: the loop expects adress0 to be 0 there,
            // not 5. The four bytes added after it are too few for a record and must not be
            // counted.
            append_record(bytes, {.name = name_of(0), .adress0 = 5}, layout);
            bytes += "torn";
            const Directory read(bytes, layout);
            ASSERT_EQ(read.records().size(), count + 1);
            for (std::uint32_t at = 0; at < count; ++at) {
                const auto found = read.find(name_of(at));
                ASSERT_TRUE(found) << at;
                EXPECT_EQ(found->name, name_of(at));
                EXPECT_EQ(found->tip, 'd');
                // The template layout does not keep izmen, which reads back as zero.
                EXPECT_EQ(found->izmen, layout == RecordLayout::project ? '*' : '\0');
                EXPECT_EQ(found->quantity, -7);
                EXPECT_EQ(found->adress0, at);
                EXPECT_EQ(found->adress1, 0xfedc'ba98 - at);
            }
            EXPECT_FALSE(read.find(name_of(count)));
        }
    }
}

}  // namespace
}  // namespace enginecalc
