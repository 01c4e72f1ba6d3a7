// One print, from the page that an earlier one left in the save buffer to the page that it leaves there itself.
#pragma once

#include "apps/print/page.hpp"
#include "apps/print/print_desk.hpp"
#include "kit/workfile/data_key.hpp"

namespace enginecalc::printing {

/// Each print kind has its own words for these failures. UTF-8.
struct RunMessages {
    std::string_view no_key_file;
    std::string_view no_buffer = "Не могу открыть файл print\\****prn.prn";
};

DataKey current_key(const RunMessages& messages);

/// Lays out what is to be printed, once the sheet is known and the user has not cancelled.
using TableSource = std::function<std::vector<PagedTable>(const Page&)>;

/// Where the pages of a print went.
struct PrintOutcome {
    int printed_pages = 0;                ///< taken by the printer program
    std::vector<std::string> list_files;  ///< written instead, named as on this system, in their order

    bool sent_anything() const { return printed_pages > 0 || !list_files.empty(); }
};

/// Sends out every page that the tables fill, and asks the user about the first and the last.
PrintOutcome print_tables(PrintDesk& desk, const RunMessages& messages, const TableSource& lay_out);

}  // namespace enginecalc::printing
