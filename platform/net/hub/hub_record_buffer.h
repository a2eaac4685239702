#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net {

/// Cuts received text into hub records: a socket's message may hold several, or a part of one.
class HubRecordBuffer {
public:
    explicit HubRecordBuffer(std::size_t maxRecordSize) : _maxRecordSize(maxRecordSize) {}

    void Append(std::string_view text);

    /// The next whole record, without its separator. Throws `JsonError` as soon as a record is too long, whole or not;
    /// the connection is then of no more use.
    std::optional<std::string> Take();

private:
    std::size_t _maxRecordSize;
    std::string _text;
    std::size_t _taken = 0;
};

} // namespace Platform::Net
