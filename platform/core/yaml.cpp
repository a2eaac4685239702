#include "platform/core/yaml.h"

#include <cmath>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "platform/core/file.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

Json ScalarOf(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    const bool isUnquoted = node.Tag() == "?";
    if (!isUnquoted) return text;

    if (text == "true" || text == "false") return text == "true";
    if (const auto integer = ParseNumber<std::int64_t>(text)) return *integer;
    if (const auto number = ParseNumber<double>(text); number && std::isfinite(*number)) return *number;
    return text;
}

/// Weighs what each alias of a document stands for, before anything is copied, and refuses the document once they
/// stand for too much together. An alias inside the value that it names would stand for itself without end.
class AliasWeigher final : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchor, 1); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto named = _weights.find(anchor);
        if (named == _weights.end()) throw YAML::ParserException(mark, "an alias names a value that holds it");
        _expansion += named->second;
        if (_expansion > MaxYamlAliasExpansion) {
            throw YAML::ParserException(
                mark, fmt::format("the aliases stand for more than {} values and letters", MaxYamlAliasExpansion));
        }
        Add(YAML::NullAnchor, named->second);
    }

    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t anchor, const std::string& value) override {
        Add(anchor, 1 + value.size());
    }

    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({anchor, 1});
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
        _open.push_back({anchor, 1});
    }
    void OnMapEnd() override { Close(); }

private:
    struct Collection {
        YAML::anchor_t Anchor;
        std::size_t Weight;
    };

    void Close() {
        const Collection closed = _open.back();
        _open.pop_back();
        Add(closed.Anchor, closed.Weight);
    }

    void Add(YAML::anchor_t anchor, std::size_t weight) {
        if (anchor != YAML::NullAnchor) _weights[anchor] = weight;
        if (!_open.empty()) _open.back().Weight += weight;
    }

    std::vector<Collection> _open;
    std::unordered_map<YAML::anchor_t, std::size_t> _weights;
    std::size_t _expansion = 0;
};

void WeighAliases(const std::string& text) {
    // An alias begins with an asterisk.
    if (text.find('*') == std::string::npos) return;
    std::istringstream stream(text);
    YAML::Parser parser(stream);
    AliasWeigher weigher;
    parser.HandleNextDocument(weigher);
}

Json TreeOf(const YAML::Node& node, std::size_t depth) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar()) return ScalarOf(node);
    // An alias can put a deep value deeper still.
    if (depth == MaxJsonDepth) throw YAML::ParserException(node.Mark(), "nested too deeply");

    Json tree = node.IsSequence() ? Json::array() : Json::object();
    // The tree's own search for a key walks all of them, which would make a long map take the square of its length.
    std::unordered_set<std::string> keys;
    for (const auto& child : node) {
        if (node.IsSequence()) {
            tree.push_back(TreeOf(child, depth + 1));
            continue;
        }
        auto key = child.first.as<std::string>();
        if (!keys.insert(key).second) {
            throw YAML::ParserException(child.first.Mark(), fmt::format("the key {} is given twice", key));
        }
        tree.get_ref<Json::object_t&>().emplace_back(std::move(key), TreeOf(child.second, depth + 1));
    }
    return tree;
}

} // namespace

JsonReader ParseYaml(std::string_view text, std::string source) {
    if (text.size() > MaxYamlSize)
        throw JsonError(fmt::format("{}: the file is longer than {} bytes", source, MaxYamlSize));
    try {
        const std::string whole(text);
        WeighAliases(whole);
        auto tree = std::make_shared<const Json>(TreeOf(YAML::Load(whole), 0));
        return JsonReader(std::move(tree), {.Source = std::move(source), .IsStrict = true});
    } catch (const YAML::DeepRecursion& error) {
        // The parser's own words for it are "bad file".
        throw JsonError(fmt::format("{}: line {}: nested too deeply", source, error.mark.line + 1));
    } catch (const YAML::Exception& error) {
        throw JsonError(fmt::format("{}: line {}: {}", source, error.mark.line + 1, error.msg));
    }
}

JsonReader ReadYamlFile(const std::filesystem::path& file) {
    // A byte too many is enough to refuse it, however much more there is.
    return ParseYaml(ReadFile(file, MaxYamlSize + 1), file.string());
}

} // namespace Platform
