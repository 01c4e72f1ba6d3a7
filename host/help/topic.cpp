/*
 * Cuts one topic out of the help text, starting from the offset that the index holds for it.
 */
#include "host/help/topic.hpp"

#include <cstdint>

#include "platform/bytes.hpp"
#include "platform/text.hpp"

namespace enginecalc::help {

std::optional<Topic> find_topic(std::string_view index, std::string_view text, int number) {
    using Offset = std::uint32_t;
    constexpr char mark = '&';

    if (number < 1 || static_cast<std::size_t>(number) > index.size() / sizeof(Offset)) return std::nullopt;
    // Offsets lie end to end, four bytes each: topic 3 is read from byte 8.
    const auto offset = ByteReader(index.substr((number - 1) * sizeof(Offset))).take<Offset>();
    if (offset >= text.size() || text[offset] != mark) return std::nullopt;

    text.remove_prefix(offset + 1);
    // The last topic has no mark after it; `find` then gives `npos` and the text runs to its end.
    auto lines = split_lines(text.substr(0, text.find(mark)));
    while (!lines.empty() && trimmed(lines.back()).empty()) lines.pop_back();
    if (lines.empty()) return Topic{};
    return Topic{std::string(trimmed(lines.front())), {lines.begin() + 1, lines.end()}};
}

}  // namespace enginecalc::help
