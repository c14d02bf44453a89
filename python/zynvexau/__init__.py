"""The texts of the zynvexau English string pack.

Names of enumerated attribute values, enum type names, property names by
attribute ID, error property labels and report fragments, looked up both ways
through the library's C interface:

>>> import zynvexau
>>> zynvexau.enum_value_name(4244, 10348)
'AIVoltageUnitsVolts'
>>> zynvexau.attribute_id("VordaAIVoltageUnits")
4244
>>> zynvexau.enum_values_by_name("AIVoltageUnitsVolts")
[(4244, 10348)]

A lookup that finds nothing answers None; one that may find several answers
a list, empty when there is none. Numbers are ints of 32 bits, or objects
that turn into one by operator.index (bool is not taken for one): another
type raises TypeError, an int outside 32 bits ValueError. Names are compared
exactly, case and all; the empty name is a name too (a few values have it).

The tables are constant: they are read from the library once, on the first
lookup, into the dictionaries the lookups then answer from, under a lock, so
that threads that start looking up at once all get whole tables.
The package serves Linux on x86-64 (the Windows DLL is 32-bit, for 32-bit
processes only).
"""

from __future__ import annotations

import collections
import ctypes
import operator
import threading
from collections.abc import Mapping

from ._native import LIBRARY as _lib
from ._native import library_path
from ._statusCodes import STATUS_CODES as _STATUS_CODES
from ._statusCodes import SUCCESS as _SUCCESS
from ._version import __version__

# typing is read by the type checker only: importing it would cost more than
# the rest of the package (mypy takes any name TYPE_CHECKING as true).
TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Callable, Dict, Iterator, List, NamedTuple, Optional, Tuple

__all__ = [
    "__version__",
    "Status",
    "Attribute",
    "Hit",
    "KINDS",
    "attribute",
    "attribute_id",
    "attributes",
    "attributes_by_property_name",
    "enum_type_name",
    "enum_types",
    "enum_value_name",
    "enum_values_by_name",
    "fragment",
    "fragments",
    "label",
    "labels",
    "library_path",
    "property_name",
    "property_names",
    "search",
    "status",
    "statuses",
]

_INT32_MIN = -(2**31)
_INT32_MAX = 2**31 - 1


def _int32(what: str, number: object) -> int:
    """number as an int of 32 bits, or the error that says what is wrong."""
    if isinstance(number, bool):
        raise TypeError(f"{what} must be an int, not bool")
    try:
        index = operator.index(number)  # type: ignore[arg-type]
    except TypeError:
        raise TypeError(f"{what} must be an int, not {type(number).__name__}") from None
    if not _INT32_MIN <= index <= _INT32_MAX:
        raise ValueError(f"{what} must fit in 32 bits ({_INT32_MIN} to {_INT32_MAX}), not {index}")
    return index


def _name(what: str, text: object) -> Optional[bytes]:
    """text as the library takes it; None when no stored text can equal it
    (the texts are ASCII without NUL, and a NUL would cut the C string short)."""
    if not isinstance(text, str):
        raise TypeError(f"{what} must be a str, not {type(text).__name__}")
    if "\0" in text or not text.isascii():
        return None
    return text.encode("ascii")


def _decode(text: Optional[bytes]) -> Optional[str]:
    return None if text is None else text.decode("ascii")


def _keyed(count: Callable[[], int], at: Callable[..., Optional[bytes]]) -> List[Tuple[int, str]]:
    rows = []
    key = ctypes.c_int32()
    for index in range(count()):
        text = at(index, ctypes.byref(key))
        rows.append((key.value, "" if text is None else text.decode("ascii")))
    return rows


class _Tables:
    """The tables as dictionaries, read from the library all at once on the
    first lookup (about 3 ms): the lookups answer from them at the cost of a
    dictionary's. `ready` is set only once every one is whole; until then a
    lookup that misses waits on the lock for the one thread that reads them.
    A hit in a dictionary still being filled is a right answer all the same."""

    def __init__(self) -> None:
        self.value_names: Dict[Tuple[int, int], str] = {}
        self.value_lists: Dict[int, Tuple[Tuple[int, str], ...]] = {}
        self.values_by_name: Dict[str, Tuple[Tuple[int, int], ...]] = {}
        self.type_names: Dict[int, str] = {}
        self.types_by_name: Dict[str, int] = {}
        self.property_names: Dict[int, str] = {}
        self.properties_by_name: Dict[str, Tuple[int, ...]] = {}
        self.labels: Dict[int, str] = {}
        self.fragments: Dict[int, str] = {}
        self.corpus: List[Tuple[Hit, str]] = []
        self.ready = False
        self.corpus_ready = False
        self.lock = threading.Lock()

    def load(self) -> "_Tables":
        if not self.ready:
            with self.lock:
                if not self.ready:
                    self._read()
                    self.ready = True
        return self

    def _read(self) -> None:
        by_name: Dict[str, List[Tuple[int, int]]] = {}
        value = ctypes.c_int32()
        for index in range(_lib.GetVexaEnumAttributeCount()):
            attribute = _lib.GetVexaEnumAttributeAt(index)
            rows = []
            for row in range(_lib.GetVexaEnumValueCount(attribute)):
                name = _lib.GetVexaEnumValueAt(attribute, row, ctypes.byref(value)).decode("ascii")
                rows.append((value.value, name))
                self.value_names[attribute, value.value] = name
                by_name.setdefault(name, []).append((attribute, value.value))
            self.value_lists[attribute] = tuple(rows)
        self.values_by_name.update((name, tuple(found)) for name, found in by_name.items())
        for attribute, name in _keyed(_lib.GetVexaEnumTypeCount, _lib.GetVexaEnumTypeAt):
            self.type_names[attribute] = name
            self.types_by_name.setdefault(name, attribute)
        properties: Dict[str, List[int]] = {}
        for attribute, name in _keyed(_lib.GetVexaPropertyNameCount, _lib.GetVexaPropertyNameAt):
            self.property_names.setdefault(attribute, name)
            properties.setdefault(name, []).append(attribute)
        self.properties_by_name.update((name, tuple(found)) for name, found in properties.items())
        self.labels.update(_keyed(_lib.GetVexaErrorPropertyLabelCount, _lib.GetVexaErrorPropertyLabelAt))
        self.fragments.update(_keyed(_lib.GetVexaReportFragmentCount, _lib.GetVexaReportFragmentAt))

    def texts(self) -> List[Tuple[Hit, str]]:
        """Every text with its folded form, for search: made once, on the
        first search, and published whole."""
        if not self.corpus_ready:
            self.load()
            with self.lock:
                if not self.corpus_ready:
                    self.corpus = _texts(self)
                    self.corpus_ready = True
        return self.corpus


_tables = _Tables()
# The same dictionaries by module names, which a lookup reaches fastest.
_value_names = _tables.value_names
_type_names = _tables.type_names
_types_by_name = _tables.types_by_name
_property_names = _tables.property_names
_labels = _tables.labels
_fragments = _tables.fragments

# Each lookup tries its dictionary first and checks its arguments only on a
# miss (the first lookup, which reads the table, is one): a hit needs plain
# ints, as bool (equal to 0 and 1) or an int-like object is no key.


def enum_value_name(attribute: int, value: int) -> Optional[str]:
    """The name of value `value` of attribute `attribute`
    (``enum_value_name(4244, 10348) == 'AIVoltageUnitsVolts'``); '' for the
    few values whose name is empty; None when there is no such value."""
    try:
        name = _value_names[attribute, value]
        if type(attribute) is int is type(value):
            return name
    except (KeyError, TypeError):
        pass
    key = (_int32("attribute", attribute), _int32("value", value))
    return _tables.load().value_names.get(key)


def _by_number(what: str, number: int, table: Dict[int, str]) -> Optional[str]:
    key = _int32(what, number)
    _tables.load()
    return table.get(key)


def attribute_id(type_name: str) -> Optional[int]:
    """The attribute whose enum type is `type_name`
    (``attribute_id('VordaAIVoltageUnits') == 4244``), or None."""
    # Only a str equals a stored name, so a hit needs no check.
    try:
        return _types_by_name[type_name]
    except (KeyError, TypeError):
        pass
    if _name("type_name", type_name) is None:
        return None
    return _tables.load().types_by_name.get(type_name)


def enum_type_name(attribute: int) -> Optional[str]:
    """The enum type name of `attribute` (4244 gives 'VordaAIVoltageUnits'),
    or None when it has none."""
    try:
        name = _type_names[attribute]
        if type(attribute) is int:
            return name
    except (KeyError, TypeError):
        pass
    return _by_number("attribute", attribute, _type_names)


def property_name(attribute: int) -> Optional[str]:
    """The property name of `attribute`
    (4244 gives 'CZynVordaAIChannel.VoltageUnits'), or None."""
    try:
        name = _property_names[attribute]
        if type(attribute) is int:
            return name
    except (KeyError, TypeError):
        pass
    return _by_number("attribute", attribute, _property_names)


def label(key: int) -> Optional[str]:
    """The error property label `key` (0 gives 'Channel Name'), or None."""
    try:
        text = _labels[key]
        if type(key) is int:
            return text
    except (KeyError, TypeError):
        pass
    return _by_number("key", key, _labels)


def fragment(key: int) -> Optional[str]:
    """The report fragment `key` (3 gives 'Explanation: '), or None."""
    try:
        text = _fragments[key]
        if type(key) is int:
            return text
    except (KeyError, TypeError):
        pass
    return _by_number("key", key, _fragments)


def attributes_by_property_name(name: str) -> List[int]:
    """Every attribute whose property name is exactly `name`, in the stored
    order of the property names ('CZynVordaAIChannel.VoltageUnits' gives
    [4244]; the bare 'CZynVorda' is shared by hundreds)."""
    if _name("name", name) is None:
        return []
    found = _tables.load().properties_by_name.get(name)
    return list(found) if found is not None else []


def enum_values_by_name(name: str) -> List[Tuple[int, int]]:
    """Every (attribute, value) whose value name is exactly `name`
    ('AIVoltageUnitsVolts' gives [(4244, 10348)])."""
    if _name("name", name) is None:
        return []
    found = _tables.load().values_by_name.get(name)
    return list(found) if found is not None else []


def property_names() -> List[Tuple[int, str]]:
    """Every (attribute, property name), in stored order."""
    return _keyed(_lib.GetVexaPropertyNameCount, _lib.GetVexaPropertyNameAt)


def labels() -> List[Tuple[int, str]]:
    """Every (key, error property label), in stored order."""
    return _keyed(_lib.GetVexaErrorPropertyLabelCount, _lib.GetVexaErrorPropertyLabelAt)


def fragments() -> List[Tuple[int, str]]:
    """Every (key, report fragment), in stored order."""
    return _keyed(_lib.GetVexaReportFragmentCount, _lib.GetVexaReportFragmentAt)


def enum_types() -> List[Tuple[int, str]]:
    """Every (attribute, enum type name), in ascending attribute."""
    return _keyed(_lib.GetVexaEnumTypeCount, _lib.GetVexaEnumTypeAt)


class _Values(Mapping[int, str]):
    """The values of one attribute: value -> name, iterated in stored order."""

    __slots__ = ("_attribute",)

    def __init__(self, attribute: int) -> None:
        self._attribute = attribute

    def __getitem__(self, value: int) -> str:
        if isinstance(value, bool):
            raise KeyError(value)
        try:
            index = operator.index(value)
        except TypeError:
            raise KeyError(value) from None
        name = _tables.load().value_names.get((self._attribute, index))
        if name is None:
            raise KeyError(value)
        return name

    def _rows(self) -> Tuple[Tuple[int, str], ...]:
        return _tables.load().value_lists.get(self._attribute, ())

    def __iter__(self) -> Iterator[int]:
        return (value for value, _ in self._rows())

    def __len__(self) -> int:
        return len(self._rows())

    def __repr__(self) -> str:
        return f"{{{', '.join(f'{value}: {name!r}' for value, name in self._rows())}}}"


class Attribute:
    """What the library knows of one attribute ID: its property name, its enum
    type name and its enumerated values (a read-only mapping from value to
    name, in stored order). Get one from attribute() or attributes()."""

    __slots__ = ("_id",)

    def __init__(self, id: int) -> None:
        self._id = _int32("id", id)

    @property
    def id(self) -> int:
        """The attribute ID."""
        return self._id

    @property
    def property_name(self) -> Optional[str]:
        """Its property name, or None."""
        return property_name(self._id)

    @property
    def type_name(self) -> Optional[str]:
        """Its enum type name, or None."""
        return enum_type_name(self._id)

    @property
    def values(self) -> Mapping[int, str]:
        """Its enumerated values, value -> name, in stored order; empty when
        it has none."""
        return _Values(self._id)

    def __eq__(self, other: object) -> bool:
        return isinstance(other, Attribute) and other._id == self._id

    def __hash__(self) -> int:
        return hash(self._id)

    def __repr__(self) -> str:
        return f"Attribute({self._id}, property_name={self.property_name!r}, type_name={self.type_name!r})"


def attribute(id: int) -> Optional[Attribute]:
    """The attribute `id`, or None when it has neither a property name nor
    enumerated values."""
    view = Attribute(id)
    if view.property_name is None and len(_Values(view.id)) == 0:
        return None
    return view


def attributes() -> List[Attribute]:
    """Every attribute with enumerated values, in ascending ID."""
    return [Attribute(attribute) for attribute in _tables.load().value_lists]


if TYPE_CHECKING:

    class Hit(NamedTuple):
        kind: str
        keys: Tuple[int, ...]
        text: str

else:
    Hit = collections.namedtuple("Hit", ["kind", "keys", "text"])
    Hit.__doc__ = """One text found by search(): its kind, the keys that look it up
    again (the attribute for 'property' and 'type', the attribute and the value
    for 'value', the key for 'fragment' and 'label') and the text."""


if TYPE_CHECKING:

    class Status(NamedTuple):
        code: int
        name: str
        text: str

else:
    Status = collections.namedtuple("Status", ["code", "name", "text"])
    Status.__doc__ = """A status code: the code, its symbolic name and its meaning with
    the libraries that set it, as `vexa status` gives them."""

_statuses = {code: Status(code, name, text) for code, name, text in (_SUCCESS, *_STATUS_CODES)}


def status(code: int) -> Optional[Status]:
    """What status code `code` means (-50351 gives kKeshStatusUnknownClass),
    or None when no library here sets it; 0 is success."""
    return _statuses.get(_int32("code", code))


def statuses() -> List[Status]:
    """Every status code that the library and its hosts set, from -50000 down
    (success not among them)."""
    return [Status(code, name, text) for code, name, text in _STATUS_CODES]


KINDS = ("fragment", "label", "property", "type", "value")
# A kind may be spelt in the plural, as the tool takes it.
_PLURALS = {"fragments": "fragment", "labels": "label", "properties": "property", "types": "type", "values": "value"}

# Case folding of ASCII letters only, as the texts are ASCII.
_FOLD = str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz")


def _texts(tables: _Tables) -> List[Tuple[Hit, str]]:
    """Every text with its folded form, in search's order."""
    hits = [Hit("fragment", (key,), text) for key, text in fragments()]
    hits += [Hit("label", (key,), text) for key, text in labels()]
    hits += [Hit("property", (key,), text) for key, text in property_names()]
    hits += [Hit("type", (key,), text) for key, text in enum_types()]
    for attribute, rows in tables.value_lists.items():
        hits += [Hit("value", (attribute, value), text) for value, text in rows]
    return [(hit, hit.text.translate(_FOLD)) for hit in hits]


def search(word: str, kind: Optional[str] = None) -> List[Hit]:
    """Every text that contains `word`, ignoring the case of ASCII letters, in
    the order of KINDS and within a kind in stored order; only texts of `kind`
    (singular or plural) when it is given. An empty word is a ValueError, as
    it would match all."""
    if not isinstance(word, str):
        raise TypeError(f"word must be a str, not {type(word).__name__}")
    if not word:
        raise ValueError("word must not be empty")
    if kind is not None and not isinstance(kind, str):
        raise TypeError(f"kind must be a str, not {type(kind).__name__}")
    if kind is not None:
        kind = _PLURALS.get(kind, kind)
    if kind is not None and kind not in KINDS:
        raise ValueError(f"kind must be one of {', '.join(KINDS)} (or the plural), not {kind!r}")
    folded = word.translate(_FOLD)
    return [hit for hit, text in _tables.texts() if folded in text and (kind is None or hit.kind == kind)]
