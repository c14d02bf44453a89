#!/usr/bin/env python3
"""The reference page as a reader gets it: opens
share/doc/zynvexau/reference.html of the build's installed tree (--installed) in
headless Chromium (chromedriver, selenium) and checks it against the
installed tool: every text in its place, typed searches giving the hits
of `vexa search --json` in the same order, deep links scrolled to and
marked, the keyboard, both colour schemes and print. Saves a screenshot of
a search to --screenshot. A browser that cannot start fails the test.

    checkReferencePage.py --vexa PATH --build DIR --cmake PATH --screenshot FILE
                          [--emulator WORD]...

Chromium is the first of $ZYNVEXAU_CHROMIUM, chromium, chromium-browser on
PATH; chromedriver the first of $ZYNVEXAU_CHROMEDRIVER, chromedriver."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

import searchCases
from vexaTool import Checks, options as tool_options, run

CHROMIUM_FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--window-size=1100,760"]

# The cases of what a search matches (searchCases.py), each compared with
# vexa search.
SEARCHES = searchCases.SEARCHES

# Each kind of deep link, with the table and key of the text it shows.
DEEP_LINKS = [
    ("attribute-4244", "2", 4244),
    ("value-4244-10348", "enum", (4244, 10348)),
    ("label-113", "4", 113),
    ("fragment-5", "5", 5),
    ("type-VordaAIVoltageUnits", "type", 4244),
    ("status--50252", "status", -50252),
]


# What the count says for a word the tool refuses.
REFUSED = "A backslash only as \\t, \\n, \\r or \\\\"


class BrowserMissing(Exception):
    pass


def shown(text):
    """A text as the page shows it."""
    if text == "":
        return "(empty)"
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def page_id(name):
    return "".join(c if c.isascii() and (c.isalnum() or c in "-.") else "_%02X" % ord(c) for c in name)


def keys_of(row):
    """The keys of a row of vexa's JSON, in the order of its text form."""
    return [row[field] for field in ("key", "attribute", "value", "code") if field in row]


def target_of(kind, keys, text):
    if kind == "property":
        return "attribute-%d" % keys[0]
    if kind == "type":
        return "type-" + page_id(text)
    if kind == "value":
        return "value-%d-%d" % tuple(keys)
    return "%s-%d" % (kind, keys[0])


def search_hash(word, kind):
    quoted = urllib.parse.quote(word, safe="-_.!~*'()")  # what encodeURIComponent leaves alone
    return "#search=" + quoted + ("&kind=" + kind if kind else "")


def start_browser(profile, chromium=None):
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
    except ImportError as error:
        raise BrowserMissing("selenium cannot be imported by %s (%s); install python3-selenium "
                             "(scripts/install-deps)" % (sys.executable, error))
    chromium = (chromium or os.environ.get("ZYNVEXAU_CHROMIUM") or shutil.which("chromium")
                or shutil.which("chromium-browser"))
    driver = os.environ.get("ZYNVEXAU_CHROMEDRIVER") or shutil.which("chromedriver")
    if not chromium or not driver:
        raise BrowserMissing("no %s found (PATH, or $ZYNVEXAU_CHROMIUM and $ZYNVEXAU_CHROMEDRIVER); install "
                             "chromium and chromium-driver (scripts/install-deps)"
                             % ("chromium" if not chromium else "chromedriver"))
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in CHROMIUM_FLAGS + ["--user-data-dir=" + profile]:
        options.add_argument(flag)
    # Chromium's sandbox refuses to run as root.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    try:
        return webdriver.Chrome(service=Service(executable_path=driver), options=options)
    except Exception as error:  # selenium's reasons are many; each one is a browser that did not start
        raise BrowserMissing("Chromium (%s, driven by %s) did not start: %s" % (chromium, driver,
                                                                                str(error).strip()[:500]))


HITS_SCRIPT = """
return Array.from(document.querySelectorAll('#hits li')).map(function (item) {
  var link = item.querySelector('a');
  var id = decodeURIComponent(link.getAttribute('href').slice(1));
  var name = item.querySelector('.name');
  return [item.querySelector('.kind').textContent, item.querySelector('.keys').textContent,
          name && name.textContent, item.querySelector('.text').textContent, id,
          document.getElementById(id) !== null];
});"""

CONTENT_SCRIPT = """
function cells(row) { return Array.from(row.cells).map(function (cell) { return cell.textContent; }); }
function rows(prefix) {
  return Array.from(document.querySelectorAll('tr[id^="' + prefix + '"]')).map(function (row) {
    return [row.id].concat(cells(row));
  });
}
return {
  attributes: Array.from(document.querySelectorAll('tr[id^="attribute-"]')).map(function (row) {
    var values = Array.from(row.querySelectorAll('li')).map(function (item) { return [item.id, item.textContent]; });
    return [row.id, row.closest('section').querySelector('h3').textContent].concat(cells(row).slice(0, 4), [values]);
  }),
  contents: Array.from(document.querySelectorAll('nav ol.classes a')).map(function (link) {
    return [link.getAttribute('href'), link.textContent, link.parentNode.textContent];
  }),
  groups: Array.from(document.querySelectorAll('#attributes section')).map(function (section) {
    return ['#' + section.id, section.querySelector('h3').textContent, section.querySelectorAll('tbody tr').length];
  }),
  labels: rows('label-'), fragments: rows('fragment-'), types: rows('type-'), statuses: rows('status-'),
  headings: Array.from(document.querySelectorAll('h1, h2, h3, h4, h5, h6')).map(function (h) {
    return Number(h.tagName[1]);
  }),
  fetched: performance.getEntriesByType('resource').length,
  external: document.querySelectorAll('[src], link[rel=stylesheet]').length
};"""

LINK_SCRIPT = """
var element = document.getElementById(arguments[0]);
if (!element) return null;
var box = element.getBoundingClientRect();
return {marked: element.classList.contains('marked'), top: box.top, bottom: box.bottom, height: innerHeight,
        below: document.getElementById('search').getBoundingClientRect().bottom,
        background: getComputedStyle(element).backgroundColor,
        page: getComputedStyle(document.body).backgroundColor, text: element.textContent,
        others: document.querySelectorAll('.marked').length};"""

SCHEME_SCRIPT = """
function style(selector) { return getComputedStyle(document.querySelector(selector)); }
return {background: style('body').backgroundColor, text: style('body').color,
        search: style('#search').display, results: style('#results').display};"""


def luminance(colour):
    """0 for black to 1 for white, from 'rgb(r, g, b)'."""
    parts = colour[colour.index("(") + 1:colour.index(")")].split(",")
    r, g, b = (float(p) / 255 for p in parts[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def check_content(checks, content, dump, types, statuses):
    enums = {entry["attribute"]: entry for entry in dump["enums"]}
    expected = []
    for key, property_name in dump["tables"]["2"]:
        entry = enums.get(key, {"type": None, "rows": []})
        values = [["value-%d-%d" % (key, value), "%d %s" % (value, shown(name))] for value, name in entry["rows"]]
        expected.append(["attribute-%d" % key, property_name.split(".")[0], str(key),
                         ("-0x%X" % -key) if key < 0 else "0x%X" % key, shown(property_name), entry["type"] or "",
                         values])
    # The groups in byte order of the class part, each in the table's order.
    expected.sort(key=lambda row: row[1])
    checks.check(content["attributes"] == expected,
                 "every attribute with a property name is shown, grouped by class: %s"
                 % (next(([a, e] for a, e in zip(content["attributes"], expected) if a != e),
                         (len(content["attributes"]), len(expected))),))
    groups = sorted(set(row[1] for row in expected))
    sizes = {group: sum(1 for row in expected if row[1] == group) for group in groups}
    checks.check([g[1:] for g in content["groups"]] == [[g, sizes[g]] for g in groups],
                 "one section per class part, in order: %s" % content["groups"][:5])
    checks.check([[c[0], c[1], c[2]] for c in content["contents"]]
                 == [[s[0], s[1], "%s (%d)" % (s[1], s[2])] for s in content["groups"]],
                 "the contents link every class section with its size: %s" % content["contents"][:3])
    for name, table in (("labels", "4"), ("fragments", "5")):
        prefix = name[:-1]
        checks.check(content[name] == [["%s-%d" % (prefix, key), str(key), shown(text)]
                                       for key, text in dump["tables"][table]],
                     "every %s in stored order, tabs and line feeds shown: %s" % (prefix, content[name][:3]))
    checks.check(content["types"] == [["type-" + page_id(name), name, str(key)] for key, name in types],
                 "every enum type name with its attribute: %s" % content["types"][:3])
    checks.check(content["statuses"] == [["status-%d" % s["code"], str(s["code"]), s["name"], shown(s["text"])]
                                         for s in statuses],
                 "every status code with its name and meaning: %s" % content["statuses"][:2])
    levels = content["headings"]
    checks.check(levels[:1] == [1] and levels.count(1) == 1
                 and all(b <= a + 1 for a, b in zip(levels, levels[1:])),
                 "one h1 and no heading level skipped: %s" % levels[:12])
    checks.check(content["fetched"] == 0 and content["external"] == 0,
                 "nothing fetched, nothing linked from outside (%d fetched, %d links)"
                 % (content["fetched"], content["external"]))


def check_searches(checks, browser, url, prefix):
    from selenium.webdriver.support.ui import Select
    browser.get(url)
    word = browser.find_element("id", "word")
    kind = Select(browser.find_element("id", "kind"))
    for typed, only in SEARCHES:
        kind.select_by_value(only)
        word.clear()
        word.send_keys(typed)
        status, out, _ = run(prefix, ["search", "--json"] + (["--kind", only] if only else []) + [typed])
        answered = json.loads(out) if status == 0 else []
        expected = [[hit["kind"], " ".join(str(k) for k in keys_of(hit)), hit.get("name"), shown(hit["text"]),
                     target_of(hit["kind"], keys_of(hit), hit["text"]), True] for hit in answered]
        hits = browser.execute_script(HITS_SCRIPT)
        what = "search %r%s" % (typed, " in %s" % only if only else "")
        checks.check(status in (0, 1, 2) and hits == expected,
                     "%s: the page's hits are vexa's (exit %d), each linked to its entry: %s" % (
                         what, status, next(([h, e] for h, e in zip(hits, expected) if h != e),
                                            (len(hits), len(expected)))))
        count = browser.find_element("id", "count").text
        checks.check(count == ("%d hit%s" % (len(expected), "" if len(expected) == 1 else "s") if expected
                               else REFUSED if status == 2 else "No %s holds it" % (only or "text")),
                     "%s: the count says %r" % (what, count))
        checks.check(browser.find_element("id", "results").is_displayed() and
                     all(i.is_displayed() for i in browser.find_elements("css selector", "#hits li")[:3]),
                     "%s: the hits are visible" % what)
        shown_hash = browser.execute_script("return location.hash")
        checks.check(shown_hash == search_hash(typed, only), "%s: the URL keeps it: %r" % (what, shown_hash))

    # A pasted tab is a tab, for the page as for the tool.
    kind.select_by_value("")
    browser.execute_script("var word = document.getElementById('word'); word.value = arguments[0];"
                           "word.dispatchEvent(new Event('input'));", "\t")
    status, out, _ = run(prefix, ["search", "--json", "\t"])
    hits = browser.execute_script(HITS_SCRIPT)
    checks.check(status == 0 and [h[:2] for h in hits] == [[h["kind"], " ".join(str(k) for k in keys_of(h))]
                                                          for h in json.loads(out)] != [],
                 "a pasted tab finds what the tool finds for it (exit %d): %d hits" % (status, len(hits)))

    # A linked search opens with its word, kind and hits.
    word_linked, kind_linked = "volt", "value"
    browser.get(url + search_hash(word_linked, kind_linked))
    status, out, _ = run(prefix, ["search", "--json", "--kind", kind_linked, word_linked])
    hits = browser.execute_script(HITS_SCRIPT)
    checks.check(browser.find_element("id", "word").get_attribute("value") == word_linked
                 and Select(browser.find_element("id", "kind")).first_selected_option.get_attribute("value")
                 == kind_linked and status == 0 and [h[:4] for h in hits] == [
                     [h["kind"], " ".join(map(str, keys_of(h))), None, shown(h["text"])] for h in json.loads(out)],
                 "a linked search opens with its word, kind and hits (%d hits)" % len(hits))


def check_links(checks, browser, url, texts):
    # Each opened fresh, then each reached from within the page.
    for way in ("opened", "followed"):
        browser.get(url if way == "followed" else "about:blank")
        for anchor, table, key in DEEP_LINKS:
            if way == "opened":
                browser.get("about:blank")
                browser.get(url + "#" + anchor)
            else:
                browser.execute_script("location.hash = arguments[0]", anchor)
            seen = browser.execute_script(LINK_SCRIPT, anchor)
            what = "#%s %s" % (anchor, way)
            if not checks.check(seen is not None, "%s: the page has the entry" % what):
                continue
            checks.check(seen["marked"] and seen["others"] == 1 and seen["background"] != seen["page"]
                         and seen["background"] != "rgba(0, 0, 0, 0)",
                         "%s: marked, alone, and visibly: %s" % (what, seen))
            checks.check(seen["top"] >= seen["below"] and seen["bottom"] <= seen["height"],
                         "%s: in view below the search bar: %s" % (what, seen))
            checks.check(shown(texts[table][key]) in seen["text"], "%s: shows %r, not %r" % (
                what, texts[table][key], seen["text"][:200]))


def check_keyboard(checks, browser, url):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    browser.get(url + "#label-113")
    ActionChains(browser).send_keys("/").perform()
    focused = browser.execute_script("return document.activeElement.id")
    checks.check(focused == "word", "/ puts the focus in the search field, not on %r" % focused)
    ActionChains(browser).send_keys(Keys.ESCAPE).perform()
    kept = browser.execute_script("return location.hash")
    checks.check(kept == "#label-113", "Escape with no word leaves the deep link in the URL: %r" % kept)
    ActionChains(browser).send_keys("voltage").perform()
    before = len(browser.find_elements("css selector", "#hits li"))
    ActionChains(browser).send_keys(Keys.ESCAPE).perform()
    state = browser.execute_script("return [document.getElementById('word').value, "
                                   "document.getElementById('results').hidden, "
                                   "document.querySelectorAll('#hits li').length, location.hash]")
    checks.check(before > 0 and state == ["", True, 0, ""],
                 "Escape clears the word, the hits and the URL's search (%d hits before): %s" % (before, state))


def check_without_script(checks, browser, url):
    """With scripts off: no search field that cannot answer, and a deep link
    still marked and in view, by the style alone."""
    browser.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
    browser.get("about:blank")
    browser.get(url + "#label-113")
    seen = browser.execute_script(LINK_SCRIPT, "label-113")
    ran = browser.execute_script("return document.documentElement.hasAttribute('data-ready')")
    field = browser.find_element("id", "search").is_displayed()
    browser.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
    checks.check(not ran and not field, "without scripts the search field is not shown (script ran: %s)" % ran)
    checks.check(seen is not None and seen["background"] not in (seen["page"], "rgba(0, 0, 0, 0)") and 0 <= seen["top"]
                 and seen["bottom"] <= seen["height"],
                 "without scripts #label-113 is in view and marked: %s" % seen)


def check_without_style(checks, browser, url, texts):
    """With the style off the page still reads as words: the parts of a hit,
    a value and its name, a key and its text stay apart."""
    browser.get("about:blank")
    browser.get(url + search_hash("VoltageUnits", "value"))
    read = browser.execute_script("""
        for (var i = 0; i < document.styleSheets.length; ++i) document.styleSheets[i].disabled = true;
        function text(selector) { return document.querySelector(selector).innerText.replace(/\\s+/g, ' ').trim(); }
        return [text('#hits li'), text('#value-4244-10348'), text('#fragment-5'), text('#status--50252'),
                getComputedStyle(document.body).fontFamily];""")
    expected = ["value 4244 10348 %s" % texts["enum"][(4244, 10348)], "10348 %s" % texts["enum"][(4244, 10348)],
                "5 %s" % texts["5"][5].strip(), "-50252 kPlixStatusOlderThanAccepted %s" % texts["status"][-50252]]
    checks.check(read[:4] == expected and "system-ui" not in read[4], "without the style the entries read %s, expected %s" % (read, expected))


def check_schemes(checks, browser, url):
    browser.get(url)
    seen = {}
    for media, scheme in (("", "light"), ("", "dark"), ("print", "dark")):
        browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "media": media, "features": [{"name": "prefers-color-scheme", "value": scheme}]})
        seen[media or scheme] = browser.execute_script(SCHEME_SCRIPT)
    light, dark, paper = seen["light"], seen["dark"], seen["print"]
    checks.check(luminance(light["background"]) > 0.8 and luminance(light["text"]) < 0.3,
                 "light scheme: dark text on a light page: %s" % light)
    checks.check(luminance(dark["background"]) < 0.2 and luminance(dark["text"]) > 0.7,
                 "dark scheme: light text on a dark page: %s" % dark)
    checks.check(luminance(paper["background"]) > 0.95 and luminance(paper["text"]) < 0.05
                 and paper["search"] == "none" and paper["results"] == "none",
                 "print, even in the dark scheme: black on white, without the search: %s" % paper)
    pdf = browser.execute_cdp_cmd("Page.printToPDF", {})
    checks.check(len(pdf.get("data", "")) > 1000, "the page prints")
    browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})


# At a width: the page's horizontal overflow, where the search bar is after
# a scroll to the end, and the longest value names, each made narrow and
# scrolled to, whose lines start left of their number's end.
LAYOUT_SCRIPT = """
var root = document.documentElement;
var overflow = root.scrollWidth - root.clientWidth;
scrollTo(0, root.scrollHeight);
var bar = document.getElementById('search').getBoundingClientRect();
var names = Array.prototype.slice.call(document.querySelectorAll('ul.values li'));
names.sort(function (a, b) { return b.textContent.length - a.textContent.length; });
var under = [], wrapped = 0;
names.slice(0, 8).forEach(function (li) {
  // As narrow as a cell gets on a phone held upright, so that each wraps.
  li.style.width = '9rem';
  li.scrollIntoView();
  var number = li.querySelector('code').getBoundingClientRect();
  // The name: what follows the number.
  var range = document.createRange();
  range.setStartAfter(li.querySelector('code'));
  range.setEndAfter(li.lastChild);
  var lines = range.getClientRects();
  var tops = {};
  for (var i = 0; i < lines.length; ++i) {
    tops[Math.round(lines[i].top)] = true;
    if (lines[i].left < number.right) { under.push(li.id); break; }
  }
  if (Object.keys(tops).length > 1) ++wrapped;
  li.style.width = '';
});
scrollTo(0, root.scrollHeight);
bar = document.getElementById('search').getBoundingClientRect();
return [overflow, scrollY > 0, bar.top, bar.bottom, innerHeight, under, innerWidth, wrapped];
"""


def check_widths(checks, browser, url):
    for width in (360, 1100):
        browser.set_window_size(width, 760)
        browser.get(url)
        overflow, scrolled, top, bottom, height, under, inner, wrapped = browser.execute_script(LAYOUT_SCRIPT)
        what = "at %d px (%d inside)" % (width, inner)
        checks.check(overflow <= 0, "%s the page does not scroll sideways (%d px too wide)" % (what, overflow))
        checks.check(scrolled and 0 <= top < bottom <= height,
                     "%s the search bar stays in view at the page's end (%s to %s of %s)" % (what, top, bottom, height))
        checks.check(under == [] and wrapped == 8,
                     "%s long value names (%d of them wrapped) wrap beside their number, not under it: %s"
                     % (what, wrapped, under))
    browser.set_window_size(1100, 760)


def main():
    # --installed: the build's tree as installed once for every test
    # (the installedTree fixture), only read here.
    options = tool_options(("--installed", {"required": True}), ("--screenshot", {"required": True}))
    checks = Checks()
    work = tempfile.mkdtemp(prefix="vexa-reference.")
    browser = None
    try:
        page = os.path.join(options.installed, "share", "doc", "zynvexau", "reference.html")
        tool = os.path.join(options.installed, "bin", os.path.basename(options.vexa))
        prefix = options.emulator + [tool]
        if not checks.check(os.path.isfile(page), "the page is installed as share/doc/zynvexau/reference.html"):
            return checks.finish()
        with open(page, "rb") as installed:
            source = installed.read()
        status, written, _ = run(prefix, ["html"])
        checks.check(status == 0 and written == source, "the installed page is what vexa html writes")
        checks.check(b"://" not in source, "the page names no address of any other place")

        status, out, _ = run(prefix, ["dump"])
        dump = json.loads(out)
        status_types, out_types, _ = run(prefix, ["list", "--json", "types"])
        types = [(row["attribute"], row["text"]) for row in json.loads(out_types)]
        _, out_statuses, _ = run(prefix, ["list", "--json", "statuses"])
        statuses = json.loads(out_statuses)
        texts = {"2": dict(dump["tables"]["2"]), "4": dict(dump["tables"]["4"]), "5": dict(dump["tables"]["5"]),
                 "type": {key: name for key, name in types},
                 "enum": {(e["attribute"], v): n for e in dump["enums"] for v, n in e["rows"]},
                 "status": {s["code"]: s["text"] for s in statuses}}

        # A browser that cannot start is a failure that says why.
        try:
            start_browser(os.path.join(work, "refused"), chromium=os.path.join(work, "no-chromium")).quit()
            checks.check(False, "a Chromium that does not exist started")
        except BrowserMissing as missing:
            checks.check("no-chromium" in str(missing) and "did not start" in str(missing),
                         "a browser that cannot start is named in the failure: %s" % missing)
        try:
            browser = start_browser(os.path.join(work, "profile"))
        except BrowserMissing as missing:
            print("FAIL the browser test needs a browser: %s" % missing)
            return 1
        url = "file://" + urllib.parse.quote(page)
        browser.get(url)
        content = browser.execute_script(CONTENT_SCRIPT)
        check_content(checks, content, dump, types, statuses)
        check_searches(checks, browser, url, prefix)
        check_links(checks, browser, url, texts)
        check_keyboard(checks, browser, url)
        check_schemes(checks, browser, url)
        check_without_script(checks, browser, url)
        check_without_style(checks, browser, url, texts)
        check_widths(checks, browser, url)

        # The artefact: a search as a reader sees it.
        browser.get("about:blank")
        browser.get(url + search_hash("VoltageUnits", ""))
        checks.check(browser.find_element("id", "results").is_displayed()
                     and browser.execute_script("return scrollY") == 0, "the screenshot shows the search")
        os.makedirs(os.path.dirname(os.path.abspath(options.screenshot)), exist_ok=True)
        checks.check(browser.save_screenshot(options.screenshot), "screenshot saved to %s" % options.screenshot)
    finally:
        if browser is not None:
            browser.quit()
        shutil.rmtree(work, ignore_errors=True)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
