#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace enginecalc {

inline constexpr std::string_view filekodex = "workfile\\workmoni.dat";
/// The key file holds a key and perhaps a line end; what is longer is no key file.
inline constexpr std::uint64_t largest_key_file = 256;

/// The four characters that name a project. They become part of file names, so they are checked.
class DataKey {
public:
    static constexpr std::size_t length = 4;

    /// From code-page text; nothing unless it has four characters, none a slash, backslash or control character.
    static std::optional<DataKey> parse(std::string_view text);

    /// The key in the key file; a `Failure` if that is missing or holds no valid key.
    static DataKey current();

    /// In the code page.
    const std::string& text() const { return text_; }
    /// For file names and messages.
    std::string utf8() const;

    /// The project's directory of identifiers.
    std::string fileconf() const { return "workfile\\" + utf8() + "file.cfg"; }
    /// The project's values.
    std::string filework() const { return "workfile\\" + utf8() + "file.dat"; }
    /// `suffix` without the extension: "AB", "tep5".
    std::string result_file(std::string_view suffix) const {
        return "result\\" + utf8() + std::string(suffix) + ".res";
    }

    friend bool operator==(const DataKey&, const DataKey&) = default;

private:
    explicit DataKey(std::string_view text) : text_(text) {}

    std::string text_;
};

}  // namespace enginecalc
