#include "calc/frame/layout.hpp"

#include "calc/frame/run.hpp"

namespace enginecalc {

Layout read_layout(Run& run, int crank_limit) {
    const int banks = run.read_whole("AA0002", 1, 2);
    const int cylinders = run.read_whole(cylinders_id, 1, std::min(most_cylinders, banks * crank_limit));
    if (cylinders % banks != 0) refuse(cylinders_id, cylinders, "четное число для V-образного двигателя");
    return {banks, cylinders};
}

}  // namespace enginecalc
