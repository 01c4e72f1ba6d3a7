// A chain of calculations keeps to the project that it began with, whatever chooses another one meanwhile.
#include "host/shell/chain.hpp"

#include <map>

#include "platform/directories.hpp"
#include "tests/support/eventually.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;

/// Every result table, by name.
std::map<std::string, std::string> tables() {
    std::map<std::string, std::string> found;
    for (const std::string& name : list_directory("result")) found[name] = read_required_file("result/" + name);
    return found;
}

void remove_tables() {
    for (const std::string& name : list_directory("result")) remove_file("result/" + name);
}

/// demo holds the V8 and kkkk the four-cylinder engine; each has been calculated alone.
class ChainOnItsProject : public ::testing::Test {
protected:
    ChainOnItsProject() {
        workspace.load_engine("diesel-v8");
        reference_of("demo") = tables_calculated_alone();
        succeeds({"new", "kkkk"});
        workspace.load_engine("diesel-i4");
        reference_of("kkkk") = tables_calculated_alone();
        succeeds({"use", "demo"});
    }

    std::map<std::string, std::string>& reference_of(const std::string& key) { return references[key]; }

    std::map<std::string, std::string> tables_calculated_alone() const {
        remove_tables();
        workspace.calculate_all();
        return tables();
    }

    void succeeds(const Arguments& arguments) const {
        const Outcome outcome = workspace.run("enginecalc", arguments);
        EXPECT_EQ(outcome.exit_code, 0) << arguments.front() << ": " << outcome.output;
    }

    /// Starts `enginecalc calc` on demo, with no tables yet, and waits until the table is there, if one is named.
    std::unique_ptr<Child> chain_started(const std::string& table) const {
        remove_tables();
        auto chain = std::make_unique<Child>(program("enginecalc"), Arguments{"calc"}, Redirection{.output = &log});
        EXPECT_TRUE(eventually([&] { return table.empty() || file_exists(table) || chain->exit_code(); })) << table;
        return chain;
    }

    Workspace workspace;
    std::map<std::string, std::map<std::string, std::string>> references;
    const File log = File::open("../chain.log", File::Mode::overwrite).value();
};

TEST_F(ChainOnItsProject, WhateverChoosesAnotherProjectMeanwhile) {
    const shell::Chain chain = shell::whole_chain(false);
    ASSERT_GT(chain.size(), 20U);
    int moments = 0;
    // At the start the choice may come first, and the whole chain then runs on the project chosen.
    for (std::size_t step = 0; step < chain.size(); step += 2, ++moments) {
        const std::string table = step == 0 ? "" : DataKey::parse("demo")->result_file(chain[step].suffix());
        SCOPED_TRACE(step == 0 ? "at the start" : "after " + table);
        const bool creates = moments % 3 == 2;
        const std::string chosen = creates ? "n" + std::to_string(100 + moments) : "kkkk";
        const auto running = chain_started(table);
        succeeds({creates ? "new" : "use", chosen});
        EXPECT_EQ(running->wait(), 0) << read_file("../chain.log").value_or("");

        EXPECT_EQ(read_file("workfile/workmoni.dat"), chosen);
        const auto made = tables();
        if (step == 0 && !creates) {
            EXPECT_TRUE(made == reference_of("demo") || made == reference_of("kkkk"));
        } else {
            EXPECT_TRUE(made == reference_of("demo"));
        }
        succeeds({"use", "demo"});
    }
    EXPECT_GE(moments, 10);
}

TEST_F(ChainOnItsProject, NeverEndsNormallyOnceTheKeyFileNamesAnother) {
    // What a program that does not wait for the chain would do: write the key file under it, as the suite does or in
    // its place.
    for (const bool in_place : {false, true}) {
        SCOPED_TRACE(in_place ? "in place" : "replaced");
        const auto running = chain_started(DataKey::parse("demo")->result_file("AB"));
        if (in_place) {
            ASSERT_TRUE(File::open("workfile/workmoni.dat", File::Mode::update)->write_at(0, "kkkk"));
        } else {
            replace_file("workfile/workmoni.dat", "kkkk");
        }
        EXPECT_EQ(running->wait(), 2);
        EXPECT_THAT(read_file("../chain.log").value_or(""), HasSubstr("проект demo сменился на kkkk"));
        succeeds({"use", "demo"});
    }
}

}  // namespace
}  // namespace enginecalc
