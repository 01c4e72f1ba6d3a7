/*
 * Reads or writes one 16-bit setting at a time, opening a Store on variant b afresh for each call.
 */
#include "apps/print/settings.hpp"

#include "kit/workfile/store.hpp"

namespace enginecalc::printing {

int read_setting(Identifier id) {
    return Store(StoreVariant::b).read<std::int16_t>(id);
}

void write_setting(Identifier id, int value) {
    Store store(StoreVariant::b);
    store.compare_iden({&id, 1});
    store.write(id, static_cast<std::int16_t>(value));
}

}  // namespace enginecalc::printing
