"""Writes the source file of a context: names, indices, the accessors' bodies and the event systems."""

from accessors import context_methods, entity_methods, id_of, index_class_of
from catalogue import Catalogue

FRAMEWORK_HEADERS = ["platform/ecs/component_access.h", "platform/ecs/event_system.h", "platform/ecs/primary_index.h"]


def source_lines(catalogue: Catalogue, header: str):
    yield f'#include "{header}"\n'
    yield from (f'#include "{path}"' for path in FRAMEWORK_HEADERS)
    yield f"\nnamespace {catalogue.namespace} {{"
    yield "namespace {\n"
    yield f"static_assert({id_of(catalogue, 'TotalComponents')} <= ::Platform::Ecs::ComponentSet::Capacity);\n"
    yield from index_aliases(catalogue)
    for event in catalogue.events:
        yield from event_system(catalogue, event)
    yield "} // namespace\n"
    yield from name_table(catalogue, "componentNames", (component.name for component in catalogue.components))
    yield from name_table(catalogue, "componentTypes", (component.full_type_name for component in catalogue.components))
    yield from definitions(catalogue, entity_methods, f"{catalogue.name}Entity")
    yield from context_constructor(catalogue)
    yield from definitions(catalogue, context_methods, f"{catalogue.name}Context")
    if catalogue.events:
        yield from event_systems_constructor(catalogue)
    yield f"}} // namespace {catalogue.namespace}"


def indexed_components(catalogue):
    return [component for component in catalogue.components if component.is_index]


def index_aliases(catalogue):
    for component in indexed_components(catalogue):
        struct, key = component.class_name, component.fields[0]
        index = f"::Platform::Ecs::PrimaryIndex<{struct}, {key.type}, &{struct}::{key.name}>"
        yield f"using {index_class_of(component)} = {index};\n"


def event_system(catalogue, event):
    context, interface = f"{catalogue.name}Context", event.listener_interface
    identifiers = f"{id_of(catalogue, event.name)}, {id_of(catalogue, event.name + 'Listener')}"
    arguments = ", ".join(["entity"] + [f"component.{field.name}" for field in event.fields])
    yield f"class {event.name}EventSystem final : public ::Platform::Ecs::EventSystem<{context}, {interface}> {{"
    yield "public:"
    yield f"    explicit {event.name}EventSystem({context}& context) : EventSystem(context, {identifiers}) {{}}\n"
    yield "private:"
    yield f"    void Dispatch(const {catalogue.name}Entity& entity) override {{"
    if not event.is_flag:
        yield f"        const auto component = entity.{event.stem}();"
    yield f"        CallEach(entity.{event.stem}Listener().value,"
    yield f"                 [&]({interface}& listener) {{ listener.On{event.name}({arguments}); }});"
    yield "    }"
    yield "};\n"


def name_table(catalogue, table, names):
    yield f"const std::array<std::string_view, {len(catalogue.components)}> {id_of(catalogue, table)} = {{"
    yield from (f'    "{name}",' for name in names)
    yield "};\n"


def definitions(catalogue, methods_of, class_name):
    for component in catalogue.components:
        if methods := methods_of(catalogue, component):
            yield from (method.definition(class_name) for method in methods if not method.is_inline)
            yield ""


def context_constructor(catalogue):
    name = catalogue.name
    info = f'"{name}", {id_of(catalogue, "componentNames")}, {id_of(catalogue, "componentTypes")}'
    yield f"{name}Context::{name}Context() : Context(::Platform::Ecs::ContextInfo{{{info}}}) {{"
    for component in indexed_components(catalogue):
        yield f"    AddIndex({id_of(catalogue, component.name)}, std::make_unique<{index_class_of(component)}>());"
    yield "}\n"


def event_systems_constructor(catalogue):
    name = catalogue.name
    yield f"{name}EventSystems::{name}EventSystems({name}Context& context) {{"
    yield from (f"    Add<{event.name}EventSystem>(context);" for event in catalogue.events)
    yield "}\n"
