#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_reader.h"

namespace Platform {

struct WriteOptions {
    /// Writes the keys of fields as a .NET server does: "userId". The keys of maps and trees stay as they are.
    bool IsCamelCase = false;
    /// Writes "***" for the value of every secret field.
    bool MasksSecrets = false;
};

/// Writes one JSON value as compact text. Calls that would not make JSON throw `std::logic_error`.
class JsonWriter {
public:
    explicit JsonWriter(WriteOptions options = {}) : _options(options) {}

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    /// The shortest digits that read back as the same number of the same precision.
    void Number(float value);
    void Number(double value);
    /// Bytes that are not UTF-8 become replacement characters.
    void Text(std::string_view text);
    void Tree(const JsonTree& tree);

    void BeginList();
    void EndList();
    void BeginObject();
    void EndObject();
    /// The name of the next member, as it stands.
    void Key(std::string_view name);
    /// The name of the next member, in the case that the options ask for.
    void FieldKey(std::string_view name);

    const WriteOptions& Options() const { return _options; }
    /// The finished text.
    std::string Finish() &&;

private:
    /// What may come next.
    enum class Place { Root, Element, Key, MemberValue };

    void BeginValue();
    void Separate();
    void Leave(Place expected, char bracket);
    template <class Real>
    void RealNumber(Real value);

    WriteOptions _options;
    std::string _text;
    std::vector<Place> _places{Place::Root};
};

} // namespace Platform
