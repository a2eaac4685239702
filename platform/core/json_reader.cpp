/*
 * Turns JSON text into a shared tree that does not change afterwards, and gives checked, typed
 * access to its values. The library's parser sends events to a builder, which fills the tree in
 * place. A reader is a pointer to one value plus a shared record of the whole document, so
 * stepping to an element or member copies no data. Every location in an error is found by
 * searching the tree for the value's address, so a reader's value must always lie inside its own
 * document's tree.
 */
#include "platform/core/json_reader.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

/// The way from `from` down to `sought`. It is searched for only when an error needs it, so reading costs nothing.
std::optional<std::string> FindPath(const Json& from, const Json& sought) {
    // Compares addresses, not contents, so an equal value elsewhere in the tree is never mistaken
    // for the sought one.
    if (&from == &sought) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items()) {
        if (const auto rest = FindPath(child.value(), sought)) {
            // Each level puts its own step before the rest: the score of the first player gives
            // ".Players[0].Score".
            return (from.is_array() ? '[' + child.key() + ']' : '.' + child.key()) + *rest;
        }
    }
    return std::nullopt;
}

std::string PathTo(const Json& value, const Json& root) {
    // `value()` throws `std::bad_optional_access` if the value is not part of the tree under
    // `root`.
    const auto path = FindPath(root, value).value();
    return path.substr(path.starts_with('.') ? 1 : 0);
}

std::string Describe(const Json& value) {
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    // Only values other than texts and containers get this far, such as null, true or 12, and they
    // are shown as they are.
    return value.dump();
}

/// Builds the tree from the parser's events. Unlike the library's own builder it limits the depth, takes linear time
/// for a wide object, and knows which field it was in when the text broke off.
class TreeBuilder {
public:
    // Starting at the root gives the first value a place to go, and an error before any value an
    // empty path.
    explicit TreeBuilder(Json& root) : _root(root), _latest(&root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) { return Add(value); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    // JSON text has no binary values; the library's interface merely demands the function.
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // Appends to the underlying vector without looking for an equal key, so duplicates all
        // stay in the tree. The null holds the place until the value arrives, and lets an error
        // after `{"a":` name the field a.
        _latest = &_open.back()->get_ref<Json::object_t&>().emplace_back(std::move(name), nullptr).second;
        return true;
    }

    // The library's message quotes the text around the error, which could be a token.
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) {
        Fail(fmt::format("the JSON is malformed or cut short at byte {}", position));
    }

private:
    bool Add(Json value) {
        // A list element needs a new slot. For a member, `key` has already made the slot, and for
        // the outermost value it is the root.
        if (!_open.empty() && _open.back()->is_array()) _latest = &_open.back()->emplace_back();
        *_latest = std::move(value);
        return true;
    }

    bool Open(Json container) {
        Add(std::move(container));
        // Checked after the container is in the tree, so that the error can name it. With a limit
        // of 64, the 64th open container is accepted and the 65th refused.
        if (_open.size() == MaxJsonDepth) Fail("the JSON is nested too deeply");
        _open.push_back(_latest);
        return true;
    }

    bool Close() {
        // An error after the closing bracket then names the container rather than its last child:
        // `{"a":[1,2] x` is reported at a, not at a[1].
        _latest = _open.back();
        _open.pop_back();
        return true;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        const auto path = PathTo(*_latest, _root);
        throw JsonError(path.empty() ? problem : path + ": " + problem);
    }

    Json& _root;
    // The value written last or, after a key, the slot that waits for its value.
    Json* _latest;
    // The containers not closed yet, outermost first. The pointers stay valid because a container
    // gets no further child, and so cannot move its children, while one of them is open.
    std::vector<Json*> _open;
};

const Json::object_t& MembersOf(const JsonReader& reader, const Json& value) {
    if (!value.is_object()) reader.FailExpecting("an object");
    return value.get_ref<const Json::object_t&>();
}

} // namespace

JsonTree ParseJson(std::string_view text) {
    auto root = std::make_shared<Json>();
    TreeBuilder builder(*root);
    // Text left over after the first value is an error too. Errors reach `parse_error`, which
    // throws, so the result is not consulted.
    Json::sax_parse(text, &builder);
    return root;
}

// What all readers descended from one share. The context is not here, since it can differ between
// them.
struct JsonReader::Document {
    JsonTree Root;
    std::string Source;
    bool IsStrict;
};

// `_value` is taken here because the body moves `tree` away.
JsonReader::JsonReader(JsonTree tree, ReadOptions options) : _value(tree.get()), _context(options.Context) {
    if (!tree) throw std::invalid_argument("A JSON reader needs a document.");
    _document = std::make_shared<Document>(Document{std::move(tree), std::move(options.Source), options.IsStrict});
}

bool JsonReader::IsNull() const {
    return _value->is_null();
}

bool JsonReader::IsBool() const {
    return _value->is_boolean();
}

bool JsonReader::IsNumber() const {
    return _value->is_number();
}

bool JsonReader::IsInteger() const {
    return _value->is_number_integer();
}

bool JsonReader::IsText() const {
    return _value->is_string();
}

bool JsonReader::IsList() const {
    return _value->is_array();
}

bool JsonReader::IsObject() const {
    return _value->is_object();
}

bool JsonReader::Bool() const {
    if (!IsBool()) FailExpecting("true or false");
    return _value->get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t lowest, std::int64_t highest) const {
    // The parser stores numbers without a minus as unsigned. Converted blindly,
    // 18446744073709551615 would become -1 and could pass the range check.
    const bool wouldWrap = _value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>());
    if (IsInteger() && !wouldWrap) {
        const auto number = _value->get<std::int64_t>();
        if (number >= lowest && number <= highest) return number;
    }
    FailExpecting(fmt::format("a whole number from {} to {}", lowest, highest));
}

std::uint64_t JsonReader::Unsigned(std::uint64_t highest) const {
    // A number written with a minus is stored as signed: -0 passes as 0, while -1 is refused
    // before it could wrap to a huge value.
    if (_value->is_number_unsigned() || (IsInteger() && _value->get<std::int64_t>() >= 0)) {
        const auto number = _value->get<std::uint64_t>();
        if (number <= highest) return number;
    }
    FailExpecting(fmt::format("a whole number from 0 to {}", highest));
}

double JsonReader::Number() const {
    if (!IsNumber()) FailExpecting("a number");
    return _value->get<double>();
}

const std::string& JsonReader::Text() const {
    if (!IsText()) FailExpecting("a text");
    // The reference points into the tree, so it is good only while something keeps the document
    // alive.
    return _value->get_ref<const std::string&>();
}

std::size_t JsonReader::Size() const {
    if (!IsList()) FailExpecting("a list");
    return _value->size();
}

JsonReader JsonReader::Element(std::size_t index) const {
    // `Size` also refuses anything but a list, which must happen before the unchecked indexing
    // below.
    if (index >= Size()) Fail(fmt::format("the list has no element {}", index));
    return At((*_value)[index]);
}

std::optional<JsonReader> JsonReader::FindMember(std::string_view name) const {
    const Json* exact = nullptr;
    const Json* alike = nullptr;
    for (const auto& [key, value] : MembersOf(*this, *_value)) {
        // The scan does not stop at a match, so the last duplicate wins. For "Id",
        // `{"id":1,"ID":2}` gives 2, but an exact "Id" anywhere takes precedence.
        if (EqualsIgnoringAsciiCase(key, name)) (key == name ? exact : alike) = &value;
    }
    if (!exact && !alike) return std::nullopt;
    return At(exact ? *exact : *alike);
}

JsonReader JsonReader::Member(std::string_view name) const {
    if (auto member = FindMember(name)) return std::move(*member);
    Fail(fmt::format("the member {} is missing", name));
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const {
    for (const auto& [key, value] : MembersOf(*this, *_value)) visit(key, At(value));
}

void JsonReader::RejectMembersOtherThan(std::span<const std::string_view> names) const {
    ForEachMember([&](const std::string& key, const JsonReader& value) {
        if (std::ranges::none_of(names, [&](std::string_view name) { return EqualsIgnoringAsciiCase(name, key); })) {
            // Fails on the member's own reader, so that the location names the unknown field and
            // not the object around it.
            value.Fail(fmt::format("no such field; there are: {}", fmt::join(names, ", ")));
        }
    });
}

JsonTree JsonReader::Tree() const {
    // Shares ownership of the whole document but points at this value: nothing is copied, and the
    // rest of the document stays in memory as well.
    return {_document->Root, _value};
}

bool JsonReader::IsStrict() const {
    return _document->IsStrict;
}

JsonReader JsonReader::WithContext(ReadContext& context) const {
    JsonReader reader = *this;
    // The context is not owned, and readers made from this one carry the same pointer, so it must
    // outlive them all.
    reader._context = &context;
    return reader;
}

std::string JsonReader::Location() const {
    const auto path = PathTo(*_value, *_document->Root);
    const auto& source = _document->Source;
    return source.empty() || path.empty() ? source + path : source + ": " + path;
}

void JsonReader::Fail(std::string_view problem) const {
    const auto location = Location();
    throw JsonError(location.empty() ? std::string(problem) : fmt::format("{}: {}", location, problem));
}

void JsonReader::FailExpecting(std::string_view expected) const {
    Fail(fmt::format("expected {}, found {}", expected, Describe(*_value)));
}

// `value` must belong to this document's tree, or a later `Location` cannot find it.
JsonReader JsonReader::At(const Json& value) const {
    JsonReader reader = *this;
    reader._value = &value;
    return reader;
}

} // namespace Platform
