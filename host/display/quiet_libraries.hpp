#pragma once

namespace enginecalc::display {

/// While it lives, what the sound and video libraries print on standard error goes nowhere: on a machine without a
/// sound card or a display they list every driver they tried. What went wrong, SDL tells on request.
class QuietLibraries {
public:
    QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;
    ~QuietLibraries();

private:
    int error_stream_;  ///< a copy of standard error, or -1
};

}  // namespace enginecalc::display
