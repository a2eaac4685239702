#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/json.h"

namespace Platform {

/// A member that can hold any JSON value: nothing, a tree kept as it was received, or a typed record, which is
/// written by its real class. Copies share what they hold, and nothing changes it.
class AnyJson {
public:
    AnyJson() = default;
    explicit AnyJson(JsonTree tree);

    template <Record T>
    AnyJson(T record) : _value(std::make_shared<const Held<T>>(std::move(record))) {}

    // Defined once, in the library: the variant's copies and destruction would otherwise be compiled in every file
    // that holds a record with such a member.
    AnyJson(const AnyJson& other);
    AnyJson(AnyJson&& other) noexcept;
    AnyJson& operator=(const AnyJson& other);
    AnyJson& operator=(AnyJson&& other) noexcept;
    ~AnyJson();

    bool HasValue() const { return !std::holds_alternative<std::monostate>(_value); }

    /// The typed record, if this holds exactly a T.
    template <class T>
    const T* GetIf() const {
        const auto* record = std::get_if<RecordPointer>(&_value);
        const auto* held = record ? dynamic_cast<const Held<T>*>(record->get()) : nullptr;
        return held ? &held->Value : nullptr;
    }

    /// The value as a T, converted member by member unless it is one; none for nothing. Throws `JsonError`.
    template <class T>
    std::optional<T> As() const {
        if (!HasValue()) return std::nullopt;
        if (const T* record = GetIf<T>()) return *record;
        return Read<T>(Reader());
    }

    /// The value as JSON, whichever way it is held.
    JsonReader Reader() const;

    /// The dotted name of the typed record's class; none for nothing and for a tree.
    std::optional<std::string> TypeName() const;

    void ReadJson(const JsonReader& json);
    void WriteJson(JsonWriter& json) const;

private:
    struct HeldRecord {
        virtual ~HeldRecord() = default;
        virtual void WriteTo(JsonWriter& json) const = 0;
        virtual std::string TypeName() const = 0;
    };

    template <class T>
    struct Held final : HeldRecord {
        explicit Held(T value) : Value(std::move(value)) {}
        void WriteTo(JsonWriter& json) const override { Write(json, Value); }
        std::string TypeName() const override { return DottedTypeName<T>(); }

        T Value;
    };

    using RecordPointer = std::shared_ptr<const HeldRecord>;

    std::variant<std::monostate, JsonTree, RecordPointer> _value;
};

} // namespace Platform
