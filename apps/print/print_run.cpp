/*
 * Carries one print from the save buffer to the printer or to list files. A page left by an
 * earlier print is loaded and offered to the user first; then the tables are laid out and printed
 * below it, and each page that fills goes through close_page. What remains is saved and offered in
 * turn. PrintRun holds the Page and the outcome that these steps share.
 */
#include "apps/print/print_run.hpp"

#include <limits>

#include "apps/print/buffer_dialog.hpp"
#include "apps/print/settings.hpp"
#include "platform/failure.hpp"
#include "platform/file.hpp"
#include "platform/format.hpp"
#include "platform/paths.hpp"

namespace enginecalc::printing {
namespace {

using Answer = BufferDialog::Answer;
using Moment = BufferDialog::Moment;

[[noreturn]] void fail_run(std::string_view message) {
    throw Failure(std::string(message), 1, Then::wait_for_key);
}

constexpr std::string_view printer_program = "print\\printer.exe";

/// Why the printer program took no page, as far as this side can tell. UTF-8.
std::string printer_failure(int exit_code) {
    const std::string program = program_path(printer_program);
    const bool own_program = program != sibling_program("printer");
    const std::string name = own_program ? native_name(program) : "printer";
    if (exit_code == Child::not_started && !is_executable(program)) return name + " не запускается";
    // The suite's printer says so when it finds no lp to hand the page to.
    if (exit_code == Child::not_started && !own_program) return "Нет программы печати lp";
    return name + ": код завершения " + std::to_string(exit_code);
}

// Settings are stored as 16-bit numbers, so 32767 is followed by 1.
int page_after(int number) {
    return number < std::numeric_limits<std::int16_t>::max() ? number + 1 : 1;
}

class PrintRun {
public:
    // Members are initialised in the order of their declaration: the buffer's name is built from
    // the key, so key_ must stay declared above buffer_file_. A missing key file or sheet ends the
    // print here, before the buffer is touched.
    PrintRun(PrintDesk& desk, const RunMessages& messages)
        : desk_(desk),
          messages_(messages),
          key_(current_key(messages)),
          buffer_file_("print\\" + key_.utf8() + "prn.prn"),
          page_(load_page_template(), read_setting(frame_setting) != 0) {}

    PrintOutcome run(const TableSource& lay_out) {
        if (file_exists(buffer_file_)) {
            load_buffer();
            // The tables have not been laid out yet, and the buffer file is not rewritten.
            if (ask_about_buffer(Moment::before_printing) == Answer::escape) return outcome_;
            page_.leave_gap();
        }
        for (const PagedTable& table : lay_out(page_)) page_.print(table, [this] { close_page(); });
        // On disk before the question, so that the page is kept whatever the answer. The answer is
        // not looked at here, since sending happens inside ask_about_buffer.
        save_buffer();
        ask_about_buffer(Moment::after_printing);
        return outcome_;
    }

private:
    void load_buffer() {
        const std::optional<std::string> text = read_regular_file(buffer_file_);
        if (!text) fail_run(messages_.no_buffer);
        page_.resume(*text);
    }

    void save_buffer() const {
        if (!try_replace_file(buffer_file_, page_.text())) fail_run(messages_.no_buffer);
    }

    Answer ask_about_buffer(Moment moment) {
        BufferDialog dialog(desk_, moment, page_);
        const Answer answer = dialog.ask();
        if (answer == Answer::send_page) {
            dialog.deactivate();
            close_page();
        }
        dialog.close();
        return answer;
    }

    /// The page leaves the save buffer only when it has arrived somewhere else.
    void close_page() {
        const int number = read_setting(page_counter);
        const bool numbered = read_setting(numbering_setting) != 0;
        page_.complete({today(), key_.text(), numbered ? std::optional(number) : std::nullopt});
        // The printer program is given this file, so the stamped page must be in it before
        // sending.
        save_buffer();
        // The order matters: with the file port set no program is started, and when sending fails
        // the same page goes to a list file under the same number.
        if (read_setting(port_setting) == file_port || !send_to_printer()) {
            write_list_file(number);
        } else {
            ++outcome_.printed_pages;
        }

        // Reached only once the page is printed or written. A list file that cannot be written
        // throws above, which leaves the counter and the buffer file as they were.
        write_setting(page_counter, page_after(number));
        remove_file(buffer_file_);
        page_.clear();
    }

    /// After a failure, this page and all later ones go to files.
    bool send_to_printer() const {
        const SavedArea picture = save_rect(desk_.screen, desk_.screen.bounds(), "printer.bin");
        // A printer program of the user's own must be able to open the page: the name is passed as a real path.
        const int exit_code = run_on_screen(desk_.screen, printer_program, {"2", real_path(buffer_file_)});
        picture.restore_rect();
        if (exit_code == 0) return true;

        write_setting(port_setting, file_port);
        desk_.show_message(Message::print_error, {printer_failure(exit_code), "Устройство вывода теперь: Файл"});
        return false;
    }

    void write_list_file(int number) {
        // Page 42 is formatted as 00042 and loses its first digit, which puts 0042 behind the key.
        const std::string name = "list\\" + key_.utf8() + format("%05d", number).substr(1, 4) + ".lst";
        if (try_replace_file(name, page_.text())) return outcome_.list_files.push_back(native_name(name));
        throw Failure(
            "Не могу записать файл " + native_name(name) + ". Печать прервана, страница осталась в буфере сохранения.",
            Failure::default_exit_code, Then::wait_for_key);
    }

    PrintDesk& desk_;
    RunMessages messages_;
    DataKey key_;
    std::string buffer_file_;
    Page page_;
    PrintOutcome outcome_;
};

}  // namespace

DataKey current_key(const RunMessages& messages) {
    if (!file_exists(filekodex)) fail_run(messages.no_key_file);
    return DataKey::current();
}

PrintOutcome print_tables(PrintDesk& desk, const RunMessages& messages, const TableSource& lay_out) {
    return PrintRun(desk, messages).run(lay_out);
}

}  // namespace enginecalc::printing
