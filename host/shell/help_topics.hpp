#pragma once

namespace enginecalc::shell {

/// In the order of data/help/shell.txt.
enum HelpTopic : int {
    menu_topic = 1,
    exit_topic,
    project_topic,
    inputs_topic,
    calculate_topic,
    results_topic,
    diagrams_topic,
    input_table_topic,
};

}  // namespace enginecalc::shell
