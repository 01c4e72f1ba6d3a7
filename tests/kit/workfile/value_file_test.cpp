#include "kit/workfile/value_file.hpp"

#include <random>

#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

constexpr std::size_t block = ValueFile::block_size;

/// Reads and writes of every size, across and beyond the ends of the blocks kept, against the bytes that they must
/// give.
TEST(ValueFile, ReadsWhatTheFileHoldsAfterEveryWrite) {
    const test::Workspace workspace;
    const std::string name = "workfile/demofile.dat";
    std::mt19937 random(21);
    std::string model(5 * block + 300, '\0');
    for (char& byte : model) byte = static_cast<char>(random());
    replace_file(name, model);

    ValueFile file(File::open(name, File::Mode::update).value());
    const auto offset = [&](std::size_t past_end) { return random() % (model.size() + past_end); };
    const auto length = [&] { return std::size_t{1} << random() % 12; };
    for (int step = 0; step < 4000; ++step) {
        if (random() % 4 == 0) {
            // A tenth of the writes lengthen the file, as the records added to a project do.
            const std::size_t at = offset(random() % 10 == 0 ? block : 0);
            std::string bytes(length(), '\0');
            for (char& byte : bytes) byte = static_cast<char>(random());
            const std::string_view pieces[] = {std::string_view(bytes).substr(0, bytes.size() / 3),
                                               std::string_view(bytes).substr(bytes.size() / 3)};
            ASSERT_TRUE(random() % 2 == 0 ? file.write_at(at, bytes) : file.write_at(at, pieces));
            if (at > model.size()) model.resize(at, '\0');
            model.replace(at, bytes.size(), bytes);
        } else {
            const std::size_t at = offset(block);
            std::string bytes(length(), '\0');
            const bool inside = at + bytes.size() <= model.size();
            ASSERT_EQ(file.read_at(at, bytes), inside) << "step " << step << " at " << at;
            if (inside) {
                ASSERT_EQ(bytes, model.substr(at, bytes.size())) << "step " << step << " at " << at;
            }
        }
    }
    EXPECT_EQ(read_file(name), model);
    EXPECT_EQ(file.size(), model.size());
}

}  // namespace
}  // namespace enginecalc
