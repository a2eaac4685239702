"""Writes the header of a context: components, listeners, entity, matchers and the context itself."""

from accessors import context_methods, entity_methods, id_of
from catalogue import Catalogue, lower_first

STANDARD_HEADERS = ["array", "optional", "string", "string_view", "vector"]
FRAMEWORK_HEADERS = ["platform/ecs/context.h", "platform/ecs/shared_model.h"]
EVENT_HEADERS = ["platform/ecs/listener.h", "platform/ecs/systems.h"]


def header_lines(catalogue: Catalogue):
    yield "#pragma once\n"
    yield from includes(catalogue)
    yield from (f"namespace {namespace} {{ struct {name}; }}" for name, namespace in catalogue.declared.items())
    yield f"\nnamespace {catalogue.namespace} {{\n"
    yield f"class {catalogue.name}Entity;\n"
    yield from listener_interfaces(catalogue)
    yield from component_structs(catalogue)
    yield from lookup_table(catalogue)
    yield from entity_class(catalogue)
    yield from matchers(catalogue)
    yield from context_class(catalogue)
    if catalogue.events:
        yield from event_systems(catalogue)
    yield f"}} // namespace {catalogue.namespace}"


def includes(catalogue):
    yield from (f"#include <{name}>" for name in STANDARD_HEADERS)
    yield ""
    headers = FRAMEWORK_HEADERS + (EVENT_HEADERS if catalogue.events else []) + catalogue.includes
    yield from (f'#include "{path}"' for path in headers)
    yield ""


def listener_interfaces(catalogue):
    for event in catalogue.events:
        parameters = [f"{catalogue.name}Entity entity"]
        parameters += [f"{field.type} {lower_first(field.name)}" for field in event.fields]
        yield f"/// Hears that its entity's {event.name} was added or replaced."
        yield f"class {event.listener_interface} : public virtual ::Platform::Ecs::Listener {{"
        yield "public:"
        yield f"    virtual void On{event.name}({', '.join(parameters)}) = 0;"
        yield "};\n"


def component_structs(catalogue):
    for component in catalogue.components:
        yield f"/// {component.meaning}"
        yield f"struct {component.class_name} {{"
        yield from (f"    {field.type} {field.name};" for field in component.fields)
        yield "};\n"


def lookup_table(catalogue):
    yield "/// The id of each component: its place in the catalogue."
    yield f"struct {catalogue.name}ComponentsLookup {{"
    for number, component in enumerate(catalogue.components):
        yield f"    static constexpr ::Platform::Ecs::ComponentId {component.name} = {number};"
    yield ""
    yield f"    static constexpr std::size_t TotalComponents = {len(catalogue.components)};"
    yield "    static const std::array<std::string_view, TotalComponents> componentNames;"
    yield "    static const std::array<std::string_view, TotalComponents> componentTypes;"
    yield "};\n"


def declarations(catalogue, methods_of):
    for component in catalogue.components:
        if methods := methods_of(catalogue, component):
            yield f"\n    /// {component.meaning}"
            yield from (f"    {method.declaration()}" for method in methods)


def entity_class(catalogue):
    yield f"/// A checked handle to an entity of the {catalogue.name} context."
    yield f"class {catalogue.name}Entity final : public ::Platform::Ecs::Entity {{"
    yield "public:"
    yield from declarations(catalogue, entity_methods)
    yield "};\n"


def matchers(catalogue):
    entity = f"{catalogue.name}Entity"
    yield "/// One matcher for each component, and AllOf and AnyOf to combine them."
    yield f"struct {catalogue.name}Matcher : ::Platform::Ecs::MatcherFactory<{entity}> {{"
    yield f"    using Single = ::Platform::Ecs::ComponentMatcher<{entity}>;\n"
    for component in catalogue.components:
        yield f"    static constexpr Single {component.name}() {{ return Single({id_of(catalogue, component.name)}); }}"
    yield "};\n"


def context_class(catalogue):
    name = catalogue.name
    yield "/// The entities of one simulation. Removing a unique component here destroys its whole holder."
    yield f"class {name}Context final : public ::Platform::Ecs::Context<{name}Entity> {{"
    yield "public:"
    yield f"    using Matchers = {name}Matcher;\n"
    yield f"    {name}Context();"
    yield from declarations(catalogue, context_methods)
    yield "};\n"


def event_systems(catalogue):
    name = catalogue.name
    yield "/// Calls the listeners of every event component, one component after the other in order of their names."
    yield f"class {name}EventSystems final : public ::Platform::Ecs::Feature {{"
    yield "public:"
    yield f"    explicit {name}EventSystems({name}Context& context);"
    yield "};\n"
