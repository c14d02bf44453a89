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
a list, empty when there is none. Numbers are ints of 32 bits (bool is not
taken for one): another type raises TypeError, an int outside 32 bits
ValueError. Names are compared exactly, case and all.
"""

import ctypes
import functools
import importlib.metadata
import operator
from typing import Callable, Iterator, List, Mapping, NamedTuple, Optional, Tuple

from ._native import LIBRARY as _lib
from ._native import library_path

__version__ = importlib.metadata.version(__name__)

__all__ = [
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
]

_INT32_MIN = -(2**31)
_INT32_MAX = 2**31 - 1


def _int32(what: str, number: object) -> int:
    """number as an int of 32 bits, or the error that says what is wrong."""
    if isinstance(number, bool):
        raise TypeError(f"{what} must be an int, not bool")
    try:
        number = operator.index(number)
    except TypeError:
        raise TypeError(f"{what} must be an int, not {type(number).__name__}") from None
    if not _INT32_MIN <= number <= _INT32_MAX:
        raise ValueError(f"{what} must fit in 32 bits ({_INT32_MIN} to {_INT32_MAX}), not {number}")
    return number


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


def enum_value_name(attribute: int, value: int) -> Optional[str]:
    """The name of value `value` of attribute `attribute`
    (``enum_value_name(4244, 10348) == 'AIVoltageUnitsVolts'``); '' for the
    few values whose name is empty; None when there is no such value."""
    return _decode(_lib.GetVexaEnumValueName(_int32("attribute", attribute), _int32("value", value)))


def attribute_id(type_name: str) -> Optional[int]:
    """The attribute whose enum type is `type_name`
    (``attribute_id('VordaAIVoltageUnits') == 4244``), or None."""
    name = _name("type_name", type_name)
    if name is None:
        return None
    return _lib.GetVexaAttributeIDFromEnumType(name) or None


def enum_type_name(attribute: int) -> Optional[str]:
    """The enum type name of `attribute` (4244 gives 'VordaAIVoltageUnits'),
    or None when it has none."""
    return _decode(_lib.GetVexaEnumTypeName(_int32("attribute", attribute)))


def property_name(attribute: int) -> Optional[str]:
    """The property name of `attribute`
    (4244 gives 'CZynVordaAIChannel.VoltageUnits'), or None."""
    return _decode(_lib.GetVexaPropertyName(_int32("attribute", attribute)))


def label(key: int) -> Optional[str]:
    """The error property label `key` (0 gives 'Channel Name'), or None."""
    return _decode(_lib.GetVexaErrorPropertyLabel(_int32("key", key)))


def fragment(key: int) -> Optional[str]:
    """The report fragment `key` (3 gives 'Explanation: '), or None."""
    return _decode(_lib.GetVexaReportFragment(_int32("key", key)))


def _gather(query: Callable[[int], int]) -> int:
    """Calls a C reverse lookup that writes up to `capacity` results and
    answers how many there are, with room enough for all of them."""
    capacity = 16
    while True:
        total = query(capacity)
        if total <= capacity:
            return total
        capacity = total


def attributes_by_property_name(name: str) -> List[int]:
    """Every attribute whose property name is exactly `name`, in the stored
    order of the property names ('CZynVordaAIChannel.VoltageUnits' gives
    [4244]; the bare 'CZynVorda' is shared by hundreds)."""
    text = _name("name", name)
    if text is None:
        return []
    found: List[int] = []

    def query(capacity: int) -> int:
        buffer = (ctypes.c_int32 * capacity)()
        total = _lib.GetVexaAttributesFromPropertyName(text, buffer, capacity)
        found[:] = buffer[: min(total, capacity)]
        return total

    _gather(query)
    return found


def enum_values_by_name(name: str) -> List[Tuple[int, int]]:
    """Every (attribute, value) whose value name is exactly `name`
    ('AIVoltageUnitsVolts' gives [(4244, 10348)])."""
    text = _name("name", name)
    if text is None:
        return []
    found: List[Tuple[int, int]] = []

    def query(capacity: int) -> int:
        attributes = (ctypes.c_int32 * capacity)()
        values = (ctypes.c_int32 * capacity)()
        total = _lib.GetVexaEnumValuesFromName(text, attributes, values, capacity)
        count = min(total, capacity)
        found[:] = zip(attributes[:count], values[:count])
        return total

    _gather(query)
    return found


def _keyed(count: Callable[[], int], at: Callable[..., Optional[bytes]]) -> List[Tuple[int, str]]:
    rows = []
    key = ctypes.c_int32()
    for index in range(count()):
        text = at(index, ctypes.byref(key)).decode("ascii")
        rows.append((key.value, text))
    return rows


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
    """The values of one attribute, read from the library: value -> name,
    iterated in stored order."""

    __slots__ = ("_attribute",)

    def __init__(self, attribute: int) -> None:
        self._attribute = attribute

    def __getitem__(self, value: int) -> str:
        if isinstance(value, bool) or not isinstance(value, int) or not _INT32_MIN <= value <= _INT32_MAX:
            raise KeyError(value)
        name = _lib.GetVexaEnumValueName(self._attribute, value)
        if name is None:
            raise KeyError(value)
        return name.decode("ascii")

    def __iter__(self) -> Iterator[int]:
        value = ctypes.c_int32()
        for index in range(_lib.GetVexaEnumValueCount(self._attribute)):
            _lib.GetVexaEnumValueAt(self._attribute, index, ctypes.byref(value))
            yield value.value

    def __len__(self) -> int:
        return _lib.GetVexaEnumValueCount(self._attribute)

    def __repr__(self) -> str:
        return f"{{{', '.join(f'{value}: {name!r}' for value, name in self.items())}}}"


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
    if view.property_name is None and _lib.GetVexaEnumValueCount(view.id) == 0:
        return None
    return view


def attributes() -> List[Attribute]:
    """Every attribute with enumerated values, in ascending ID."""
    return [Attribute(_lib.GetVexaEnumAttributeAt(index)) for index in range(_lib.GetVexaEnumAttributeCount())]


class Hit(NamedTuple):
    """One text found by search(): its kind, the keys that look it up again
    (the attribute for 'property' and 'type', the attribute and the value for
    'value', the key for 'fragment' and 'label') and the text."""

    kind: str
    keys: Tuple[int, ...]
    text: str


KINDS = ("fragment", "label", "property", "type", "value")

# Case folding of ASCII letters only, as the texts are ASCII.
_FOLD = str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz")


@functools.lru_cache(maxsize=None)
def _corpus() -> Tuple[Tuple[Hit, str], ...]:
    """Every text with its folded form, read once: the tables are constant."""
    hits = [Hit("fragment", (key,), text) for key, text in fragments()]
    hits += [Hit("label", (key,), text) for key, text in labels()]
    hits += [Hit("property", (key,), text) for key, text in property_names()]
    hits += [Hit("type", (key,), text) for key, text in enum_types()]
    for view in attributes():
        hits += [Hit("value", (view.id, value), text) for value, text in view.values.items()]
    return tuple((hit, hit.text.translate(_FOLD)) for hit in hits)


def search(word: str, kind: Optional[str] = None) -> List[Hit]:
    """Every text that contains `word`, ignoring the case of ASCII letters, in
    the order of KINDS and within a kind in stored order; only texts of `kind`
    when it is given. An empty word is a ValueError, as it would match all."""
    if not isinstance(word, str):
        raise TypeError(f"word must be a str, not {type(word).__name__}")
    if not word:
        raise ValueError("word must not be empty")
    if kind is not None and not isinstance(kind, str):
        raise TypeError(f"kind must be a str, not {type(kind).__name__}")
    if kind is not None and kind not in KINDS:
        raise ValueError(f"kind must be one of {', '.join(KINDS)}, not {kind!r}")
    folded = word.translate(_FOLD)
    return [hit for hit, text in _corpus() if folded in text and (kind is None or hit.kind == kind)]
