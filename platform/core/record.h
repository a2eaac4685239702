#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

/// A record declares each field once, and that line is all that JSON and YAML need:
///
///     struct BotPlayerModel {
///         RECORD(BotPlayerModel);
///         FIELD(Guid, BotId);
///         FIELD(bool, IsBot, true);
///     };
///
/// A derived record names its base, RECORD(Derived, Base), and has the base's fields before its own.
#define RECORD(Name, ...)                                                                                \
    using RecordType = Name;                                                                             \
    using RecordBases = ::Platform::BaseList<__VA_ARGS__>;                                               \
    [[maybe_unused]] static constexpr ::Platform::FieldSlot<0> NextFieldSlot(::Platform::FieldSlot<0>) { \
        return {};                                                                                       \
    }                                                                                                    \
    friend struct ::Platform::RecordAccess

/// In a record that many files read or write: its JSON and YAML conversions are compiled once, in the file of its
/// family that says DEFINE_OUT_OF_LINE_CODEC(Name) in the record's namespace, and every other file calls them. The
/// records that it holds are read by their own codecs, out of line or not.
///
///     struct PlayerModel : UserInfoModel {
///         RECORD(PlayerModel, UserInfoModel);
///         OUT_OF_LINE_CODEC;
///         ...
///
/// The functions take a tag of the exact class, so that a record derived from this one never converts to it.
#define OUT_OF_LINE_CODEC                                                                       \
    OUT_OF_LINE_READER;                                                                         \
    friend void WriteOutOfLine(::Platform::RecordTag<RecordType>, ::Platform::JsonWriter& json, \
                               const RecordType& record)

/// The same for reading alone, with DEFINE_OUT_OF_LINE_READER(Name), for a record that is read but never written,
/// such as a data asset whose fields name sprites. Writing it, if a file does, stays inline.
#define OUT_OF_LINE_READER \
    friend void ReadOutOfLine(::Platform::RecordTag<RecordType>, const ::Platform::JsonReader& json, RecordType& record)

/// A data member, zero or empty unless further arguments initialise it. Its key is its name, less a leading
/// underscore. A type with a comma in it needs an alias.
#define FIELD(Type, Name, ...)                                           \
    GLIMORA_LIST_FIELD(visit(::Platform::FieldInfo(#Name), record.Name)) \
    Type Name {                                                          \
        __VA_ARGS__                                                      \
    }

/// A field whose key is not its name.
#define FIELD_AS(Key, Type, Name, ...)                                 \
    GLIMORA_LIST_FIELD(visit(::Platform::FieldInfo(Key), record.Name)) \
    Type Name {                                                        \
        __VA_ARGS__                                                    \
    }

/// A field that a record's log form masks.
#define SECRET_FIELD(Type, Name, ...)                                          \
    GLIMORA_LIST_FIELD(visit(::Platform::FieldInfo(#Name, true), record.Name)) \
    Type Name {                                                                \
        __VA_ARGS__                                                            \
    }

/// A const member function whose result is written with the fields, and ignored on reading. Its body may follow.
#define COMPUTED_FIELD(Type, Name)                                                               \
    GLIMORA_LIST_FIELD(if constexpr (std::is_const_v<std::remove_reference_t<decltype(record)>>) \
                           visit(::Platform::FieldInfo(#Name), record.Name()))                   \
    Type Name() const

// The fields number themselves. Each takes the slot that the best `NextFieldSlot` overload so far returns, and adds a
// better overload that returns the slot after it.
#define GLIMORA_FREE_SLOT decltype(NextFieldSlot(::Platform::LastFieldSlot{}))
#define GLIMORA_LIST_FIELD(Visit)                                                                            \
    static void VisitField(GLIMORA_FREE_SLOT, [[maybe_unused]] auto& record, [[maybe_unused]] auto& visit) { \
        Visit;                                                                                               \
    }                                                                                                        \
    [[maybe_unused]] static constexpr ::Platform::SlotAfter<GLIMORA_FREE_SLOT> NextFieldSlot(                \
        ::Platform::SlotAfter<GLIMORA_FREE_SLOT>) {                                                          \
        return {};                                                                                           \
    }

namespace Platform {

class JsonReader;
class JsonWriter;

template <class T>
struct RecordTag {};

struct FieldInfo {
    constexpr explicit FieldInfo(std::string_view name, bool isSecret = false)
        : Key(name.substr(name.starts_with('_') ? 1 : 0)), IsSecret(isSecret) {}

    std::string_view Key;
    bool IsSecret;
};

template <int N>
struct FieldSlot : FieldSlot<N - 1> {
    static constexpr int Index = N;
};

template <>
struct FieldSlot<0> {
    static constexpr int Index = 0;
};

/// A record with more fields than this does not compile.
using LastFieldSlot = FieldSlot<64>;

template <class Slot>
using SlotAfter = FieldSlot<Slot::Index + 1>;

template <class... Bases>
struct BaseList {};

/// The friend of every record, so that fields can be private.
struct RecordAccess {
    template <class T>
    static constexpr bool IsRecord() {
        return requires {
            requires std::is_same_v<typename T::RecordType, T>;
        };
    }

    template <class Self, class Visitor>
    static void Visit(Self& record, Visitor& visit) {
        using T = std::remove_const_t<Self>;
        constexpr int Count = decltype(T::NextFieldSlot(LastFieldSlot{}))::Index;
        static_assert(Count <= LastFieldSlot::Index, "The record has too many fields.");
        VisitBases(record, visit, typename T::RecordBases{});
        VisitOwn<T>(record, visit, std::make_integer_sequence<int, Count>{});
    }

    /// The value as the nearest record that its class is or derives from.
    template <class T>
    static auto& NearestRecord(T& value) {
        return static_cast<typename T::RecordType&>(value);
    }

    /// A record may have a member `AfterRead()`, to complete what was read or refuse it with `std::invalid_argument`.
    template <class T>
    static void AfterRead(T& record) {
        if constexpr (requires { record.AfterRead(); }) record.AfterRead();
    }

private:
    template <class Self, class Visitor, class... Bases>
    static void VisitBases([[maybe_unused]] Self& record, [[maybe_unused]] Visitor& visit, BaseList<Bases...>) {
        (Visit<std::conditional_t<std::is_const_v<Self>, const Bases, Bases>>(record, visit), ...);
    }

    template <class T, class Self, class Visitor, int... Index>
    static void VisitOwn([[maybe_unused]] Self& record, [[maybe_unused]] Visitor& visit,
                         std::integer_sequence<int, Index...>) {
        (T::VisitField(FieldSlot<Index>{}, record, visit), ...);
    }
};

template <class T>
concept Record = RecordAccess::IsRecord<std::remove_const_t<T>>();

/// Calls `visit(FieldInfo, member)` for each field in the order declared. Only a const record shows computed fields.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor visit) {
    RecordAccess::Visit(record, visit);
}

} // namespace Platform
