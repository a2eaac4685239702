#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/enumeration.h"
#include "platform/core/json_reader.h"
#include "platform/core/json_writer.h"
#include "platform/core/record.h"
#include "platform/core/text.h"
#include "platform/core/type_name.h"

/// Compiles the conversions of a record that says OUT_OF_LINE_CODEC, in its namespace, in one file of its family.
/// Each check comes before the function that it names, which would otherwise satisfy it.
#define DEFINE_OUT_OF_LINE_CODEC(Name)                                                                   \
    static_assert(::Platform::RecordWrittenOutOfLine<Name>, "The record must say OUT_OF_LINE_CODEC.");   \
    DEFINE_OUT_OF_LINE_READER(Name);                                                                     \
    void WriteOutOfLine(::Platform::RecordTag<Name>, ::Platform::JsonWriter& json, const Name& record) { \
        ::Platform::RecordCodec<Name>::Write(json, record);                                              \
    }                                                                                                    \
    static_assert(true)

/// Compiles the reading of a record that says OUT_OF_LINE_READER (or OUT_OF_LINE_CODEC), and nothing that writes it.
#define DEFINE_OUT_OF_LINE_READER(Name)                                                                 \
    static_assert(::Platform::RecordReadOutOfLine<Name>, "The record must say OUT_OF_LINE_READER.");    \
    void ReadOutOfLine(::Platform::RecordTag<Name>, const ::Platform::JsonReader& json, Name& record) { \
        ::Platform::RecordCodec<Name>::Read(json, record);                                              \
    }                                                                                                   \
    static_assert(true)

namespace Platform {

/// How a type is read and written. Specialise it for a type with a form of its own; either half may be left out:
///
///     static void Read(const JsonReader& json, T& value);
///     static void Write(JsonWriter& json, const T& value);
///
/// A class can also have the members `void ReadJson(const JsonReader&)` and `void WriteJson(JsonWriter&) const`.
template <class T>
struct Codec {
    static void Read(const JsonReader& json, T& value) { value.ReadJson(json); }
    static void Write(JsonWriter& json, const T& value) { value.WriteJson(json); }
};

/// Reads over a value: the members that the JSON lacks keep what they hold.
template <class T>
void ReadInto(const JsonReader& json, T& value) {
    Codec<T>::Read(json, value);
}

template <class T>
T Read(const JsonReader& json) {
    T value{};
    ReadInto(json, value);
    return value;
}

template <class T>
void Write(JsonWriter& json, const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        json.Text(value);
    } else {
        Codec<T>::Write(json, value);
    }
}

/// Writes one member of an object that is put together by hand.
template <class T>
void WriteMember(JsonWriter& json, std::string_view key, const T& value) {
    json.Key(key);
    Write(json, value);
}

/// Throws `JsonError`.
template <class T>
T FromJson(std::string_view text, ReadOptions options = {}) {
    return Read<T>(JsonReader(ParseJson(text), std::move(options)));
}

template <class T>
std::string ToJson(const T& value, WriteOptions options = {}) {
    JsonWriter json(options);
    Write(json, value);
    return std::move(json).Finish();
}

/// The JSON with every secret field masked.
template <class T>
std::string ToLogText(const T& value) {
    return ToJson(value, {.MasksSecrets = true});
}

/// The first half of `ReadFields`, for a record that is put together from several values.
template <Record T>
void ReadFieldValues(const JsonReader& json, T& record) {
    if (!json.IsObject()) json.FailExpecting("an object");
    if (json.IsStrict()) {
        std::vector<std::string_view> keys;
        ForEachField(record, [&](FieldInfo field, const auto&) { keys.push_back(field.Key); });
        json.RejectMembersOtherThan(keys);
    }
    ForEachField(record, [&](FieldInfo field, auto& member) {
        if (const auto value = json.FindMember(field.Key)) ReadInto(*value, member);
    });
}

/// The second half: calls the record's `AfterRead`, and reports a refusal at `json`.
template <class T>
void FinishReading(const JsonReader& json, T& record) {
    try {
        RecordAccess::AfterRead(record);
    } catch (const std::invalid_argument& refusal) {
        json.Fail(refusal.what());
    }
}

/// Reads a record's fields, for a codec that adds something to that.
template <Record T>
void ReadFields(const JsonReader& json, T& record) {
    ReadFieldValues(json, record);
    FinishReading(json, record);
}

/// Writes a record's fields into an object that is already open.
template <Record T>
void WriteFields(JsonWriter& json, const T& record) {
    ForEachField(record, [&](FieldInfo field, const auto& member) {
        json.FieldKey(field.Key);
        const bool isMasked = field.IsSecret && json.Options().MasksSecrets;
        isMasked ? json.Text("***") : Write(json, member);
    });
}

/// How a record is read and written field by field: inline, or in one file for a record that says OUT_OF_LINE_CODEC.
template <Record T>
struct RecordCodec {
    static void Read(const JsonReader& json, T& record) {
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
            if (json.IsNull() && !json.IsStrict()) {
                record = T{};
                return;
            }
        }
        ReadFields(json, record);
    }

    static void Write(JsonWriter& json, const T& record) {
        json.BeginObject();
        WriteFields(json, record);
        json.EndObject();
    }
};

template <Record T>
struct Codec<T> : RecordCodec<T> {};

template <class T>
concept RecordReadOutOfLine = Record<T> && requires(const JsonReader& json, T& record) {
    ReadOutOfLine(RecordTag<T>{}, json, record);
};

template <class T>
concept RecordWrittenOutOfLine = Record<T> && requires(JsonWriter& json, const T& record) {
    WriteOutOfLine(RecordTag<T>{}, json, record);
};

/// A record converted out of line: its codec calls the functions that its family's file compiles. A record that is
/// only read out of line is written inline, as any other record.
template <RecordReadOutOfLine T>
struct Codec<T> {
    static void Read(const JsonReader& json, T& record) { ReadOutOfLine(RecordTag<T>{}, json, record); }
    static void Write(JsonWriter& json, const T& record) {
        if constexpr (RecordWrittenOutOfLine<T>) {
            WriteOutOfLine(RecordTag<T>{}, json, record);
        } else {
            RecordCodec<T>::Write(json, record);
        }
    }
};

template <>
struct Codec<bool> {
    static void Read(const JsonReader& json, bool& value) { value = json.Bool(); }
    static void Write(JsonWriter& json, bool value) { json.Bool(value); }
};

template <std::signed_integral T>
struct Codec<T> {
    static void Read(const JsonReader& json, T& value) {
        value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(JsonWriter& json, T value) { json.Integer(value); }
};

template <std::unsigned_integral T>
struct Codec<T> {
    static void Read(const JsonReader& json, T& value) {
        value = static_cast<T>(json.Unsigned(std::numeric_limits<T>::max()));
    }
    static void Write(JsonWriter& json, T value) { json.Unsigned(value); }
};

template <>
struct Codec<float> {
    static void Read(const JsonReader& json, float& value);
    static void Write(JsonWriter& json, float value) { json.Number(value); }
};

template <>
struct Codec<double> {
    static void Read(const JsonReader& json, double& value) { value = json.Number(); }
    static void Write(JsonWriter& json, double value) { json.Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(const JsonReader& json, std::string& text) { text = json.IsNull() ? "" : json.Text(); }
    static void Write(JsonWriter& json, const std::string& text) { json.Text(text); }
};

std::int32_t ReadEnumerator(const JsonReader& json, const EnumerationTable& table);

/// Written as its number; read from its number or its name.
template <Enumeration E>
struct Codec<E> {
    static void Read(const JsonReader& json, E& value) { value = E{ReadEnumerator(json, TableOf<E>())}; }
    static void Write(JsonWriter& json, E value) { json.Integer(ToNumber(value)); }
};

/// A value that travels as its text, such as a GUID, a date-time or a version.
template <class T>
concept TextValue = HasToString<T> && !Record<T> && requires(std::string_view text) {
    { T::TryParse(text) } -> std::same_as<std::optional<T>>;
};

template <TextValue T>
struct Codec<T> {
    static void Read(const JsonReader& json, T& value) {
        const auto parsed = T::TryParse(json.Text());
        if (!parsed) json.Fail("the text is not a " + ShortTypeName(typeid(T)));
        value = *parsed;
    }
    static void Write(JsonWriter& json, const T& value) { json.Text(value.ToString()); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const JsonReader& json, std::optional<T>& value) {
        json.IsNull() ? value.reset() : ReadInto(json, value ? *value : value.emplace());
    }
    static void Write(JsonWriter& json, const std::optional<T>& value) {
        value ? Platform::Write(json, *value) : json.Null();
    }
};

/// Reading makes a new object: others may share the old one.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const JsonReader& json, std::shared_ptr<T>& value) {
        using Value = std::remove_const_t<T>;
        value = json.IsNull() ? nullptr : std::make_shared<Value>(Platform::Read<Value>(json));
    }
    static void Write(JsonWriter& json, const std::shared_ptr<T>& value) {
        value ? Platform::Write(json, *value) : json.Null();
    }
};

/// Written as what it holds. To be read, a family needs a codec of its own that tells its members apart.
template <class... Ts>
struct Codec<std::variant<Ts...>> {
    static void Write(JsonWriter& json, const std::variant<Ts...>& value) {
        std::visit([&](const auto& held) { Platform::Write(json, held); }, value);
    }
};

template <class Range>
void WriteList(JsonWriter& json, const Range& elements) {
    json.BeginList();
    for (const auto& element : elements) Write(json, element);
    json.EndList();
}

/// A null among plain records is dropped. Where a slot can be empty, the element is a `std::optional`.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const JsonReader& json, std::vector<T>& list) {
        std::vector<T> elements;
        const std::size_t size = json.IsNull() ? 0 : json.Size();
        for (std::size_t index = 0; index < size; ++index) {
            const auto element = json.Element(index);
            const bool isDropped = Record<T> && element.IsNull() && !json.IsStrict();
            if (!isDropped) elements.push_back(Platform::Read<T>(element));
        }
        list = std::move(elements);
    }
    static void Write(JsonWriter& json, const std::vector<T>& list) { WriteList(json, list); }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(const JsonReader& json, std::array<T, Size>& list) {
        if (json.Size() != Size) json.Fail(fmt::format("expected a list of {}, found one of {}", Size, json.Size()));
        for (std::size_t index = 0; index < Size; ++index) ReadInto(json.Element(index), list[index]);
    }
    static void Write(JsonWriter& json, const std::array<T, Size>& list) { WriteList(json, list); }
};

/// An object keyed by each key's text, which for an enumeration is its name or its number.
template <class Key, class Value, class Order>
struct Codec<std::map<Key, Value, Order>> {
    static void Read(const JsonReader& json, std::map<Key, Value, Order>& map) {
        map.clear();
        if (json.IsNull()) return;
        json.ForEachMember([&](const std::string& name, const JsonReader& value) {
            const auto key = ParseKey(name);
            if (!key) value.Fail("not a key of this map");
            map.insert_or_assign(*key, Platform::Read<Value>(value));
        });
    }

    static void Write(JsonWriter& json, const std::map<Key, Value, Order>& map) {
        json.BeginObject();
        for (const auto& [key, value] : map) WriteMember(json, fmt::format("{}", key), value);
        json.EndObject();
    }

private:
    static std::optional<Key> ParseKey(const std::string& name) {
        if constexpr (Enumeration<Key>) {
            const auto number = ParseNumber<std::int32_t>(name);
            return number ? Key{*number} : FromName<Key>(name);
        } else if constexpr (std::is_arithmetic_v<Key>) {
            const auto number = ParseNumber<Key>(name);
            return number && *number == *number ? number : std::nullopt; // "nan" has no place in an order
        } else if constexpr (TextValue<Key>) {
            return Key::TryParse(name);
        } else {
            return name;
        }
    }
};

} // namespace Platform
