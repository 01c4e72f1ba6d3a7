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

/// Sends out every page that the tables fill, and asks the user about the first and the last.
void print_tables(PrintDesk& desk, const RunMessages& messages, const TableSource& lay_out);

}  // namespace enginecalc::printing
