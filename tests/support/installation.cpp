/*
 * Builds a throwaway installation in the temporary directory, with links to the built programs and
 * data and one real copy to test, and deletes it when the object dies.
 */
#include "tests/support/installation.hpp"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "platform/file.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {

namespace fs = std::filesystem;

Installation::Installation(std::string_view program)
    : directory_(fs::temp_directory_path() / "enginecalc-installed-XXXXXX") {
    // mkdtemp writes the real name over the XXXXXX in place, so the paths built below are right
    // only after this call.
    if (mkdtemp(directory_.data()) == nullptr) throw std::runtime_error("cannot create " + directory_);
    fs::create_directory(directory_ + "/bin");
    fs::create_directory_symlink(fs::canonical(PROGRAM_DIR "/../share"), directory_ + "/share");
    for (const fs::directory_entry& built : fs::directory_iterator(PROGRAM_DIR)) {
        fs::create_symlink(built.path(), directory_ + "/bin/" + built.path().filename().string());
    }
    fs::copy_file(test::program(program), this->program());
}

Installation::~Installation() {
    // Removes the links themselves and does not follow them, so the build's programs and data
    // stay.
    fs::remove_all(directory_);
}

void Installation::add_recorder(std::string_view name) const {
    const std::string path = directory_ + "/bin/" + std::string(name);
    replace_file(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > called\n");
    fs::permissions(path, fs::perms::owner_all);
}

}  // namespace enginecalc::test
