#pragma once

namespace enginecalc::shell {

/// Makes the current directory a workspace with the installed data and a project "demo". Overwrites nothing.
void init_workspace();

}  // namespace enginecalc::shell
