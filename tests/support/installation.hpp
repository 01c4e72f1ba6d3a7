// A program of the suite installed again, in a directory of its own, among siblings that a test can replace.
#pragma once

#include <string>
#include <string_view>

namespace enginecalc::test {

/// The program is copied, so that the siblings that it starts are the ones here: at first links to the built programs,
/// which start theirs from the build; the installed data is the build's.
class Installation {
public:
    explicit Installation(std::string_view program);
    Installation(const Installation&) = delete;
    ~Installation();

    /// The real path of the copy, which has a name of its own, so that it can start a sibling of its name.
    std::string program() const { return directory_ + "/bin/under-test"; }

    /// Puts in place of the sibling `name` a program that only notes its arguments, one to a line, in the file
    /// "called" of the current directory.
    void add_recorder(std::string_view name) const;

private:
    std::string directory_;
};

}  // namespace enginecalc::test
