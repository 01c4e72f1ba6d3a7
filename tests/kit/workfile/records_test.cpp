#include "kit/workfile/records.hpp"

#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

Identifier name_of(int number) {
    return Identifier(std::to_string(100000 + number));
}

/// From an empty directory, as a new project's grows, and from one read whole.
TEST(Directory, FindsEachRecordAndNoOtherAtEverySize) {
    Directory grown({}, RecordLayout::project);
    std::string bytes;
    for (std::uint32_t added = 0; added < 300; ++added) {
        ASSERT_EQ(grown.find(name_of(added)), nullptr) << added;
        const identificator record{.name = name_of(added), .adress0 = added};
        grown.add(record);
        append_record(bytes, record, RecordLayout::project);

        const Directory read(bytes, RecordLayout::project);
        for (const Directory* directory : {static_cast<const Directory*>(&grown), &read}) {
            for (std::uint32_t present = 0; present <= added; ++present) {
                ASSERT_NE(directory->find(name_of(present)), nullptr) << added << ' ' << present;
                EXPECT_EQ(directory->find(name_of(present))->adress0, present);
            }
            EXPECT_EQ(directory->find(name_of(added + 1)), nullptr);
        }
    }
    // Of two records of one name the first counts.
    grown.add({.name = name_of(7), .adress0 = 1000});
    EXPECT_EQ(grown.find(name_of(7))->adress0, 7);
}

}  // namespace
}  // namespace enginecalc
