"""Reads the catalogue of an entity context. docs/entities.md describes the format."""

import re
from dataclasses import dataclass, field
from pathlib import Path

IDENTIFIER = r"[A-Za-z]\w*"
UNQUALIFIED_NAME = re.compile(rf"(?<![\w:]){IDENTIFIER}\b(?!::)")

SHORT_TYPE_NAMES = {
    "string": "std::string",
    "list": "std::vector",
    "optional": "std::optional",
    "shared": "::Platform::Ecs::SharedModel",
}
REQUIRED_SETTINGS = ("context", "namespace", "type-names")
KIND_WORDS = {"data", "flag", "unique", "index", "event"}
KIND_OPTIONS = {"prefix", "class"}


class CatalogueError(Exception):
    pass


def lower_first(name):
    return name[0].lower() + name[1:]


@dataclass
class Field:
    type: str
    name: str

    @property
    def parameter(self):
        return "new" + self.name[0].upper() + self.name[1:]


@dataclass
class Component:
    name: str
    class_name: str
    dotted_namespace: str
    fields: list[Field]
    meaning: str
    flag_prefix: str = "is"
    is_unique: bool = False
    is_index: bool = False
    is_event: bool = False
    # For the listener list of an event: the interface of its listeners.
    lists_interface: str | None = None

    @property
    def is_flag(self):
        return not self.fields

    @property
    def stem(self):
        return lower_first(self.name)

    @property
    def flag_name(self):
        return self.flag_prefix + self.name

    @property
    def listener_interface(self):
        return f"I{self.name}Listener"

    @property
    def full_type_name(self):
        return f"{self.dotted_namespace}.{self.class_name}".lstrip(".")


@dataclass
class Catalogue:
    name: str
    namespace: str
    includes: list[str] = field(default_factory=list)
    # The structs that are only declared, each with its namespace.
    declared: dict[str, str] = field(default_factory=dict)
    components: list[Component] = field(default_factory=list)

    @property
    def events(self):
        """In the order of their systems."""
        return sorted((component for component in self.components if component.is_event), key=lambda event: event.name)


class Reader:
    """Takes a catalogue's lines one by one: settings first, then features with their rows."""

    def __init__(self):
        self.settings = {}
        self.includes = []
        self.declared = {}
        self.components = {}
        self.dotted_namespace = None

    def read_line(self, line):
        if not line or line.startswith("#"):
            return
        if line.startswith("["):
            self.read_feature(line)
        elif self.dotted_namespace is None:
            self.read_setting(line)
        else:
            self.add(self.read_row(line))

    def read_setting(self, line):
        key, _, value = (part.strip() for part in line.partition(" "))
        if key == "include" and value:
            self.includes.append(value)
        elif key == "declare" and ": " in value:
            namespace, _, names = value.partition(": ")
            self.declared.update((name.strip(), namespace) for name in names.split(","))
        elif key in REQUIRED_SETTINGS and value:
            self.settings[key] = value
        else:
            raise CatalogueError(f"'{line}' is no setting; rows go below a [Feature] line")

    def read_feature(self, line):
        match = re.fullmatch(rf"\[({IDENTIFIER})\]\s*([\w.]*)", line)
        if not match:
            raise CatalogueError("expected [Feature], perhaps followed by a dotted namespace")
        for key in REQUIRED_SETTINGS:
            if key not in self.settings:
                raise CatalogueError(f"the setting '{key}' must come before the first feature")
        self.dotted_namespace = match[2] or self.settings["type-names"].replace("{feature}", match[1])

    def read_row(self, line):
        columns = [column.strip() for column in line.split("|")]
        if len(columns) != 4 or not re.fullmatch(r"[A-Z]\w*", columns[0]) or not columns[3]:
            raise CatalogueError("expected Name | kind | fields | meaning")
        name, kind, field_list, meaning = columns
        words, options = read_kind(kind)
        fields = self.read_fields(field_list)
        check_kind(words, options, fields)
        return Component(
            name=name,
            class_name=options.get("class", name + "Component"),
            dotted_namespace=self.dotted_namespace,
            fields=fields,
            meaning=meaning,
            flag_prefix=options.get("prefix", "is"),
            is_unique="unique" in words,
            is_index="index" in words,
            is_event="event" in words,
        )

    def read_fields(self, field_list):
        written = []
        for text in field_list.split(";") if field_list else []:
            match = re.fullmatch(rf"(\S.*?)\s+({IDENTIFIER})", text.strip())
            if not match or re.search(",", re.sub("<.*>", "", match[1])):
                raise CatalogueError(f"expected 'Type Name' with ';' between fields, not '{text.strip()}'")
            written.append(match.groups())

        names = [name for _, name in written]
        if len(set(names)) < len(names):
            raise CatalogueError("two fields have the same name")
        return [Field(self.spell_out(type_name, names), name) for type_name, name in written]

    def spell_out(self, type_name, field_names):
        def qualify(match):
            name = match[0]
            if name in self.declared:
                return f"::{self.declared[name]}::{name}"
            if name in field_names:  # A field would hide the type that it is named after.
                return f"::{self.settings['namespace']}::{name}"
            return SHORT_TYPE_NAMES.get(name, name)

        return UNQUALIFIED_NAME.sub(qualify, type_name)

    def add(self, component):
        if component.name in self.components:
            raise CatalogueError(f"{component.name} is listed twice")
        self.components[component.name] = component

    def finish(self):
        if not self.components:
            raise CatalogueError("the catalogue has no component")
        listener_lists = [listener_list_of(event) for event in self.components.values() if event.is_event]
        for listener_list in sorted(listener_lists, key=lambda component: component.name):
            self.add(listener_list)
        components = list(self.components.values())
        return Catalogue(self.settings["context"], self.settings["namespace"], self.includes, self.declared, components)


def read_kind(kind):
    words, options = set(), {}
    for word in kind.split():
        option, _, value = word.partition("=")
        if word in KIND_WORDS:
            words.add(word)
        elif option in KIND_OPTIONS and re.fullmatch(IDENTIFIER, value):
            options[option] = value
        else:
            raise CatalogueError(f"'{word}' is no kind of component")
    return words, options


def check_kind(words, options, fields):
    if ("data" in words) == ("flag" in words):
        raise CatalogueError("a component is either data or a flag")
    if ("data" in words) != bool(fields):
        raise CatalogueError("data has fields, and a flag has none")
    if "index" in words and len(fields) != 1:
        raise CatalogueError("an index has exactly one field, its key")
    if "prefix" in options and fields:
        raise CatalogueError("only a flag has a prefix")


def listener_list_of(event):
    return Component(
        name=f"{event.name}Listener",
        class_name=f"{event.name}ListenerComponent",
        dotted_namespace="",
        fields=[Field(f"::Platform::Ecs::ListenerList<{event.listener_interface}>", "value")],
        meaning=f"Who hears of this entity's {event.name}, in order of registration.",
        lists_interface=event.listener_interface,
    )


def read_catalogue(path: Path) -> Catalogue:
    reader = Reader()
    number = 0
    try:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            reader.read_line(line.strip())
        return reader.finish()
    except CatalogueError as error:
        raise CatalogueError(f"{path}:{number}: error: {error}") from None
