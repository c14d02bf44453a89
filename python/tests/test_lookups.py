"""The package as installed, against the JSON of `vexa dump`: every row both
ways, the listings, search, misses and bad input."""

import ctypes
import doctest
import enum
import importlib.util
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys

import pytest

import zynvexau

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1
LOOKUP_BY_TABLE = {"2": zynvexau.property_name, "4": zynvexau.label, "5": zynvexau.fragment}
LISTING_BY_TABLE = {"2": zynvexau.property_names, "4": zynvexau.labels, "5": zynvexau.fragments}


def value_rows(dump):
    """(attribute, value, name) in ascending attribute, then stored order."""
    return [(e["attribute"], value, name) for e in dump["enums"] for value, name in e["rows"]]


def test_installed_package_finds_its_library_without_environment(tmp_path):
    source = pathlib.Path(__file__).resolve().parents[1]
    assert source not in pathlib.Path(zynvexau.__file__).resolve().parents, "testing the source tree, not the install"
    env = {k: v for k, v in os.environ.items() if not k.startswith(("LD_", "ZYNVEXAU", "PYTHONPATH"))}
    out = subprocess.run(
        [sys.executable, "-c", "import zynvexau; print(zynvexau.enum_value_name(4244, 10348))"],
        cwd=tmp_path,
        env=env,
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    assert out == "AIVoltageUnitsVolts\n"


def test_the_documented_examples_and_version(dump):
    examples = doctest.testmod(zynvexau)
    assert examples.attempted > 0 and examples.failed == 0
    # The package is versioned with the library it wraps ("1.0.0" of "1.0.0f0").
    assert re.fullmatch(re.escape(zynvexau.__version__) + r"[a-z]\d+", dump["version"])


@pytest.mark.parametrize("table", sorted(LOOKUP_BY_TABLE))
def test_every_row_of_the_keyed_tables(dump, table):
    rows = [tuple(row) for row in dump["tables"][table]]
    assert LISTING_BY_TABLE[table]() == rows
    lookup = LOOKUP_BY_TABLE[table]
    assert [(key, lookup(key)) for key, _ in rows] == rows
    keys = {key for key, _ in rows}
    for miss in {min(keys) - 1, max(keys) + 1, INT32_MIN, INT32_MAX} - keys:
        assert lookup(miss) is None, miss


# A copy of the installed package whose library is missing, or is a library
# without the string pack's functions: the import says so in its own words.
@pytest.mark.parametrize(
    "library, message",
    [
        ("/nonexistent/libzynvexau.so.1", "zynvexau: cannot load /nonexistent/libzynvexau.so.1 ("),
        ("libm.so.6", "zynvexau: libm.so.6 has no GetVexaEnumValueName: the library is older than this package"),
    ],
)
def test_a_library_that_cannot_serve_gives_the_packages_import_error(tmp_path, library, message):
    package = pathlib.Path(zynvexau.__file__).parent
    copy = tmp_path / "zynvexau"
    shutil.copytree(package, copy, ignore=shutil.ignore_patterns("lib", "__pycache__"))
    (copy / "_location.py").write_text(f"LIBRARY = {library!r}\n")
    run = subprocess.run(
        [sys.executable, "-c", "import zynvexau"],
        cwd=tmp_path,
        env=dict(os.environ, PYTHONPATH=str(tmp_path)),
        capture_output=True,
        text=True,
    )
    assert run.returncode == 1
    # One error, the package's: no traceback of the loader's error before it.
    last = run.stderr.strip().splitlines()[-1]
    assert last.startswith("ImportError: " + message), run.stderr
    assert "OSError" not in run.stderr and "AttributeError" not in run.stderr, run.stderr


def test_what_the_package_returns_serves_as_dictionary_keys_and_in_sets():
    views = zynvexau.attributes()
    again = zynvexau.attributes()
    assert len(set(views)) == len(views) and set(views) == set(again)
    named = {view: view.type_name for view in views}
    assert all(named[view] == view.type_name for view in again)
    assert zynvexau.attribute(4244) in set(views) and zynvexau.attribute(4244) != zynvexau.attribute(4484)
    hits = zynvexau.search("VoltageUnits")
    assert len(set(hits)) == len(hits) and set(hits) == set(zynvexau.search("voltageunits"))
    assert {hit: hit.text for hit in hits}[
        zynvexau.Hit("type", (4244,), "VordaAIVoltageUnits")
    ] == "VordaAIVoltageUnits"
    assert {key: text for key, text in zynvexau.property_names()}[4244] == "CZynVordaAIChannel.VoltageUnits"


def test_every_enumerated_value_and_type(dump):
    for attribute, value, name in value_rows(dump):
        assert zynvexau.enum_value_name(attribute, value) == name, (attribute, value)
    typed = [(e["attribute"], e["type"]) for e in dump["enums"] if e["type"] is not None]
    assert zynvexau.enum_types() == typed
    for attribute, type_name in typed:
        assert zynvexau.attribute_id(type_name) == attribute
    for e in dump["enums"]:
        assert zynvexau.enum_type_name(e["attribute"]) == e["type"]


def test_attribute_views(dump):
    properties = dict(tuple(row) for row in dump["tables"]["2"])
    views = zynvexau.attributes()
    assert [view.id for view in views] == [e["attribute"] for e in dump["enums"]]
    for view, e in zip(views, dump["enums"]):
        assert list(view.values.items()) == [tuple(row) for row in e["rows"]]
        assert len(view.values) == len(e["rows"])
        assert (view.type_name, view.property_name) == (e["type"], properties.get(e["attribute"]))
        assert zynvexau.attribute(e["attribute"]) == view

    volts = zynvexau.attribute(4244)
    assert (volts.id, volts.property_name, volts.type_name) == (
        4244,
        "CZynVordaAIChannel.VoltageUnits",
        "VordaAIVoltageUnits",
    )
    assert volts.values[10348] == "AIVoltageUnitsVolts"
    for key in (0, 2**32 + 10348, True, "10348", 10348.0):
        assert key not in volts.values
    with pytest.raises(KeyError):
        volts.values[0]
    assert zynvexau.attribute(544).values[1] == "One" and True not in zynvexau.attribute(544).values
    with pytest.raises(TypeError):
        volts.values[10348] = "x"

    # An attribute known only by its property name.
    only_named = next(key for key, _ in dump["tables"]["2"] if key not in {e["attribute"] for e in dump["enums"]})
    view = zynvexau.attribute(only_named)
    assert (view.property_name, view.type_name, dict(view.values)) == (properties[only_named], None, {})
    unknown = max(set(properties) | {e["attribute"] for e in dump["enums"]}) + 1
    assert zynvexau.attribute(unknown) is None


def test_every_name_back_to_its_numbers(dump):
    by_property = {}
    for attribute, text in dump["tables"]["2"]:
        by_property.setdefault(text, []).append(attribute)
    assert len(by_property["CZynVorda"]) == 538
    for text, attributes in by_property.items():
        assert zynvexau.attributes_by_property_name(text) == attributes, text
    by_value = {}
    for attribute, value, name in value_rows(dump):
        by_value.setdefault(name, []).append((attribute, value))
    for name, pairs in by_value.items():
        assert zynvexau.enum_values_by_name(name) == pairs, name


@pytest.mark.parametrize(
    "lookup, argument, miss",
    [
        (zynvexau.attribute_id, "vordaaivoltageunits", None),
        (zynvexau.attribute_id, "", None),
        (zynvexau.attribute_id, "VordaAIVoltageUnits ", None),
        (zynvexau.attribute_id, "VordaAIVoltageUnits\0junk", None),
        (zynvexau.attribute_id, "VordaAIVoltageUnit\u015b", None),
        (zynvexau.attributes_by_property_name, "czynvorda", []),
        (zynvexau.attributes_by_property_name, "CZynVorda\0Device", []),
        (zynvexau.attributes_by_property_name, "CZynVordaAIChannel.VoltageUnit", []),
        (zynvexau.enum_values_by_name, "aivoltageunitsvolts", []),
        (zynvexau.enum_values_by_name, "AIVoltageUnitsVolts\0", []),
        (zynvexau.enum_values_by_name, "AIVoltageUnitsVolt", []),
    ],
)
def test_names_that_match_nothing(lookup, argument, miss):
    assert lookup(argument) == miss


def test_a_nul_inside_a_name_does_not_end_it():
    """The library reads a C string, which ends at the first NUL: handed on
    as they are, these names would find what their first part names. The
    package finds nothing for them."""
    library = ctypes.CDLL(zynvexau.library_path())
    for function in (
        "GetVexaAttributeIDFromEnumType",
        "GetVexaAttributesFromPropertyName",
        "GetVexaEnumValuesFromName",
    ):
        getattr(library, function).restype = ctypes.c_int32
    assert library.GetVexaAttributeIDFromEnumType(b"VordaAIVoltageUnits\0junk") == 4244
    assert zynvexau.attribute_id("VordaAIVoltageUnits\0junk") is None
    assert library.GetVexaAttributesFromPropertyName(b"CZynVordaAIChannel.VoltageUnits\0x", None, 0) == 1
    assert zynvexau.attributes_by_property_name("CZynVordaAIChannel.VoltageUnits\0x") == []
    assert library.GetVexaEnumValuesFromName(b"AIVoltageUnitsVolts\0", None, None, 0) == 1
    assert zynvexau.enum_values_by_name("AIVoltageUnitsVolts\0") == []


@pytest.mark.parametrize(
    "attribute, value", [(4244, 0), (4244, INT32_MAX), (4244, INT32_MIN), (0, 10348), (INT32_MAX, 10348)]
)
def test_values_that_match_nothing(attribute, value):
    assert zynvexau.enum_value_name(attribute, value) is None


class Index:
    """A number that is not an int but says it is one, as numpy's are."""

    def __init__(self, number):
        self.number = number

    def __index__(self):
        return self.number


class Key(enum.IntEnum):
    ATTRIBUTE = 4244
    VALUE = 10348


@pytest.mark.parametrize("attribute, value", [(Index(4244), Index(10348)), (Key.ATTRIBUTE, Key.VALUE)])
def test_numbers_that_are_ints_by_index(attribute, value):
    assert zynvexau.enum_value_name(attribute, value) == "AIVoltageUnitsVolts"
    assert zynvexau.attribute(attribute).values[value] == "AIVoltageUnitsVolts"
    assert zynvexau.property_name(attribute) == "CZynVordaAIChannel.VoltageUnits"


@pytest.mark.parametrize("value", [True, 10348.0, "10348", Index(2**40), 10066])
def test_values_of_an_attribute_that_are_no_key(value):
    with pytest.raises(KeyError):
        zynvexau.attribute(4244).values[value]


def test_the_empty_value_name_as_the_tool_answers_it(vexa):
    run = subprocess.run([vexa, "value", ""], capture_output=True, text=True, check=True)
    rows = [tuple(int(field) for field in line.split("\t")[:2]) for line in run.stdout.splitlines()]
    assert rows and zynvexau.enum_values_by_name("") == rows


def test_kinds_in_the_plural_as_the_tool_takes_them():
    for kind in zynvexau.KINDS:
        plural = "properties" if kind == "property" else kind + "s"
        assert zynvexau.search("a", kind=plural) == zynvexau.search("a", kind=kind)


def test_import_reads_no_package_metadata_and_other_platforms_are_told(tmp_path):
    def run(program):
        return subprocess.run([sys.executable, "-c", program], cwd=tmp_path, capture_output=True, text=True)

    done = run("import sys, zynvexau; print('importlib.metadata' in sys.modules, zynvexau.__version__)")
    assert done.stdout.split() == ["False", zynvexau.__version__], done.stderr
    import importlib.metadata

    assert importlib.metadata.version("zynvexau") == zynvexau.__version__
    done = run("import sys; sys.platform = 'win32'; import zynvexau")
    assert "serves Linux (x86-64) only" in done.stderr and "32-bit DLL" in done.stderr, done.stderr


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda: zynvexau.enum_value_name(True, 10348), TypeError, "attribute must be an int, not bool"),
        # 1333 has a value 1 (with an empty name), which True equals.
        (lambda: zynvexau.enum_value_name(1333, True), TypeError, "value must be an int, not bool"),
        (lambda: zynvexau.label(True), TypeError, "key must be an int, not bool"),
        (lambda: zynvexau.enum_value_name(4244, 10348.0), TypeError, "value must be an int, not float"),
        (lambda: zynvexau.enum_value_name("4244", 10348), TypeError, "attribute must be an int, not str"),
        (lambda: zynvexau.enum_value_name(None, 10348), TypeError, "attribute must be an int, not NoneType"),
        (lambda: zynvexau.enum_value_name(INT32_MAX + 1, 10348), ValueError, "attribute must fit in 32 bits"),
        (lambda: zynvexau.enum_value_name(4244, INT32_MIN - 1), ValueError, "value must fit in 32 bits"),
        (lambda: zynvexau.enum_value_name(4244, 2**32 + 10348), ValueError, "value must fit in 32 bits"),
        (lambda: zynvexau.property_name(2**32 + 4244), ValueError, "attribute must fit in 32 bits"),
        (lambda: zynvexau.enum_type_name(Index(2**40)), ValueError, "attribute must fit in 32 bits"),
        (lambda: zynvexau.label(False), TypeError, "key must be an int, not bool"),
        (lambda: zynvexau.fragment(3.0), TypeError, "key must be an int, not float"),
        (lambda: zynvexau.fragment(-(2**63)), ValueError, "key must fit in 32 bits"),
        (lambda: zynvexau.attribute(True), TypeError, "id must be an int, not bool"),
        (lambda: zynvexau.attribute(INT32_MAX + 1), ValueError, "id must fit in 32 bits"),
        (lambda: zynvexau.attribute_id(b"VordaAIVoltageUnits"), TypeError, "type_name must be a str, not bytes"),
        (lambda: zynvexau.attribute_id(4244), TypeError, "type_name must be a str, not int"),
        (lambda: zynvexau.attributes_by_property_name(None), TypeError, "name must be a str, not NoneType"),
        (lambda: zynvexau.enum_values_by_name(b"AIVoltageUnitsVolts"), TypeError, "name must be a str, not bytes"),
        (lambda: zynvexau.search(b"volt"), TypeError, "word must be a str, not bytes"),
        (lambda: zynvexau.search(""), ValueError, "word must not be empty"),
        (
            lambda: zynvexau.search("volt", kind="typo"),
            ValueError,
            "kind must be one of fragment, label, property, type, value",
        ),
        (lambda: zynvexau.search("volt", kind=1), TypeError, "kind must be a str, not int"),
    ],
)
def test_bad_input_says_what_is_wrong(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert message in str(raised.value)


def every_text(dump):
    """The reference search corpus, in the documented order."""
    yield from (("fragment", (key,), text) for key, text in dump["tables"]["5"])
    yield from (("label", (key,), text) for key, text in dump["tables"]["4"])
    yield from (("property", (key,), text) for key, text in dump["tables"]["2"])
    yield from (("type", (e["attribute"],), e["type"]) for e in dump["enums"] if e["type"] is not None)
    yield from (("value", (attribute, value), name) for attribute, value, name in value_rows(dump))


@pytest.mark.parametrize(
    "word, folded",
    [
        ("VoltageUnits", "voltageunits"),
        ("VOLTS", "volts"),
        ("NAME", "name"),  # fragments, labels and properties
        ("explanation: ", "explanation: "),
        ("\t", "\t"),
        ("no text has this", None),
        ("\u212a", None),  # the Kelvin sign is not an ASCII k
        ("\u0130", None),  # nor a dotted capital I an i
    ],
)
def test_search_is_a_substring_search_ignoring_ascii_case(dump, word, folded):
    expected = [] if folded is None else [hit for hit in every_text(dump) if folded in hit[2].lower()]
    hits = zynvexau.search(word)
    assert [tuple(hit) for hit in hits] == expected
    for kind in zynvexau.KINDS:
        assert zynvexau.search(word, kind=kind) == [hit for hit in hits if hit.kind == kind]


@pytest.mark.parametrize(
    "word, kind",
    [
        ("VOLTS", None),
        ("name", None),
        ("voltageunits", "type"),
        ("channel", "label"),
        (": ", "fragment"),
        ("CZynVordaAI", "property"),
        ("nothing holds this", None),
    ],
)
def test_search_finds_what_the_tool_finds(vexa, word, kind):
    command = [vexa, "search", "--json"] + (["--kind", kind] if kind else []) + [word]
    run = subprocess.run(command, capture_output=True, text=True)
    assert run.returncode in (0, 1), run.stderr
    rows = json.loads(run.stdout)
    tool = [
        zynvexau.Hit(h["kind"], tuple(h[f] for f in ("key", "attribute", "value") if f in h), h["text"]) for h in rows
    ]
    assert zynvexau.search(word, kind) == tool


def test_search_hits_look_their_text_up_again():
    lookups = {
        "fragment": zynvexau.fragment,
        "label": zynvexau.label,
        "property": zynvexau.property_name,
        "type": zynvexau.enum_type_name,
        "value": zynvexau.enum_value_name,
    }
    hits = zynvexau.search("a")
    assert {hit.kind for hit in hits} == set(zynvexau.KINDS)
    for hit in hits:
        assert lookups[hit.kind](*hit.keys) == hit.text, hit
    assert zynvexau.Hit("value", (4244, 10348), "AIVoltageUnitsVolts") in zynvexau.search("aivoltageunitsvolts")


# Threads that make their first lookups at once, in a fresh interpreter that
# switches between them every microsecond: each checks every answer against
# the single-threaded ones the parent computed.
THREADED = r"""
import json, sys, threading
request = json.load(sys.stdin)
given, expected = request["given"], request["expected"]
sys.setswitchinterval(1e-6)
import zynvexau
start = threading.Barrier(16)
failures = []

def ask(i):
    tasks = [
        ("search", lambda: [zynvexau.search(w) for w in ("volt", "a", "code")]),
        ("values", lambda: [zynvexau.enum_value_name(a, v) for a, v in given["keys"]]),
        ("names", lambda: [zynvexau.enum_values_by_name(n) for n in given["names"]]),
        ("types", lambda: [zynvexau.attribute_id(t) for t in given["types"]]),
        ("properties", lambda: [zynvexau.attributes_by_property_name(p) for p in given["properties"]]),
        ("labels", lambda: [zynvexau.label(k) for k in range(-1, 224)]),
        ("attributes", lambda: [a.id for a in zynvexau.attributes()]),
    ]
    # Each thread starts with another lookup, so that every table is read
    # first by some.
    tasks = tasks[i % len(tasks):] + tasks[:i % len(tasks)]
    start.wait()
    try:
        for key, task in tasks:
            if json.loads(json.dumps(task())) != expected[key]:
                failures.append((i, key))
    except Exception as error:
        failures.append((i, repr(error)))

threads = [threading.Thread(target=ask, args=(i,)) for i in range(16)]
for thread in threads: thread.start()
for thread in threads: thread.join()
print(json.dumps(failures))
"""


def test_threads_that_look_up_first_at_once_get_every_answer(dump):
    rows = value_rows(dump)
    given = {
        "keys": [[a, v] for a, v, _ in rows] + [[4244, 1], [81, 0]],
        "names": sorted({name for _, _, name in rows}) + ["Nope"],
        "types": [e["type"] for e in dump["enums"] if e["type"]] + ["VordaNothing"],
        "properties": sorted({text for _, text in dump["tables"]["2"]})[:200] + ["CZynVordaNothing"],
    }
    expected = {
        "search": [zynvexau.search(w) for w in ("volt", "a", "code")],
        "values": [zynvexau.enum_value_name(a, v) for a, v in given["keys"]],
        "names": [zynvexau.enum_values_by_name(n) for n in given["names"]],
        "types": [zynvexau.attribute_id(t) for t in given["types"]],
        "properties": [zynvexau.attributes_by_property_name(p) for p in given["properties"]],
        "labels": [zynvexau.label(k) for k in range(-1, 224)],
        "attributes": [a.id for a in zynvexau.attributes()],
    }
    assert len(expected["search"][0]) == 25 and expected["values"][-2:] == [None, None]
    assert expected["values"][:-2] == [name for _, _, name in rows]
    request = json.dumps({"given": given, "expected": json.loads(json.dumps(expected))})
    for process in range(12):
        run = subprocess.run([sys.executable, "-c", THREADED], input=request, capture_output=True, text=True)
        assert run.returncode == 0, run.stderr
        assert json.loads(run.stdout) == [], f"process {process}: wrong answers {run.stdout[:300]}"


def test_status_codes_as_the_tool_gives_them(vexa):
    listed = subprocess.run([vexa, "--json", "list", "statuses"], capture_output=True, text=True, check=True)
    rows = [(r["code"], r["name"], r["text"]) for r in json.loads(listed.stdout)]
    assert [tuple(s) for s in zynvexau.statuses()] == rows
    for code in [code for code, _, _ in rows] + [0, 1, -1, -50001, INT32_MIN]:
        run = subprocess.run([vexa, "--json", "status", str(code)], capture_output=True, text=True)
        (row,) = json.loads(run.stdout)
        found = zynvexau.status(code)
        assert (found is None) == (run.returncode == 1) == (row["name"] is None), code
        if found is not None:
            assert tuple(found) == (row["code"], row["name"], row["text"])
    assert zynvexau.status(0).name == "success"
    with pytest.raises(TypeError):
        zynvexau.status("-50351")


@pytest.mark.parametrize("name", ["Vorda\u00e9", "\u00dcn\u00ef", "\udcff", "AIVoltageUnitsVolts\t", "Vorda\x01"])
def test_names_beyond_printable_ascii_miss_in_the_package_as_in_the_tool(vexa, name):
    # The tool takes the name's bytes (a lone surrogate as the byte it stands for).
    argument = os.fsencode(name)
    for command, lookup in (("value", zynvexau.enum_values_by_name), ("attribute", zynvexau.attribute_id)):
        run = subprocess.run([vexa, "--json", command, argument], capture_output=True)
        assert run.returncode == 1 and lookup(name) in (None, []), (command, name, run.stderr)
    run = subprocess.run([vexa, "search", argument], capture_output=True)
    assert run.returncode == 1 and zynvexau.search(name) == []


def _search_cases():
    """The one table of what a search matches, shared with the tool's and the
    page's tests (tests/tool/searchCases.py in the source tree)."""
    path = pathlib.Path(__file__).resolve().parents[2] / "tests" / "tool" / "searchCases.py"
    found = importlib.util.spec_from_file_location("searchCases", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


SEARCH_CASES = _search_cases()


@pytest.mark.parametrize("typed, kind", SEARCH_CASES.SEARCHES)
def test_search_finds_what_a_search_matches(dump, vexa, typed, kind):
    word = SEARCH_CASES.unescaped(typed)
    if word is None or kind == "status":
        pytest.skip("refused by the tool's escapes, or a kind the package does not search")
    listed = subprocess.run([vexa, "--json", "list", "statuses"], capture_output=True, text=True, check=True)
    expected = SEARCH_CASES.matches(word, kind, dump, json.loads(listed.stdout))
    assert [tuple(hit) for hit in zynvexau.search(word, kind or None)] == expected
