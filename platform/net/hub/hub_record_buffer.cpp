/*
 * Collects text and cuts records from it by moving an offset, so that the taken part is erased
 * once for each append and not for each record.
 */
#include "platform/net/hub/hub_record_buffer.h"

#include <utility>

#include "platform/net/hub/hub_protocol.h"

namespace Platform::Net {

void HubRecordBuffer::Append(std::string_view text) {
    _text.erase(0, std::exchange(_taken, 0));
    _text += text;
}

std::optional<std::string> HubRecordBuffer::Take() {
    const auto rest = std::string_view(_text).substr(_taken);
    const auto record = rest.substr(0, rest.find(HubRecordSeparator));
    if (record.size() > _maxRecordSize) throw JsonError("A hub record is too long.");
    // Without a separator the record runs to the end of the text, so equal sizes mean that it is
    // unfinished.
    if (record.size() == rest.size()) return std::nullopt;
    _taken += record.size() + 1;
    return std::string(record);
}

} // namespace Platform::Net
