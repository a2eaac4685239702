#include "client/framework/locator/service_table.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/type_name.h"

namespace Com::Orbelin::Framework {
namespace {

auto IsOfType(const std::type_info& type) {
    return [&type](const auto& entry) { return *entry.Type == type; };
}

} // namespace

void ServiceTable::AddRow(Row row) {
    for (const Row& other : _rows) {
        if (*other.Class == *row.Class) {
            throw std::logic_error(fmt::format("{} is already in the service table.", ShortTypeName(*row.Class)));
        }
        for (const ServedContract& contract : row.Contracts) {
            if (other.Id != row.Id || std::ranges::none_of(other.Contracts, IsOfType(*contract.Type))) continue;
            throw std::logic_error(fmt::format("{} is already served by {} under the id \"{}\".",
                                               ShortTypeName(*contract.Type), ShortTypeName(*other.Class), row.Id));
        }
    }
    _rows.push_back(std::move(row));
}

void ServiceTable::AddSubstitute(Substitute substitute) {
    for (Row& row : _rows) std::erase_if(row.Contracts, IsOfType(*substitute.Type));
    std::erase_if(_rows, [](const Row& row) { return row.Contracts.empty(); });
    std::erase_if(_substitutes, IsOfType(*substitute.Type));
    _substitutes.push_back(substitute);
}

} // namespace Com::Orbelin::Framework
