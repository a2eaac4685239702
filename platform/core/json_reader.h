#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

/// Text that is not JSON or YAML, or a value that does not fit its field. The message names the field, and never
/// quotes a text value, which could be a secret.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed JSON or YAML document, or a part of one. It never changes, so copies share it.
using JsonTree = std::shared_ptr<const nlohmann::ordered_json>;

/// Documents nested deeper than this are refused.
inline constexpr std::size_t MaxJsonDepth = 64;

JsonTree ParseJson(std::string_view text);

/// What a codec needs beyond the value itself, such as the scene in which a reference is to be found.
class ReadContext {
public:
    virtual ~ReadContext() = default;
};

struct ReadOptions {
    /// The file, or whatever else an error should begin with.
    std::string Source;
    /// For hand-written data: an unknown member or enumeration number is an error, not news from a newer peer.
    bool IsStrict = false;
    ReadContext* Context = nullptr;
};

/// One value of a document. It knows the way that led to it, so every error names the field.
///
/// A reader keeps its document alive and may be stored. Asking for the wrong type throws `JsonError`.
class JsonReader {
public:
    explicit JsonReader(JsonTree tree, ReadOptions options = {});

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;
    std::uint64_t Unsigned(std::uint64_t highest) const;
    double Number() const;
    const std::string& Text() const;

    /// The number of a list's elements.
    std::size_t Size() const;
    JsonReader Element(std::size_t index) const;

    /// The member with exactly this name or, failing that, one that differs only in ASCII case.
    std::optional<JsonReader> FindMember(std::string_view name) const;
    JsonReader Member(std::string_view name) const;
    /// In the document's order.
    void ForEachMember(const std::function<void(const std::string& name, const JsonReader& value)>& visit) const;
    void RejectMembersOtherThan(std::span<const std::string_view> names) const;

    /// This value as a document of its own.
    JsonTree Tree() const;

    bool IsStrict() const;
    /// The same value, read with another context.
    JsonReader WithContext(ReadContext& context) const;

    template <class T>
    T& Context() const {
        if (auto* context = dynamic_cast<T*>(_context)) return *context;
        Fail("this kind of value cannot be read here");
    }

    /// "file: Players[0].Score"
    std::string Location() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

private:
    struct Document;

    JsonReader At(const nlohmann::ordered_json& value) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
    ReadContext* _context;
};

} // namespace Platform
