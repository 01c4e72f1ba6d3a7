// What can be wrong with the work files.
#pragma once

#include "kit/workfile/identifier.hpp"
#include "platform/failure.hpp"
#include "platform/paths.hpp"

namespace enginecalc {

inline Failure broken_configuration(std::string_view file) {
    return Failure("Нарушена конфигурация системы " + native_name(file));
}

/// A file that no program of the suite can have left as it is.
inline Failure damaged_file(std::string_view file, std::string_view fault) {
    return Failure("Нарушена конфигурация системы " + native_name(file) + ": файл поврежден, " + std::string(fault));
}

inline Failure missing_identifier(Identifier id) {
    return Failure("В системе отсутствует идентификатор " + id.utf8(), Failure::default_exit_code, Then::wait_for_key);
}

/// A record whose type, count or extent is not what its user needs.
inline Failure unfit_record(Identifier id, std::string_view file, std::string_view reason) {
    return Failure("Идентификатор " + id.utf8() + " в файле " + native_name(file) + ": " + std::string(reason));
}

}  // namespace enginecalc
