#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/workfile/identifier.hpp"
#include "platform/child.hpp"

namespace enginecalc::test {

using ::testing::HasSubstr;

struct Outcome {
    int exit_code;
    std::string output;           ///< UTF-8: standard output, then standard error
    std::string standard_output;  ///< alone
};

/// The real path of a built program.
std::string program(std::string_view name);

/// A fresh workspace with the project "demo". It is the current directory while the object lives.
class Workspace {
public:
    Workspace();
    Workspace(const Workspace&) = delete;
    ~Workspace();

    /// Starts a built program and waits for it.
    Outcome run(std::string_view name, const Arguments& arguments = {}) const;

    /// Runs calculations such as "techspec" or "thermal 5" in order; each must end normally.
    void calculate(const std::vector<std::string>& commands) const;
    /// Runs `enginecalc calc`, which must succeed.
    void calculate_all() const;
    /// Runs a program that must fail with exit code 2 and print nothing on standard output, and returns its message.
    std::string refusal(std::string_view command) const;

    /// "diesel-i4" or "diesel-v8".
    void load_engine(std::string_view name) const;

    void set(Identifier id, float value) const;
    void set(const std::vector<std::pair<Identifier, float>>& values) const;
    void set_array(Identifier id, const std::vector<float>& values) const;
    float get(Identifier id) const { return get_array(id).at(0); }
    std::vector<float> get_array(Identifier id) const;

    /// A result file of the current project in UTF-8, each byte as the code page has it; empty if there is none.
    std::string table(std::string_view suffix) const;

private:
    std::string previous_directory_;
    std::string root_;
};

/// The rows of the result tables in the workspace that are not as wide as their table's last line, each with its file,
/// in UTF-8.
std::vector<std::string> crooked_rows();

}  // namespace enginecalc::test
