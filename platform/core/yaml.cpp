#include "platform/core/yaml.h"

#include <cmath>

#include <nlohmann/json.hpp>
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

Json TreeOf(const YAML::Node& node, std::size_t depth) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar()) return ScalarOf(node);
    // An alias can make a node its own child.
    if (depth == MaxJsonDepth) throw YAML::ParserException(node.Mark(), "nested too deeply");

    Json tree = node.IsSequence() ? Json::array() : Json::object();
    for (const auto& child : node) {
        if (node.IsSequence()) {
            tree.push_back(TreeOf(child, depth + 1));
            continue;
        }
        const auto key = child.first.as<std::string>();
        if (!tree.emplace(key, TreeOf(child.second, depth + 1)).second) {
            throw YAML::ParserException(child.first.Mark(), fmt::format("the key {} is given twice", key));
        }
    }
    return tree;
}

} // namespace

JsonReader ParseYaml(std::string_view text, std::string source) {
    try {
        auto tree = std::make_shared<const Json>(TreeOf(YAML::Load(std::string(text)), 0));
        return JsonReader(std::move(tree), {.Source = std::move(source), .IsStrict = true});
    } catch (const YAML::Exception& error) {
        throw JsonError(fmt::format("{}: line {}: {}", source, error.mark.line + 1, error.msg));
    }
}

JsonReader ReadYamlFile(const std::filesystem::path& file) {
    return ParseYaml(ReadFile(file), file.string());
}

} // namespace Platform
