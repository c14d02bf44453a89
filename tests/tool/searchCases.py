"""What a search matches, once for the tool (`vexa search`), the Python
package (`zynvexau.search`) and the reference page: a word is found in every
text that holds it with the case of the ASCII letters A to Z ignored (no
other folding), in the kinds' order fragment, label, property, type, value
and within a kind in stored order; the status codes only when that kind is
chosen, by code, name or meaning. `matches` below is that rule, written
apart from all three, over the tool's dump; each of them is tested against
it (or against the tool) on the cases of SEARCHES.

The word is as typed on the tool's command line or in the page's field,
where \\t, \\n, \\r and \\\\ stand for a tab, a line feed, a carriage return
and a backslash, and another backslash is refused; the package takes the
word itself (`unescaped`)."""

# (word as typed, kind or ""): the cases each of the three is held to.
SEARCHES = [
    ("volt", ""),
    ("VOLTAGEUNITSV", "value"),
    ("Name: ", "fragment"),    # blanks count, the last one too
    (": ", ""),                # texts of several kinds
    ("n/a", ""),               # a slash typed into the field is a slash
    ("e", ""),                 # nearly everything, in the order of kinds
    ("units", "type"),
    ("(in samples", "property"),
    ("zqxjv", ""),             # nothing
    ("\\t", ""),               # a tab, written with its escape
    ("\\n", "fragment"),
    ("\\\\", ""),              # a backslash: no text holds one
    ("ab\\", ""),              # a backslash that begins no escape: refused
    ("502", "status"),         # a status code by its code,
    ("OUTOFMEMORY", "status"), # its name
    ("version check", "status"),  # or its meaning
    ("memory", ""),            # and only when the kind is chosen
    ("\u212a", ""),            # the Kelvin sign: no ASCII letter, so no text holds it
    ("\u00fcn", ""),           # beyond ASCII: a miss, never refused
    ("\u0130", ""),            # a dotted capital I is no i
    ("ASCII", ""),
]

KINDS = ("fragment", "label", "property", "type", "value")
UNESCAPES = {"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}


def unescaped(typed):
    """The word meant by `typed`, or None where the tool refuses it."""
    word, at = "", 0
    while at < len(typed):
        if typed[at] != "\\":
            word += typed[at]
            at += 1
            continue
        if at + 1 == len(typed) or typed[at + 1] not in UNESCAPES:
            return None
        word += UNESCAPES[typed[at + 1]]
        at += 2
    return word


def folded(text):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


def matches(word, kind, dump, statuses):
    """The hits of `word` (as meant) of `kind` ("" for every kind but
    status): (kind, keys, text) in order, from `vexa dump` and the rows of
    `vexa --json list statuses`."""
    texts = {
        "fragment": [((key,), text) for key, text in dump["tables"]["5"]],
        "label": [((key,), text) for key, text in dump["tables"]["4"]],
        "property": [((key,), text) for key, text in dump["tables"]["2"]],
        "type": sorted(((e["attribute"],), e["type"]) for e in dump["enums"] if e["type"] is not None),
        "value": [((e["attribute"], value), name) for e in dump["enums"] for value, name in e["rows"]],
    }
    needle = folded(word)
    if kind == "status":
        return [("status", (s["code"],), s["text"]) for s in statuses
                if any(needle in folded(field) for field in (str(s["code"]), s["name"], s["text"]))]
    return [(k, keys, text) for k in KINDS if kind in ("", k) for keys, text in texts[k] if needle in folded(text)]
