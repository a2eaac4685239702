/*
 * Checks how records declared with the field macros are turned into JSON and back, and how YAML is
 * read through the same JsonReader. The types at the top are the samples: between them they cover
 * inheritance, private, secret and computed fields, and converters compiled inline or out of line.
 * JSON is read leniently, with unknown members ignored, while YAML read through Read refuses them
 * and names the file and the path. The later tests turn to AnyJson, which holds either a typed
 * record or received JSON, and to the limits on depth, aliases and size.
 */
#include <gmock/gmock.h>

#include "platform/core/any_json.h"
#include "platform/core/date_time.h"
#include "platform/core/guid.h"
#include "platform/core/yaml.h"

namespace Platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The values have gaps on purpose: Spades is 0, and numbers such as 1, 3 or 99 have no name, which
// the tests use for unknown values.
ENUMERATION(Suit, Hearts = -1, Spades, Clubs = 7, );

struct Card {
    RECORD(Card);
    FIELD(Platform::Suit, Suit, Suit::Clubs);
    FIELD(int, Rank, 2);

    // Becomes the middle part of the type name that AnyJson reports, Platform.Cards.Card.
    static constexpr std::string_view TypeFeature = "Cards";
};

struct Seat {
    RECORD(Seat);
    OUT_OF_LINE_CODEC;
    FIELD(Guid, UserId);
    // ToJson writes the real value of a secret field, while ToLogText puts *** in its place.
    SECRET_FIELD(std::optional<std::string>, Token);
};

using Odds = std::map<Suit, float>;

// Naming Seat in RECORD is what brings in the base's fields, and these are written before the
// hand's own.
struct Hand : Seat {
    RECORD(Hand, Seat);
    FIELD(std::optional<std::vector<Card>>, Cards);
    // The type is qualified because the field has the same name and would otherwise hide it.
    FIELD(Platform::Odds, Odds);
    // The name in JSON is given outright here instead of being taken from the field.
    FIELD_AS("dealt_at", DateTime, DealtAt);
    FIELD(std::uint32_t, Chips);
    FIELD(AnyJson, Extra);
    // Worked out anew at each writing and never read: a received value of the wrong type is
    // ignored.
    COMPUTED_FIELD(bool, IsEmpty) { return !Cards || Cards->empty(); }
};

class Dealer {
public:
    int Speed() const { return _speed; }

private:
    RECORD(Dealer);
    OUT_OF_LINE_CODEC;
    // The leading underscore is dropped in JSON and YAML, so this field is read and written as
    // speed.
    FIELD(int, _speed);
    FIELD(std::string, _name);
    FIELD(std::vector<Card>, _deck);

    // Runs once the fields are filled. What it throws reaches the caller as a JsonError with the
    // file's name before the message.
    void AfterRead() const {
        if (_speed < 0) throw std::invalid_argument("the speed is negative");
    }
};

// Seat and Dealer are converted out of line: the tests that follow hold for them as for the records that are not.
DEFINE_OUT_OF_LINE_CODEC(Seat);
DEFINE_OUT_OF_LINE_CODEC(Dealer);

struct Table {
    RECORD(Table);
    OUT_OF_LINE_CODEC;
    FIELD(std::vector<Hand>, Hands);
};

DEFINE_OUT_OF_LINE_CODEC(Table);

struct Room {
    RECORD(Room);
    FIELD(std::optional<Platform::Table>, Table);
};

// Both this record and its base are converted out of line, so the base's fields must still come
// along.
struct HeadSeat : Seat {
    RECORD(HeadSeat, Seat);
    OUT_OF_LINE_CODEC;
    FIELD(int, Tier);
};

DEFINE_OUT_OF_LINE_CODEC(HeadSeat);

/// Has a form for reading only, as a sprite does in a data asset.
struct Stake {
    // The range is part of the reading: an ante of 500 is refused with the path of the field.
    void ReadJson(const JsonReader& json) { Chips = static_cast<int>(json.Integer(0, 100)); }
    int Chips = 0;
};

/// Read from a file and never written, so only its reading is compiled out of line.
struct Rules {
    RECORD(Rules);
    OUT_OF_LINE_READER;
    FIELD(Stake, Ante);
    FIELD(std::optional<Platform::Seat>, Host);
};

DEFINE_OUT_OF_LINE_READER(Rules);

TEST(Json, WritesBaseFieldsFirstWithNullsAndComputedFields) {
    EXPECT_EQ(ToJson(Hand{}), R"({"UserId":"00000000-0000-0000-0000-000000000000","Token":null,"Cards":null,"Odds":{},)"
                              R"("dealt_at":"0001-01-01T00:00:00","Chips":0,"Extra":null,"IsEmpty":true})");
}

TEST(Json, RoundTripKeepsEmptyUnknownAndUntypedValues) {
    // Covers values that are easily lost: an empty token is not null, Suit 99 and key 8 have no
    // name and stay numbers, and the odds and chips reach the largest float and 32-bit number.
    // Suits are written as numbers in fields but by name as map keys.
    const std::string text =
        R"({"UserId":"0f8fad5b-d9cb-469f-a165-70867728950e","Token":"","Cards":[{"Suit":99,"Rank":-3}],)"
        R"("Odds":{"Hearts":0.1,"Clubs":3.4028235e+38,"8":2.0},"dealt_at":"2024-02-29T23:59:59.1234567Z",)"
        R"("Chips":4294967295,"Extra":{"z":[1,"ş\n"],"a":null},"IsEmpty":false})";
    EXPECT_EQ(ToJson(FromJson<Hand>(text)), text);
}

TEST(Json, ReadsLikeTheServers) {
    // Names match whatever their case, as do the names of enumeration values, and the unknown
    // member is skipped.
    const auto hand = FromJson<Hand>(R"({"Chips":1,"chips":2,"cards":[null,{"suit":"hearts"}],"isEmpty":7,"new":1})");
    EXPECT_EQ(hand.Chips, 1u) << "the exact name wins";
    ASSERT_EQ(hand.Cards.value().size(), 1u) << "a null among records is dropped";
    EXPECT_EQ(hand.Cards->front().Suit, Suit::Hearts);
    EXPECT_EQ(hand.Cards->front().Rank, 2) << "a missing member keeps its constructed value";

    Hand cleared = hand;
    // ReadInto changes only the members that are present: the null clears the cards, while the
    // chips keep their 1.
    ReadInto(JsonReader(ParseJson(R"({"Cards":null})")), cleared);
    EXPECT_FALSE(cleared.Cards);
    EXPECT_EQ(cleared.Chips, 1u);
}

TEST(Json, BadInputNamesTheFieldAndQuotesNoText) {
    // Each input is paired with the path and message it must give. 2147483648 is one more than an
    // int holds, 18446744073709551615 would become -1 if it were merely cast, and 1e39 is beyond a
    // float. The long run of brackets must end in an error and not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Cards":[{},{"Rank":"hunter2"}]})", "Cards[1].Rank: expected a whole number"},
        {R"({"Cards":[{"Rank":2147483648}]})", "Cards[0].Rank: expected a whole number"},
        {R"({"Cards":[{"Rank":18446744073709551615}]})", "Cards[0].Rank: expected a whole number"},
        {R"({"Cards":[{"Rank":1.5}]})", "Cards[0].Rank: expected a whole number"},
        {R"({"Cards":[{"Suit":"hunter2"}]})", "Cards[0].Suit: expected one of: Hearts, Spades, Clubs"},
        {R"({"Cards":{}})", "Cards: expected a list"},
        {R"({"Chips":-1})", "Chips: expected a whole number"},
        {R"({"Chips":null})", "Chips: expected a whole number"},
        {R"({"Odds":{"Clubs":1e39}})", "Odds.Clubs: expected a single-precision number"},
        {R"({"Odds":{"Cups":1}})", "Odds.Cups: not a key"},
        {R"({"UserId":"hunter2"})", "UserId: the text is not a Guid"},
        {R"({"Chips":1,"Token":"hunter2)", "Token: the JSON is malformed or cut short"},
        {R"({"Extra":)" + std::string(100'000, '['), "nested too deeply"},
        {"[]", "expected an object"},
        {"{} {}", "malformed"},
        {"", "malformed"},
    };
    for (const auto& each : cases) {
        // hunter2 plays the secret in the input. It must not turn up in a message, since messages
        // may end up in logs.
        EXPECT_THAT([&] { FromJson<Hand>(each.first); },
                    ThrowsMessage<JsonError>(AllOf(HasSubstr(each.second), Not(HasSubstr("hunter2")))));
    }
}

TEST(Json, OptionsReachTypedPayloadsButNotMapKeys) {
    Hand hand;
    hand.Odds[Suit::Clubs] = 1;
    // Extra holds a typed record here, so the writer still knows its fields and can apply the
    // naming and the mask to them.
    hand.Extra = Seat{.Token = "hunter2"};

    // Camel case changes the names of members only; Clubs is a map key, thus data, and stays as it
    // is.
    EXPECT_THAT(ToJson(hand, {.IsCamelCase = true}),
                AllOf(HasSubstr(R"("odds":{"Clubs":1.0})"), HasSubstr(R"("token":"hunter2")")));
    EXPECT_THAT(ToLogText(hand), AllOf(HasSubstr(R"("Token":"***")"), Not(HasSubstr("hunter2"))));
}

TEST(Json, RecordsConvertedOutOfLineNestEitherWay) {
    const std::string text = R"({"Table":{"Hands":[{"UserId":"0f8fad5b-d9cb-469f-a165-70867728950e","Token":"hunter2",)"
                             R"("Cards":[{"Suit":7,"Rank":5}],"Odds":{},"dealt_at":"0001-01-01T00:00:00","Chips":3,)"
                             R"("Extra":{"UserId":"00000000-0000-0000-0000-000000000000","Token":"hunter2","Tier":4},)"
                             R"("IsEmpty":false}]}})";
    const auto room = FromJson<Room>(text);
    const Hand& hand = room.Table.value().Hands.at(0);
    // Hand inherits from a record with an out-of-line converter. If that one were used for the
    // hand, the fields beyond the seat would be lost.
    EXPECT_EQ(hand.Chips, 3u) << "a hand derived from an out-of-line seat is read as a hand";
    EXPECT_EQ(hand.Cards.value().at(0).Rank, 5);

    Room typed = room;
    // Reading left plain JSON in Extra. With a typed record in its place the output must be the
    // same text, letter for letter.
    typed.Table->Hands[0].Extra = HeadSeat{{.Token = "hunter2"}, 4};
    EXPECT_EQ(ToJson(typed), text);
    EXPECT_THAT(ToLogText(typed), Not(HasSubstr("hunter2")));
    EXPECT_EQ(typed.Table->Hands[0].Extra.As<HeadSeat>().value().Tier, 4);

    // A tier belongs to HeadSeat and not to Hand, so the strict reading refuses it, and the path
    // shows the names as the file spells them.
    EXPECT_THAT([] { Read<Room>(ParseYaml("table: {hands: [{chips: 1, tier: 2}]}", "room.yaml")); },
                ThrowsMessage<JsonError>(HasSubstr("room.yaml: table.hands[0].tier: no such field")));
    EXPECT_EQ(FromJson<Room>(R"({"Table":{"Hands":[null]}})").Table.value().Hands.size(), 0u);
}

TEST(Json, InvalidUtf8IsReplaced) {
    // The byte FF occurs nowhere in valid UTF-8, so it is replaced by U+FFFD and the output stays
    // valid.
    EXPECT_EQ(ToJson(std::string("a\xFF")), "\"a\uFFFD\"");
}

TEST(Json, WriterRefusesCallsThatMakeNoJson) {
    JsonWriter json;
    json.BeginObject();
    // In an object a name must come before a value, so a bare null is refused; so are closing a
    // list that was never opened and finishing while the object is open.
    EXPECT_THROW(json.Null(), std::logic_error);
    EXPECT_THROW(json.EndList(), std::logic_error);
    EXPECT_THROW(std::move(json).Finish(), std::logic_error);
}

TEST(AnyJson, GivesTheRecordHoweverItIsHeld) {
    const AnyJson typed = Card{.Rank = 9};
    EXPECT_EQ(typed.As<Card>().value().Rank, 9);
    EXPECT_EQ(typed.Reader().Member("rank").Integer(0, 10), 9);
    EXPECT_EQ(typed.TypeName(), "Platform.Cards.Card");

    const auto received = FromJson<AnyJson>(ToJson(typed));
    // GetIf finds only a record that is held as such, and received JSON is not. As also converts,
    // so it gives the card in both cases.
    EXPECT_EQ(received.GetIf<Card>(), nullptr);
    EXPECT_EQ(received.As<Card>().value().Rank, 9);
    EXPECT_FALSE(FromJson<AnyJson>("null").As<Card>());
}

TEST(Yaml, FillsPrivateFields) {
    // The quotes make 12 a text; without them the name is refused, as a case further down shows.
    const auto dealer = Read<Dealer>(ParseYaml("{speed: 3, name: '12', deck: [{suit: spades}]}", ""));
    EXPECT_EQ(dealer.Speed(), 3);
    // Suit 0 is Spades, and the rank that the YAML leaves out keeps its default of 2.
    EXPECT_EQ(ToJson(dealer), R"({"speed":3,"name":"12","deck":[{"Suit":0,"Rank":2}]})");
}

TEST(Yaml, ReadsARecordThatIsReadOutOfLineOnly) {
    const auto rules = Read<Rules>(ParseYaml("{ante: 5, host: {token: x}}", ""));
    EXPECT_EQ(rules.Ante.Chips, 5);
    EXPECT_EQ(rules.Host.value().Token, "x");
    EXPECT_THAT([] { Read<Rules>(ParseYaml("{ante: 500}", "rules.yaml")); },
                ThrowsMessage<JsonError>(HasSubstr("rules.yaml: ante")));
}

std::string Repeated(std::string_view text, std::size_t times) {
    std::string repeated;
    for (std::size_t time = 0; time < times; ++time) repeated += text;
    return repeated;
}

TEST(Yaml, MistakesFailWithFileAndPath) {
    // Unlike in JSON, a null among records is an error here. An alias within its own anchor would
    // never end, and depth is limited both for brackets and for dashes, which nest by repetition
    // on one line.
    const std::pair<std::string, std::string> cases[] = {
        {"deck: [{rnak: 3}]", "dealer.yaml: deck[0].rnak: no such field; there are: Suit, Rank"},
        {"deck: [{suit: 5}]", "dealer.yaml: deck[0].suit: expected one of"},
        {"deck: [~]", "dealer.yaml: deck[0]: expected an object"},
        {"name: 12", "dealer.yaml: name: expected a text"},
        {"speed: -1", "dealer.yaml: the speed is negative"},
        {"speed: 1\nspeed: 2", "dealer.yaml: line 2: the key speed is given twice"},
        {"deck: &self [*self]", "dealer.yaml: line 1: an alias names a value that holds it"},
        {"deck: [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[&deep "
         "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]\n"
         "name: [[*deep]]",
         "nested too deeply"},
        {"deck: " + std::string(1000, '[') + std::string(1000, ']'), "dealer.yaml: line 1: nested too deeply"},
        {"deck:\n" + Repeated("- ", 1000) + "x", "dealer.yaml: line 2: nested too deeply"},
        {"deck: [", "dealer.yaml: line 1"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Read<Dealer>(ParseYaml(each.first, "dealer.yaml")); },
                    ThrowsMessage<JsonError>(HasSubstr(each.second)));
    }
}

TEST(Yaml, AliasesStandForABoundedAmount) {
    // Each level names the one before nine times: nine levels would stand for 387,420,489 values.
    std::string bomb = "a0: &a0 [x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 9; ++level)
        bomb +=
            fmt::format("a{0}: &a{0} [{1}]\n", level, fmt::join(std::vector(9, fmt::format("*a{}", level - 1)), ","));
    EXPECT_THAT([&] { ParseYaml(bomb, "settings.yaml"); },
                ThrowsMessage<JsonError>(
                    HasSubstr("settings.yaml: line 5: the aliases stand for more than 100000 values and letters")));

    // A text of n letters weighs n + 1, and so does each alias of it.
    const auto named = [](std::size_t letters) {
        return fmt::format("{{first: &text {}, again: *text}}", std::string(letters, 'x'));
    };
    // The text weighs exactly the limit with its one extra and is accepted. Only the alias counts,
    // as the anchored text along with it would make twice the limit.
    EXPECT_EQ(ParseYaml(named(MaxYamlAliasExpansion - 1), "").Member("again").Text().size(), MaxYamlAliasExpansion - 1);
    EXPECT_THAT([&] { ParseYaml(named(MaxYamlAliasExpansion), ""); },
                ThrowsMessage<JsonError>(HasSubstr("line 1: the aliases stand for more than")));

    const auto copied = ParseYaml("base: &base {size: [1, 2], tint: gold}\nother: *base", "");
    EXPECT_EQ(copied.Member("other").Member("size").Element(1).Integer(0, 9), 2);
    EXPECT_EQ(copied.Member("other").Member("tint").Text(), "gold");
}

TEST(Yaml, TakesALongMapButNoLongerText) {
    std::string map;
    // The 32 bytes left over hold the last line added and the extra key below, so the size limit
    // can't be what refuses them.
    for (int key = 0; map.size() < MaxYamlSize - 32; ++key) map += fmt::format("k{0}: {0}\n", key);
    EXPECT_EQ(ParseYaml(map, "").Member("k20000").Integer(0, 1'000'000), 20'000);
    // The repeated key is thousands of lines after the first one and must still be noticed.
    EXPECT_THAT([&] { ParseYaml(map + "k7: 7", "big.yaml"); },
                ThrowsMessage<JsonError>(HasSubstr("the key k7 is given twice")));
    // The text is one long comment and holds no values, so its length alone is the reason for the
    // refusal.
    EXPECT_THAT([&] { ParseYaml(std::string(MaxYamlSize + 1, '#'), "big.yaml"); },
                ThrowsMessage<JsonError>("big.yaml: the file is longer than 262144 bytes"));
}

TEST(Enumeration, KnowsItsNames) {
    EXPECT_EQ(fmt::format("{} {} {}", Suit::Hearts, Suit::Spades, Suit{3}), "Hearts Spades 3");
    EXPECT_EQ(ValuesOf<Suit>(), (std::vector{Suit::Hearts, Suit::Spades, Suit::Clubs}));
    // 1 lies between Spades and Clubs, so comparing with the lowest and highest value would not be
    // enough.
    EXPECT_FALSE(IsDefined(Suit{1}));
}

} // namespace
} // namespace Platform
