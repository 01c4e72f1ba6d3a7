// What can be wrong with the work files.
#pragma once

#include "kit/workfile/identifier.hpp"
#include "platform/failure.hpp"
#include "platform/paths.hpp"

namespace enginecalc {

inline Failure broken_configuration(std::string_view file) {
    return Failure("Нарушена конфигурация системы " + native_name(file));
}

/// Where a person goes on from a current project that cannot be used: a line of its own.
inline constexpr std::string_view choosing_a_project =
    "Выбрать другой проект: enginecalc use КЛЮЧ; создать новый: enginecalc new КЛЮЧ";

/// The current directory has no key file, so it is no workspace.
inline Failure not_a_workspace(std::string_view key_file) {
    return Failure("Нарушена конфигурация системы " + native_name(key_file) +
                   "; рабочий каталог создает команда enginecalc init");
}

/// The key file names a project whose files are gone.
inline Failure gone_project(std::string_view key, std::string_view values_file) {
    return Failure("Нет проекта " + std::string(key) + ": нет файла " + native_name(values_file) + '\n' +
                   std::string(choosing_a_project));
}

/// The same failure, with the way on to another project.
inline Failure naming_other_projects(const Failure& failure) {
    return Failure(failure.what() + ('\n' + std::string(choosing_a_project)), failure.exit_code(), failure.then());
}

/// A file that no program of the suite can have left as it is; the fault goes on a line of its own.
inline Failure damaged_file(std::string_view file, std::string_view fault) {
    return Failure("Нарушена конфигурация системы " + native_name(file) + ": файл поврежден,\n" + std::string(fault));
}

inline Failure missing_identifier(Identifier id) {
    return Failure("В системе отсутствует идентификатор " + id.utf8(), Failure::default_exit_code, Then::wait_for_key);
}

/// A record whose type, count or extent is not what its user needs.
inline Failure unfit_record(Identifier id, std::string_view file, std::string_view reason) {
    return Failure("Идентификатор " + id.utf8() + " в файле " + native_name(file) + ": " + std::string(reason));
}

}  // namespace enginecalc
