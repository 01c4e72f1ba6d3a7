#pragma once

namespace enginecalc {

/// The machine's free memory in bytes, of which no more than the 640 KB that a program may count on.
int free_far_heap();

}  // namespace enginecalc
