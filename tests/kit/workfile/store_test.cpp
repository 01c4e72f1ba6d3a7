/*
 * Exercises the store of project values on real files: ordinary reads and writes, refusals,
 * damaged files, several processes at once and processes killed in the middle of writing. For the
 * kills, pwrite, write, rename and renameat2 pass through wrappers that count down one shared
 * counter. A forked child sets that counter, so the parent's own writes go through untouched.
 * After a kill the parent reads, adds or creates again, and checks the values and file sizes that
 * result.
 */
#include "kit/workfile/store.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "calc/frame/families.hpp"
#include "kit/workfile/projects.hpp"
#include "platform/directories.hpp"
#include "platform/failure.hpp"
#include "platform/file_mapping.hpp"
#include "tests/support/workspace.hpp"

namespace {
/// When positive, the process dies at that write, having written `share_written` of it.
int fatal_write = 0;
// From 0 to 1, and read only at the fatal write. Renames have no parts and ignore it.
double share_written = 0;
}  // namespace

// The linker routes the writes and renames of files through here.
extern "C" ssize_t __wrap_pwrite(int file, const void* bytes, size_t count, off_t offset) {
    // At 0 nothing is counted. With 2 the first call brings it to 1 and goes through; the second
    // brings it to 0 and dies.
    if (fatal_write > 0 && --fatal_write == 0) {
        // The part is rounded down: 0.4 of an 18-byte record is 7 bytes, which end after the name
        // and type. pwrite64 is called because pwrite would lead back into this wrapper.
        pwrite64(file, bytes, static_cast<size_t>(count * share_written), offset);
        // SIGKILL cannot be caught, so no destructor or handler tidies up after the torn write.
        raise(SIGKILL);
    }
    return pwrite64(file, bytes, count, offset);
}

extern "C" ssize_t __real_write(int file, const void* bytes, size_t count);
extern "C" ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    if (fatal_write > 0 && --fatal_write == 0) {
        __real_write(file, bytes, static_cast<size_t>(count * share_written));
        raise(SIGKILL);
    }
    return __real_write(file, bytes, count);
}

extern "C" int __real_rename(const char* from, const char* to);
extern "C" int __wrap_rename(const char* from, const char* to) {
    if (fatal_write > 0 && --fatal_write == 0) raise(SIGKILL);
    return __real_rename(from, to);
}

extern "C" int __real_renameat2(int from_directory, const char* from, int to_directory, const char* to, unsigned flags);
extern "C" int __wrap_renameat2(int from_directory, const char* from, int to_directory, const char* to,
                                unsigned flags) {
    if (fatal_write > 0 && --fatal_write == 0) raise(SIGKILL);
    return __real_renameat2(from_directory, from, to_directory, to, flags);
}

namespace enginecalc {
namespace {

using namespace test;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

// Records of 18 bytes: name 6, type 1, izmen 1, quantity 2, and the two addresses with 4 each.
const std::string directory_file = "workfile/demofile.cfg";
// A record's adress0 is the byte offset of its values in this file.
const std::string value_file = "workfile/demofile.dat";

// The child works on a copy of the test's memory and shares only the files, so variables that it
// sets do not change in the parent. _exit ends it without running the destructors of the test's
// objects, which belong to the parent. The caller must wait for the process returned.
pid_t in_child_process(auto work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    return child;
}

// Waits for the child, so it may be called once for each. A death by signal gives a status other
// than 0, as does a nonzero exit code.
bool ended_normally(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status == 0;
}

class Project : public ::testing::Test {
protected:
    /// Gives a template record another type.
    static void retype(Identifier id, char tip) {
        std::string records = read_required_file(filestartconf);
        records.at(records.find(id.view()) + Identifier::length) = tip;
        replace_file(filestartconf, records);
    }

    Workspace workspace;
};

TEST_F(Project, FirstReadAppendsTheRecordAndItsDefaults) {
    create_key_files(*DataKey::parse("ab12"), {"one", "", "three", ""}, false);
    EXPECT_EQ(Store(StoreVariant::b).read("AB0016"), 110);

    using namespace std::string_literals;
    // The four service strings with their zero bytes take 4 + 1 + 6 + 1 = 12 bytes, so MOUSE, 2
    // bytes long, lies at 0x0C and AB0016 at 0x0E. Its float 110 is 0x42DC0000, stored low byte
    // first.
    EXPECT_EQ(read_file("workfile/ab12file.cfg"),
              "MOUSE i\0\1\0\x0C\0\0\0\0\0\0\0"
              "AB0016f\0\1\0\x0E\0\0\0\0\0\0\0"s);
    EXPECT_EQ(read_file("workfile/ab12file.dat"), "one\0\0three\0\0\0\0\0\0\xDC\x42"s);
}

TEST_F(Project, ListsFillTheArrayEndToEndAndPassOverUnknownTypes) {
    retype("AB0005", '?');
    Store store(StoreVariant::a);
    const auto list = identifier_list("AB0016AB0005AB0015");
    // AB0005 has an unknown type and takes no element: AB0015's value follows in the second, and
    // the third keeps its -1.
    std::array<float, 3> values{-1, -1, -1};
    EXPECT_EQ(store.read_work<float>(list, values), 2);
    EXPECT_THAT(values, ElementsAre(110, 4, -1));

    store.write_work<float>(list, std::array<float, 2>{120, 6});
    EXPECT_EQ(store.read("AB0015"), 6);
}

TEST_F(Project, VariantsDifferInTypeKAndInWritingWhatIsMissing) {
    retype("NPAGE ", 'k');
    EXPECT_THAT(Store(StoreVariant::a).read_numbers("NPAGE "), ElementsAre(1));
    EXPECT_TRUE(Store(StoreVariant::b).read_numbers("NPAGE ").empty());

    // Variants a and b refuse to write an identifier that the project lacks; c adds it first, so
    // the same write succeeds below.
    for (StoreVariant variant : {StoreVariant::a, StoreVariant::b}) {
        EXPECT_THAT([&] { Store(variant).write("AB0016", 1.0F); },
                    ThrowsMessage<Failure>("В системе отсутствует идентификатор AB0016"));
    }
    Store(StoreVariant::c).write("AB0016", 1.0F);
    EXPECT_EQ(workspace.get("AB0016"), 1);
}

TEST_F(Project, RefusesWhatDoesNotFitTheCallersArray) {
    Store store(StoreVariant::c);
    std::array<float, 7> seven{};
    const auto naming = [](const char* id) { return ThrowsMessage<Failure>(HasSubstr(id)); };
    // BB0001 alone fits into seven elements; it is the second identifier that overflows them, and
    // the message names that one.
    EXPECT_THAT([&] { store.read_work<float>(identifier_list("BB0001BB0002"), seven); }, naming("BB0002"));
    EXPECT_THAT([&] { store.write<float>("BB0001", seven); }, naming("BB0001"));
    EXPECT_THAT([&] { store.read<float>("MOUSE "); }, naming("MOUSE "));
    EXPECT_THAT([&] { store.read("NOSUCH"); }, naming("отсутствует идентификатор NOSUCH"));
}

TEST_F(Project, WritesEachIdentifierFromItsOwnArrayWhereverItLies) {
    const std::vector<float> curve(720, 7);
    const std::vector<float> one{3};
    const std::vector<float> wrong(719, 0);
    const auto list = identifier_list("PIN101AB0016PIN100AB0001");
    const std::vector<std::span<const float>> arrays{curve, one, curve, one};
    {
        Store store(StoreVariant::c);
        // AB0015 comes between AB0001 and the identifiers that the writing adds.
        store.read("AB0001");
        store.read("AB0015");
        store.write_each<float>(list, arrays);
        // The fitting array for AB0015 comes first: its old value 4 at the end shows that PIN100's
        // length is checked before anything is written.
        const std::vector<std::span<const float>> unfit{one, wrong};
        EXPECT_THAT([&] { store.write_each<float>(identifier_list("AB0015PIN100"), unfit); },
                    ThrowsMessage<Failure>(HasSubstr("PIN100")));
    }
    EXPECT_EQ(workspace.get_array("PIN101"), curve);
    EXPECT_EQ(workspace.get_array("PIN100"), curve);
    EXPECT_EQ(workspace.get("AB0016"), 3);
    EXPECT_EQ(workspace.get("AB0001"), 3);
    // Nor is it written over by its neighbours, nor by an array that does not fit.
    EXPECT_EQ(workspace.get("AB0015"), 4);
}

TEST_F(Project, SurvivesAWriterKilledAtAnyOfItsWrites) {
    const auto writer = [] {
        Store store(StoreVariant::c);
        store.compare_iden(identifier_list("AB0001AB0004PIN100"));
        store.read("AB0016");
    };
    const std::string directory = read_required_file(directory_file);
    const std::string values = read_required_file(value_file);

    // compare_iden adds its three identifiers with one write of values and one of records, and the
    // read of AB0016 makes two more: four writes at which to die.
    for (int write = 1; write <= 4; ++write) {
        for (double share : {0.0, 0.4, 0.99, 1.0}) {
            replace_file(directory_file, directory);
            replace_file(value_file, values);
            ASSERT_FALSE(ended_normally(in_child_process([&] {
                fatal_write = write;
                share_written = share;
                writer();
            })));

            workspace.set("AB0015", 6);
            EXPECT_EQ(workspace.get("AB0001"), 16);
            EXPECT_EQ(workspace.get("AB0004"), 2200);
            EXPECT_EQ(workspace.get("AB0016"), 110);
            EXPECT_THAT(workspace.get_array("PIN100"), Each(0));
            EXPECT_EQ(workspace.get("AB0015"), 6);
            // MOUSE and the five identifiers above, each once: 108 bytes, without duplicates or
            // torn remains.
            EXPECT_EQ(read_required_file(directory_file).size(), 6 * 18);
        }
    }
}

TEST_F(Project, KillsOfTheSameAdditionLeaveAtMostOneOfItsValuesUnowned) {
    constexpr int kills = 30;
    const std::size_t size = read_required_file(value_file).size();
    const std::size_t curve = 720 * sizeof(float);
    for (int kill = 0; kill < kills; ++kill) {
        // Killed between the curve's values and its record: the first write is that of the values.
        ASSERT_FALSE(ended_normally(in_child_process([] {
            fatal_write = 2;
            share_written = 0;
            Store(StoreVariant::c).read_numbers("PIN100");
        })));
        // Only one curve, 2880 bytes, lies beyond the old end however often the addition died:
        // each attempt reuses the place of the last.
        ASSERT_EQ(read_required_file(value_file).size(), size + curve);
    }
    // What a program that only reads finds is still a project, and the others reclaim the values before they add.
    EXPECT_THAT(workspace.get_array("PIN100"), Each(0));
    EXPECT_EQ(read_required_file(value_file).size(), size + curve);
    workspace.calculate_all();
    EXPECT_THAT(workspace.get_array("PIN100"), Each(::testing::Gt(0)));
    EXPECT_EQ(Store(StoreVariant::a).directory().find("PIN100")->adress0, size);
}

TEST_F(Project, WritersSideBySideLoseNothing) {
    const auto mark = [](int regime, int cylinder) { return 100.0F * regime + cylinder; };
    std::vector<pid_t> writers;
    for (int regime = 1; regime <= regime_count; ++regime) {
        // Capturing regime by reference works because fork copies it; the loop's later increments
        // stay in the parent.
        writers.push_back(in_child_process([&] {
            for (int cylinder = 1; cylinder <= most_cylinders; ++cylinder) {
                workspace.set_array(pressure_id(regime, cylinder), std::vector(720, mark(regime, cylinder)));
                Store store(StoreVariant::c);
                // One store spans the read and the write. If another process could write between
                // them, increments would be lost and the sum below would fall short.
                store.write("ISL001", store.read("ISL001") + 1);
            }
        }));
    }
    for (pid_t writer : writers) EXPECT_TRUE(ended_normally(writer));

    EXPECT_EQ(workspace.get("ISL001"), regime_count * most_cylinders);
    for (int regime = 1; regime <= regime_count; ++regime) {
        for (int cylinder = 1; cylinder <= most_cylinders; ++cylinder) {
            EXPECT_THAT(workspace.get_array(pressure_id(regime, cylinder)), Each(mark(regime, cylinder)));
        }
    }
}

TEST_F(Project, ADirectoryCutShortBeneathAnOpenStoreIsReadNoFurther) {
    EXPECT_EQ(Store(StoreVariant::b).read("AB0016"), 110);
    Store store(StoreVariant::b);
    EXPECT_EQ(store.read("AB0016"), 110);
    // By a program that does not wait for the project's lock.
    ASSERT_TRUE(File::open(directory_file, File::Mode::update)->truncate(0));
    // Touching a mapped page beyond the file's end would kill the process with SIGBUS; a Failure
    // must come instead.
    EXPECT_THAT([&] { store.read("AB0016"); },
                ThrowsMessage<Failure>(HasSubstr("Нарушена конфигурация системы workfile/demofile.cfg")));
}

TEST_F(Project, ADirectoryThatCannotBeMappedIsRead) {
    EXPECT_EQ(Store(StoreVariant::b).read("AB0016"), 110);
    const File file = *File::open(value_file, File::Mode::read);
    // The mappings are held until the system grants no more; released, they would leave room for
    // the store's own.
    std::vector<FileMapping> taken;
    while (auto mapping = FileMapping::map(file, 1)) taken.push_back(std::move(*mapping));
    Store store(StoreVariant::b);
    EXPECT_EQ(store.read("AB0016"), 110);
    // Not mapped, so not lost when the file is cut short.
    ASSERT_TRUE(File::open(directory_file, File::Mode::update)->truncate(0));
    EXPECT_EQ(store.read("AB0016"), 110);
}

TEST_F(Project, TemplatesCutShortOnceReadStillGiveTheirRecords) {
    const Templates templates;
    const identificator before = templates.record("AB0016");
    // A record of zeros taken from them would become a project's.
    ASSERT_TRUE(File::open("monitor/workfile.cfg", File::Mode::update)->truncate(0));
    const identificator after = templates.record("AB0016");
    EXPECT_EQ(after.tip, before.tip);
    EXPECT_EQ(after.quantity, before.quantity);
    EXPECT_EQ(after.adress0, before.adress0);
    // Without this the comparisons would also pass if both records were zeros.
    EXPECT_NE(after.quantity, 0);
}

TEST(DamagedFile, EndsTheProgramWithAMessage) {
    struct Case {
        std::string file;
        std::optional<std::string> bytes;  ///< nothing: the file is removed
        std::string message;
    };
    using namespace std::string_literals;
    // The key is the first four characters of workmoni.dat: "nonesuch" asks for project none,
    // "dem" is too short, and "../x" and "de\nm" hold characters that a key may not have. In the
    // directory records, FF FF after the izmen byte makes the quantity -1, and four FF bytes put
    // the values far beyond the end of the value file.
    const Case cases[] = {
        {"workfile/workmoni.dat", std::nullopt,
         "Нарушена конфигурация системы workfile/workmoni.dat; рабочий каталог создает команда enginecalc init"},
        {"workfile/workmoni.dat", "dem", "недопустимый ключ"},
        {"workfile/workmoni.dat", "../x", "недопустимый ключ"},
        {"workfile/workmoni.dat", "de\nm", "недопустимый ключ"},
        {"workfile/workmoni.dat", "nonesuch",
         "Нет проекта none: нет файла workfile/nonefile.dat\n"
         "Выбрать другой проект: enginecalc use КЛЮЧ; создать новый: enginecalc new КЛЮЧ\n"},
        {directory_file, std::nullopt, "Нарушена конфигурация системы workfile/demofile.cfg"},
        {directory_file, "AB0001f\0\xFF\xFF\0\0\0\0\0\0\0\0"s, "AB0001"},
        {directory_file, "AB0001f\0\1\0\xFF\xFF\xFF\xFF\0\0\0\0"s, "AB0001"},
        // One record left of many: the values of the others are no interrupted addition.
        {directory_file, "AB0001f\0\2\0\0\0\0\0\0\0\0\0"s, "demofile.cfg: файл поврежден"},
        {directory_file, "AB0001d\0\1\0\0\0\0\0\0\0\0\0"s, "demofile.cfg: файл поврежден"},
        {directory_file, "AB0001?\0\1\0\0\0\0\0\0\0\0\0"s, "AB0001"},
        {directory_file, "\xFF\xFE garbage \x01\x02"s,
         "поврежден,\nв файле значений больше данных, чем в нем записей\nВыбрать другой проект: enginecalc use"},
        {value_file, "cut", "MOUSE "},
        {"monitor/workfile.cfg", std::nullopt, "Нарушена конфигурация системы monitor/workfile.cfg"},
        {"monitor/workfile.cfg", "torn", "В системе отсутствует идентификатор AB0001"},
        {"monitor/workfile.dat", std::nullopt, "Нарушена конфигурация системы monitor/workfile.dat"},
        {"monitor/workfile.dat", "cut", "AB0001"},
    };
    for (const auto& [file, bytes, message] : cases) {
        const Workspace workspace;
        bytes ? replace_file(file, *bytes) : remove_file(file);
        EXPECT_THAT(workspace.refusal("techspec"), HasSubstr(message)) << file;
    }
}

TEST_F(Project, ACreationKilledAtAnyOfItsStepsLeavesWhatTheNextOneFinishes) {
    const DataKey next = *DataKey::parse("next");
    const std::string demo_directory = read_required_file(directory_file);
    const std::string demo_values = read_required_file(value_file);
    const auto create = [&] { create_key_files(next, {"Vee"}, true); };
    // Goes up with each round, including the last one, in which the counter is not used up and the
    // creation ends: six steps at which to die make 7.
    int kills = 0;
    for (bool ended = false; !ended; ++kills) {
        for (double share : {0.0, 0.5, 1.0}) {
            SCOPED_TRACE(::testing::Message() << "killed at step " << kills + 1 << " after " << share);
            remove_file(next.filework());
            remove_file(next.fileconf());
            write_current_key(*DataKey::parse("demo"));
            ended = ended_normally(in_child_process([&] {
                fatal_write = kills + 1;
                share_written = share;
                create();
            }));

            // The key file holds the old key or the new one, whole. It is replaced last, so once
            // it names next, that project must be complete.
            const std::string key = read_required_file(filekodex);
            EXPECT_THAT(key, ::testing::AnyOf("demo", "next"));
            if (key == "next") {
                EXPECT_EQ(project_state(next), ProjectState::present);
            }
            // A finished project would be refused by a second creation, so only an unfinished one
            // is created again.
            if (project_state(next) != ProjectState::present) {
                EXPECT_NO_THROW(create());
            }
            EXPECT_EQ(project_state(next), ProjectState::present);
            // The child may have died with the project complete but the key not yet replaced.
            write_current_key(next);
            EXPECT_EQ(read_required_file(next.fileconf()).size(), 18);
            EXPECT_EQ(Store(StoreVariant::b).read<std::int16_t>(mouse_setting), mouse_in_use);
            EXPECT_EQ(read_service_info(next)[0], "Vee");
            EXPECT_THAT(list_directory("workfile"), Each(::testing::Not(::testing::EndsWith("~"))));
            EXPECT_EQ(read_required_file(directory_file), demo_directory);
            EXPECT_EQ(read_required_file(value_file), demo_values);
        }
    }
    // The values, the directory and the key are each written beside their place and renamed.
    EXPECT_EQ(kills, 7);
}

TEST_F(Project, CreationOverwritesNothingAndLeavesNothingWhenItFails) {
    workspace.set("AB0016", 120);
    EXPECT_THROW(create_key_files(*DataKey::parse("DEMO"), {}, true), Failure);
    EXPECT_THROW(create_key_files(*DataKey::parse("a  b"), {}, true), Failure);
    // Without the templates' directory the creation fails, and nothing of next may remain.
    remove_file(filestartconf);
    EXPECT_THROW(create_key_files(*DataKey::parse("next"), {}, true), Failure);

    EXPECT_THAT(list_keys(), ElementsAre(DataKey::parse("demo")));
    EXPECT_FALSE(project_exists(*DataKey::parse("next")));
    // AB0016 is in the project already, so it is read without the removed templates. Its 120 shows
    // that the refused DEMO left the values alone.
    EXPECT_EQ(workspace.get("AB0016"), 120);
}

}  // namespace
}  // namespace enginecalc
