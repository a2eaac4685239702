"""The members that each kind of component gives its entity and its context."""

from dataclasses import dataclass

from catalogue import Catalogue, Component


@dataclass
class Method:
    result: str
    name: str
    parameters: str
    body: str
    is_const: bool = True
    # Only the tests of presence are defined in the header, which keeps it quick to compile.
    is_inline: bool = False

    def signature(self, scope=""):
        return f"{self.result} {scope}{self.name}({self.parameters})" + (" const" if self.is_const else "")

    def declaration(self):
        return f"{self.signature()} {{ {self.body} }}" if self.is_inline else f"{self.signature()};"

    def definition(self, class_name):
        return f"{self.signature(class_name + '::')} {{ {self.body} }}"


def id_of(catalogue: Catalogue, name: str):
    return f"{catalogue.name}ComponentsLookup::{name}"


def index_class_of(component: Component):
    return f"IndexOf{component.name}"


def parameters_of(component):
    """By value, so that an argument may be a field of the very component that it replaces."""
    return ", ".join(f"{field.type} {field.parameter}" for field in component.fields)


def value_of(component):
    arguments = ", ".join(f"std::move({field.parameter})" for field in component.fields)
    return f"{component.class_name}{{{arguments}}}"


def reference_to(component):
    """A key is read-only: its index would miss a change in place."""
    return f"const {component.class_name}&" if component.is_index else f"{component.class_name}&"


def entity_methods(catalogue: Catalogue, component: Component) -> list[Method]:
    name, identifier = component.name, id_of(catalogue, component.name)
    has = f"return HasComponent({identifier});"
    if component.is_flag:
        return [
            Method("bool", component.flag_name, "", has, is_inline=True),
            Method("void", component.flag_name, "bool value", f"SetFlag({identifier}, value);"),
        ]

    parameters, value = parameters_of(component), value_of(component)
    return [
        Method(reference_to(component), component.stem, "", f"return Get<{component.class_name}>({identifier});"),
        Method("bool", f"has{name}", "", has, is_inline=True),
        Method("void", f"Add{name}", parameters, f"Add({identifier}, {value});"),
        Method("void", f"Replace{name}", parameters, f"Replace({identifier}, {value});"),
        Method("void", f"Remove{name}", "", f"Remove({identifier});"),
        *(registration_methods(component) if component.lists_interface else []),
    ]


def registration_methods(component):
    name, parameter = component.name, f"{component.lists_interface}& listener"
    listeners = f"{component.stem}().value"
    listeners_or_none = f"has{name}() ? {listeners} : {component.fields[0].type}()"
    add = f"Replace{name}(::Platform::Ecs::WithListener({listeners_or_none}, listener));"
    remove = f"if (has{name}()) Replace{name}(::Platform::Ecs::WithoutListener({listeners}, listener));"
    return [Method("void", f"Add{name}", parameter, add), Method("void", f"Remove{name}", parameter, remove)]


def context_methods(catalogue: Catalogue, component: Component) -> list[Method]:
    methods = unique_methods(catalogue, component) if component.is_unique else []
    if component.is_index:
        methods.append(lookup_method(catalogue, component))
    return methods


def typed(catalogue, handle):
    return f"::Platform::Ecs::EntityCast<{catalogue.name}Entity>({handle})"


def unique_methods(catalogue, component):
    name, identifier, entity = component.name, id_of(catalogue, component.name), f"{catalogue.name}Entity"
    holder = Method(entity, f"{component.stem}Entity", "", f"return {typed(catalogue, f'Holder({identifier})')};")
    has = f"return Holder({identifier}).IsAlive();"
    if component.is_flag:
        return [
            holder,
            Method("bool", component.flag_name, "", has),
            Method("void", component.flag_name, "bool value", f"SetUniqueFlag({identifier}, value);", is_const=False),
        ]

    parameters, value = parameters_of(component), value_of(component)
    required_holder = f"RequireHolder({identifier})"
    new_holder = f"SetUnique({identifier}, {value})"
    read = f"return {typed(catalogue, required_holder)}.{component.stem}();"
    return [
        holder,
        Method(reference_to(component), component.stem, "", read),
        Method("bool", f"has{name}", "", has),
        Method(entity, f"Set{name}", parameters, f"return {typed(catalogue, new_holder)};", is_const=False),
        Method("void", f"Replace{name}", parameters, f"ReplaceUnique({identifier}, {value});", is_const=False),
        Method("void", f"Remove{name}", "", f"{required_holder}.Destroy();", is_const=False),
    ]


def lookup_method(catalogue, component):
    index = f"static_cast<const {index_class_of(component)}*>(IndexOf({id_of(catalogue, component.name)}))"
    found = typed(catalogue, f"{index}->Find(key)")
    key = f"const {component.fields[0].type}& key"
    return Method(f"{catalogue.name}Entity", f"GetEntityWith{component.name}", key, f"return {found};")
