#pragma once

#include "host/shell/chain.hpp"
#include "kit/workfile/templates.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {

/// A calculated engine on which one input at a time is changed.
///
/// The engine's inputs and results are made the workspace's templates. A trial then starts from an empty project, and
/// runs only the programs that use a value which differs from its template.
class TrialBench {
public:
    /// Takes over the workspace's project, on which the whole chain must run normally.
    TrialBench(const Workspace& workspace, const shell::Chain& chain);

    /// What went wrong, a line for each fault. A refusal with a message is no fault, and does not stop the programs
    /// after it: a user may start those as well.
    std::string faults_with(Identifier input, float value);

    int runs() const { return runs_; }
    int refusals() const { return refusals_; }

private:
    struct Stage {
        shell::Step step;
        std::vector<Identifier> used;  ///< read or written
    };

    void empty_project() const;
    /// Returns the identifiers that the project held.
    std::vector<Identifier> move_project_to_templates() const;
    /// `value` is the changed input's. Empty if nothing went wrong.
    std::string fault_of(const shell::Step& step, float value);

    const Workspace& workspace_;
    std::vector<Stage> stages_;
    Templates baseline_;
    int runs_ = 0;
    int refusals_ = 0;
};

}  // namespace enginecalc::test
