#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Com::Orbelin::Framework {

/// Screens, popups or screen groups by their `Name`.
template <class Data>
class Registry {
public:
    /// The text follows the name in the error for one that is not registered.
    explicit Registry(std::string unknownText) : _unknownText(std::move(unknownText)) {}

    void Add(Data data) {
        const std::string name = data.Name;
        if (!_entries.emplace(name, std::move(data)).second) throw std::logic_error(name + " is already registered.");
    }

    const Data& Get(std::string_view name) const {
        const auto entry = _entries.find(name);
        if (entry == _entries.end()) throw std::out_of_range(std::string(name) + _unknownText);
        return entry->second;
    }

private:
    std::string _unknownText;
    std::map<std::string, Data, std::less<>> _entries;
};

} // namespace Com::Orbelin::Framework
