// The reference page's search and deep links.
//
// The search answers as `vexa search` does: every text that holds the word,
// ASCII letters compared without case, kinds in the order fragment, label,
// property, type, value and each kind in the order of the texts' listing
// (the data block holds them so); the status codes, by code, name or
// meaning, only when their kind is chosen. The word and the kind stay in the URL as
// #search=WORD&kind=KIND; any other fragment names an element, which is
// scrolled to and marked.
(function () {
  "use strict";
  var kinds = ["fragment", "label", "property", "type", "value", "status"];
  var texts = JSON.parse(document.getElementById("texts").textContent);
  var form = document.getElementById("search");
  var word = document.getElementById("word");
  var kind = document.getElementById("kind");
  var count = document.getElementById("count");
  var results = document.getElementById("results");
  var hits = document.getElementById("hits");
  var marked = null;

  // Only A-Z folds: toLowerCase would also fold letters beyond ASCII (the
  // Kelvin sign to k), which the tool leaves alone.
  function lowered(text) {
    return text.replace(/[A-Z]+/g, function (letters) { return letters.toLowerCase(); });
  }
  var folded = {};
  kinds.forEach(function (k) {
    folded[k] = texts[k].map(function (row) {
      // A status is found by its code and name too; no word spans two of them.
      return k === "status" ? [String(row[0]), lowered(row[1]), lowered(row[2])] : [lowered(row[row.length - 1])];
    });
  });

  // The page's id of a name, as the page was written: letters, digits, '-'
  // and '.' kept, every other character as _XX.
  function pageId(name) {
    return name.replace(/[^A-Za-z0-9.-]/g, function (c) {
      return "_" + ("0" + c.charCodeAt(0).toString(16).toUpperCase()).slice(-2);
    });
  }

  function target(k, row) {
    switch (k) {
      case "property": return "attribute-" + row[0];
      case "type": return "type-" + pageId(row[1]);
      case "value": return "value-" + row[0] + "-" + row[1];
      default: return k + "-" + row[0];  // fragment, label, status
    }
  }

  function escaped(text) {
    return text.replace(/[&<>"]/g, function (c) {
      return { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;" }[c];
    });
  }

  // A text as the tables show it: \t, \n, \r, \\ marked; "(empty)" for none.
  var escapes = { "\t": ["t", "tab"], "\n": ["n", "line feed"], "\r": ["r", "carriage return"],
                  "\\": ["\\", "backslash"] };
  function shown(text) {
    if (text === "") return '<span class="text"><em class="empty">(empty)</em></span>';
    return '<span class="text">' + escaped(text).replace(/[\t\n\r\\]/g, function (c) {
      return '<span class="ws" title="' + escapes[c][1] + '">\\' + escapes[c][0] + "</span>";
    }) + "</span>";
  }

  // The word as the tool reads it, with \t, \n, \r and \\ for a tab, a line
  // feed, a carriage return and a backslash; null for a word the tool
  // refuses. Any other character is itself: beyond ASCII it matches nothing.
  var refused = "A backslash only as \\t, \\n, \\r or \\\\";
  var unescapes = { t: "\t", n: "\n", r: "\r", "\\": "\\" };
  function searchable(typed) {
    var word = "";
    for (var i = 0; i < typed.length; ++i) {
      if (typed[i] !== "\\") { word += typed[i]; continue; }
      var meant = unescapes[typed[++i]];
      if (meant === undefined) return null;
      word += meant;
    }
    return word;
  }

  // The hits of `needle` in `only` (or every kind), in the tool's order.
  function search(needle, only) {
    var found = [];
    var key = lowered(needle);
    kinds.forEach(function (k) {
      if (only ? only !== k : k === "status") return;
      var rows = texts[k];
      for (var i = 0; i < rows.length; ++i)
        if (folded[k][i].some(function (field) { return field.indexOf(key) !== -1; })) found.push([k, rows[i]]);
    });
    return found;
  }

  function stateHash() {
    if (!word.value) return "";
    return "#search=" + encodeURIComponent(word.value) + (kind.value ? "&kind=" + encodeURIComponent(kind.value) : "");
  }

  function keepInUrl() {
    var hash = stateHash();
    // Clearing the word drops a search from the URL, not a deep link.
    if (hash === location.hash || (!hash && !searchInHash())) return;
    var url = hash || location.pathname + location.search;
    try {
      history.replaceState(null, "", url);
    } catch (refused) {
      if (hash) location.replace(hash);
    }
  }

  function show() {
    var needle = word.value;
    hits.textContent = "";
    if (!needle) {
      count.textContent = "";
      results.hidden = true;
      keepInUrl();
      return;
    }
    var where = kind.value ? kind.value : "text";
    var key = searchable(needle);
    var found = key === null ? [] : search(key, kind.value);
    hits.innerHTML = found.map(function (hit) {
      var row = hit[1];
      var keys = hit[0] === "status" ? row[0] + '</span> <code class="name">' + escaped(row[1]) + "</code>"
                                     : row.slice(0, -1).join(" ") + "</span>";
      return '<li><a href="#' + escaped(target(hit[0], row)) + '"><span class="kind">' + hit[0] +
             '</span> <span class="keys">' + keys + " " + shown(row[row.length - 1]) + "</a></li>";
    }).join("");
    count.textContent = key === null ? refused
                      : found.length === 0 ? "No " + where + " holds it"
                      : found.length + (found.length === 1 ? " hit" : " hits");
    results.hidden = false;
    keepInUrl();
  }

  // The search of a #search= fragment, or null for any other fragment.
  function searchInHash() {
    var hash = location.hash.slice(1);
    if (hash.lastIndexOf("search=", 0) !== 0) return null;
    var state = { word: "", kind: "" };
    hash.split("&").forEach(function (part) {
      var at = part.indexOf("=");
      var name = at < 0 ? part : part.slice(0, at);
      var value = at < 0 ? "" : part.slice(at + 1);
      try { value = decodeURIComponent(value); } catch (malformed) { /* kept as written */ }
      if (name === "search") state.word = value;
      if (name === "kind" && kinds.indexOf(value) !== -1) state.kind = value;
    });
    return state;
  }

  function follow() {
    var state = searchInHash();
    if (state) {
      word.value = state.word;
      kind.value = state.kind;
      show();
      return;
    }
    if (marked) marked.classList.remove("marked");
    marked = null;
    var id = location.hash.slice(1);
    try { id = decodeURIComponent(id); } catch (malformed) { /* kept as written */ }
    var element = id ? document.getElementById(id) : null;
    if (!element) return;
    element.classList.add("marked");
    marked = element;
    element.scrollIntoView({ block: "center" });
  }

  function isField(element) {
    return element && (element.isContentEditable || /^(INPUT|SELECT|TEXTAREA)$/.test(element.tagName));
  }

  word.addEventListener("input", show);
  kind.addEventListener("change", show);
  form.addEventListener("submit", function (event) { event.preventDefault(); });
  document.addEventListener("keydown", function (event) {
    if (event.key === "/" && !event.ctrlKey && !event.metaKey && !event.altKey && !isField(event.target)) {
      event.preventDefault();
      word.focus();
      word.select();
    } else if (event.key === "Escape" && (event.target === word || word.value)) {
      event.preventDefault();
      word.value = "";
      show();
      word.focus();
    }
  });
  window.addEventListener("hashchange", follow);

  form.hidden = false;
  follow();
  document.documentElement.setAttribute("data-ready", "");
  if (window.performance && performance.mark) performance.mark("reference-ready");
})();
