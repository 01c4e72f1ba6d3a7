// Walks the installed menus with the real viewer, and reads every table off the screen.
#include <map>

#include "kit/workfile/data_key.hpp"
#include "tests/apps/resview/resview_fixture.hpp"
#include "ui/kit/menu_file.hpp"
#include "ui/kit/result_table.hpp"

namespace enginecalc::test {
namespace {

using Table = std::vector<std::string>;
using TableId = std::pair<std::string, int>;  ///< the file, and the table's number in it from 1

/// Every line of every result file that is not blank, in UTF-8.
std::map<TableId, Table> written_tables() {
    // Keys are written as the menus write their templates, with **** for the first four characters
    // of the file name. Lines below a table's closing border count as part of it until the next
    // top border, so notes there must be shown too.
    std::map<TableId, Table> tables;
    for (const std::string& name : list_directory("result")) {
        const std::string text = to_utf8(read_required_file("result/" + name));
        int number = 0;
        for (std::string_view line : split_lines(text)) {
            if (line.starts_with("┌")) ++number;
            if (!trimmed(line).empty()) tables[{"result\\****" + name.substr(4), number}].emplace_back(line);
        }
    }
    return tables;
}

/// The file and the number of the table that the viewer finds for an item; 0 if there is none.
TableId shown_table(const MenuFile& menu, const MenuRecord& record) {
    // "result\****" is 11 characters and ".res" is 4, hence 11 and size - 15: "result\****AB.res"
    // has 17 characters and gives "AB".
    const std::string& name = menu.result_template;
    const std::string file = read_file(DataKey::current().result_file(name.substr(11, name.size() - 15))).value_or("");
    return {name, find_table(file, record.shift_x, record.table_title()) + 1};
}

// Walks the menu file and the running viewer side by side: the records say what each key press
// should have opened. Every table shown is taken out of `unseen`, and what is left at the end is a
// table that no menu reaches.
struct InstalledMenus : Resview {
    void expect_every_table_shown() {
        unseen = written_tables();
        ASSERT_FALSE(unseen.empty());
        start("results");
        const MenuFile menu = read_menu_file("menu/results.cfg", MenuDialect::viewer);
        walk(menu, menu.root());
        EXPECT_EQ(driver.exit_code(), 0);
        for (const auto& [id, lines] : unseen) ADD_FAILURE() << "no menu leads to " << id.first << ' ' << id.second;
    }

    /// Visits the items of the open panel, and closes it.
    void walk(const MenuFile& menu, const MenuRecord& panel) {
        // The marker moves down after each item, visited or not, so it stays on the record in
        // hand. This holds only if visit() comes back to this same panel.
        for (int item = 0; item < panel.item_count(); ++item, driver.press(Key::down)) {
            const MenuRecord& record = *menu.records_under(panel, item).at(0);
            if (leads_to_unseen(menu, record)) visit(menu, record);
        }
        driver.press(Key::escape);
    }

    // Spares the walk through branches whose tables have all been read. A spawned menu has a file
    // of its own that is not looked into here, so it always counts as worth a visit.
    bool leads_to_unseen(const MenuFile& menu, const MenuRecord& record) const {
        if (record.keyword == Keyword::vyvd) return unseen.contains(shown_table(menu, record));
        if (record.keyword == Keyword::spawn) return true;
        for (int item = 0; item < record.item_count(); ++item) {
            if (leads_to_unseen(menu, *menu.records_under(record, item).at(0))) return true;
        }
        return false;
    }

    // Each branch closes what this Enter opened: walk() ends with Escape, and the table branch
    // presses it itself.
    void visit(const MenuFile& menu, const MenuRecord& record) {
        driver.press(Key::enter);
        if (record.keyword == Keyword::menu) {
            walk(menu, record);
        } else if (record.keyword == Keyword::spawn) {
            const MenuFile own = read_menu_file(record.names.back(), MenuDialect::viewer);
            walk(own, own.root());
        } else {
            const TableId table = shown_table(menu, record);
            const std::string name = menu.result_template.substr(11) + '-' + std::to_string(table.second);
            SCOPED_TRACE(name);
            driver.picture().save("resview-table-" + name);
            // extract() yields an empty node for an unknown key, and mapped() may not be called on
            // that. The check by leads_to_unseen() before each visit makes sure that the table is
            // still there.
            read_to_the_end(unseen.extract(table).mapped());
            driver.press(Key::escape);
        }
    }

    // Takes the lines in order and turns one page when a line is not in view; it must then be on
    // the new page. A failed assertion leaves only this method, so the caller still closes the
    // table and the walk stays in step.
    void read_to_the_end(const Table& table) {
        Picture page = driver.picture();
        for (const std::string& line : table) {
            if (page.find(line, GlyphSet::viewer)) continue;
            driver.press(Key::page_down);
            page = driver.picture();
            ASSERT_TRUE(page.find(line, GlyphSet::viewer)) << line;
        }
    }

    std::map<TableId, Table> unseen;
};

TEST_F(InstalledMenus, ShowEveryLineOfTheInLineEngineWithItsIndicatorDiagrams) {
    ASSERT_EQ(workspace.run("enginecalc", {"calc", "--indicator"}).exit_code, 0);
    expect_every_table_shown();
}

TEST_F(InstalledMenus, ShowEveryLineOfTheVeeEngine) {
    workspace.load_engine("diesel-v8");
    workspace.calculate_all();
    expect_every_table_shown();
}

// The order of changes matters. The zeroed curve is set after the full calculation and reaches
// dynamics alone; the values set after that reach only the single thermal run, so the result files
// come from different inputs.
TEST_F(InstalledMenus, ShowEveryLineOfTheStudiesOfSingleCylindersAndOfTheDeviationsOfTheMasses) {
    workspace.set("DA0161", 2);
    workspace.calculate_all();
    workspace.set_array("PIN200", std::vector<float>(720));
    workspace.calculate({"dynamics"});
    workspace.set({{"AB0015", 12}, {"EPS001", 2}});
    workspace.calculate({"thermal 5"});
    expect_every_table_shown();
}

// Without deviations dynamics writes no boxes of them, and the item that names one says so.
TEST_F(InstalledMenus, AnItemWhoseTableIsNotWrittenSaysSo) {
    workspace.calculate_all();
    start("fors");
    // Goes to the first entry under the fourth item, counting from the marker's place at the
    // start.
    for (Key key : {Key::down, Key::down, Key::down, Key::enter, Key::enter}) driver.press(key);
    EXPECT_TRUE(driver.shows("Нет данных. Расчет не проводился"));
    driver.picture().save("resview-fors-without-deviations");
}

}  // namespace
}  // namespace enginecalc::test
