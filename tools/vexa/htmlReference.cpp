/*
 * Builds one HTML page that shows and searches the string pack's texts, and writes it to a file or
 * standard output. runHtml asks referencePage for the page; that first reads the lists into a
 * listing, gives up with an error text if a row is missing, and then joins the page in one string.
 * The listing borrows its texts from the exports, and the groups point into its attributes, so it
 * must stay unchanged until the page is done. Markup takes its text through shownText or
 * htmlEscaped, ids through pageId, and the search data through scriptJson.
 */
#include "htmlReference.h"
#include "dispatch.h"
#include "statusCodes.h"
#include "referenceAssets.h"  // kReferenceStyle, kReferenceScript: made by the build from the files beside

#include "listing/listingWalk.h"

#include <zynvexau/enumLookup.h>
#include <zynvexau/textLookup.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

namespace nVexaTool {

namespace {

// `text` is the pointer the export gave, not a copy; it is never null, because keptIn leaves such
// rows out.
struct tListedRow {
    int32_t key;
    const char* text;
};

struct tValue {
    int32_t value;
    const char* name;
};

// One attribute as the page shows it.
struct tAttribute {
    int32_t id;
    const char* property;  // null when table 2 has no row for it
    const char* type;      // null when it has no enum type name
    std::vector<tValue> values;
};

// What the page is made of, each list in the order the exports give it.
struct tListing {
    // In `properties` and `types` the key is an attribute ID; in `fragments` and `labels` it is
    // the row's own key.
    std::vector<tListedRow> fragments, labels, properties, types;
    std::vector<tAttribute> attributes;  // the properties' order, then enumerated ones without a property name
};

// A visitor of a keyed list that keeps each row in `rows` and stops at one
// that is missing.
auto keptIn(std::vector<tListedRow>& rows) {
    // The returned function holds a reference to `rows`, so the vector has to outlive the walk.
    // Its false result both stops the walk and makes forEachKeyed report failure.
    return [&rows](int32_t key, const char* text) {
        if (text != nullptr) rows.push_back({key, text});
        return text != nullptr;
    };
}

// Every value of the attribute; false when one is missing.
bool readValues(int32_t id, std::vector<tValue>& values) {
    return listingWalk::forEachEnumValue(id, [&values](int32_t, int32_t value, const char* name) {
        if (name != nullptr) values.push_back({value, name});
        return name != nullptr;
    });
}

bool readListing(tListing& listing, std::string& error) {
    using listingWalk::tKeyedList;
    // The table pairs each list with the vector it fills. It is const, yet the vectors can be
    // filled, because const does not reach through a reference member.
    const struct {
        tKeyedList list;
        std::vector<tListedRow>& rows;
        const char* missing;
    } keyedLists[] = {
        {tKeyedList::kReportFragments, listing.fragments, "a report fragment is missing"},
        {tKeyedList::kErrorPropertyLabels, listing.labels, "an error property label is missing"},
        {tKeyedList::kPropertyNames, listing.properties, "a property name is missing"},
        {tKeyedList::kEnumTypes, listing.types, "an enum type name is missing"},
    };
    for (const auto& keyed : keyedLists)
        if (!listingWalk::forEachKeyed(keyed.list, keptIn(keyed.rows))) {
            error = keyed.missing;
            return false;
        }
    std::vector<int32_t> ids;
    // Needs `properties` filled by the loop above, since its order is the order of the attributes.
    for (const tListedRow& row : listing.properties) ids.push_back(row.key);
    listingWalk::forEachEnumAttribute([&ids](int32_t id) {
        // Takes just the attributes that have no property name, as the others are in `ids`
        // already. With property names for 10 and 20 and enumerated attributes 5 and 20, `ids`
        // becomes 10, 20, 5.
        if (GetVexaPropertyName(id) == nullptr) ids.push_back(id);
    });
    for (int32_t id : ids) {
        tAttribute attribute{id, GetVexaPropertyName(id), GetVexaEnumTypeName(id), {}};
        if (!readValues(id, attribute.values)) {
            error = "a value of attribute " + std::to_string(id) + " is missing";
            return false;
        }
        listing.attributes.push_back(attribute);
    }
    return true;
}

// The texts in `vexa search` order, for the page's own search, each kind's
// rows under its name: {"fragment": [[key, text]...], ..., "value":
// [[attribute, value, name]...], "status": [[code, name, meaning]...]}; each
// text a scriptJson string.
std::string searchData(const tListing& listing) {
    std::string data;
    tJson json(data, 1);
    // Puts in a string that scriptJson has encoded, in place of value(), so that no `<` from a
    // text gets into the script element.
    const auto text = [&json](const char* value) { json.raw() += scriptJson(value); };
    json.beginObject();
    const std::pair<tRowKind, const std::vector<tListedRow>*> keyed[] = {{tRowKind::kFragment, &listing.fragments},
                                                                         {tRowKind::kLabel, &listing.labels},
                                                                         {tRowKind::kProperty, &listing.properties},
                                                                         {tRowKind::kType, &listing.types}};
    for (const auto& kind : keyed) {
        json.key(rowKindName(kind.first)).beginArray();
        for (const tListedRow& row : *kind.second) {
            json.beginArray().value(row.key);
            text(row.text);
            json.endArray();
        }
        json.endArray();
    }
    // Values by ascending attribute, as the enumerated attributes are listed;
    // every row was read once already, none is missing.
    json.key(rowKindName(tRowKind::kValue)).beginArray();
    // Uses `name` without a test for null. That holds because readListing has succeeded: every
    // enumerated attribute was read there, through its property name or through the second walk.
    listingWalk::forEachEnumRow([&](int32_t id, int32_t, int32_t value, const char* name) {
        json.beginArray().value(id).value(value);
        text(name);
        json.endArray();
    });
    json.endArray().key(rowKindName(tRowKind::kStatus)).beginArray();
    for (const tStatusCode& code : kStatusCodes) {
        json.beginArray().value(code.code);
        text(code.name);
        text(code.text);
        json.endArray();
    }
    json.endArray().endObject();
    return data;
}

std::string attributeRow(const tAttribute& attribute) {
    const std::string id = std::to_string(attribute.id);
    // The id is what other parts link to: the types table points to "attribute-4244", and the help
    // names "#value-4244-10348" for a single value.
    std::string html =
        "<tr id=\"attribute-" + id + "\"><td>" + id + "</td><td>" + hexNumber(attribute.id) + "</td><td>" +
        (attribute.property != nullptr ? shownText(attribute.property) : "<em>(none)</em>") + "</td><td>";
    if (attribute.type != nullptr)
        html += "<a href=\"#type-" + pageId(attribute.type) + "\">" + htmlEscaped(attribute.type) + "</a>";
    html += "</td><td>";
    if (!attribute.values.empty()) {
        html += "<ul class=\"values\">";
        for (const tValue& value : attribute.values) {
            const std::string number = std::to_string(value.value);
            html += "<li id=\"value-" + id + "-" + number + "\"><code>" + number + "</code> " + shownText(value.name) +
                    "</li>";
        }
        html += "</ul>";
    }
    return html + "</td></tr>\n";
}

// Opens the table and its body; the caller has to close both. The five headings match the five
// cells of attributeRow.
const char kAttributeHead[] =
    "<table>\n<thead><tr><th scope=\"col\">ID</th><th scope=\"col\">Hex</th><th scope=\"col\">Property "
    "name</th><th scope=\"col\">Enum type</th><th scope=\"col\">Values</th></tr></thead>\n<tbody>\n";

// A table of key and text, each row with the id PREFIX-KEY.
std::string keyedTable(const char* prefix, const char* textHeading, const std::vector<tListedRow>& rows) {
    // Both `prefix` and `textHeading` go in unescaped, so they have to be plain words, as the
    // literals passed by referencePage are.
    std::string html = std::string("<table>\n<thead><tr><th scope=\"col\">Key</th><th scope=\"col\">") + textHeading +
                       "</th></tr></thead>\n<tbody>\n";
    for (const tListedRow& row : rows) {
        const std::string key = std::to_string(row.key);
        html += std::string("<tr id=\"") + prefix + "-" + key + "\"><td>" + key + "</td><td><code class=\"text\">" +
                shownText(row.text) + "</code></td></tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

}  // namespace

std::string hexNumber(int32_t number) {
    static const char kDigits[] = "0123456789ABCDEF";
    // Negation is done in unsigned arithmetic, because -2147483648 has no positive int32_t: it
    // becomes 0x80000000 and is shown as -0x80000000.
    uint32_t magnitude = number < 0 ? 0u - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
    std::string digits;
    // The loop runs at least once, so 0 gives "0x0". Digits come out lowest first and go in at the
    // front: 4244 gives 4, 94, 094, 1094.
    do {
        digits.insert(digits.begin(), kDigits[magnitude & 0xF]);
        magnitude >>= 4;
    } while (magnitude != 0);
    return (number < 0 ? "-0x" : "0x") + digits;
}

std::string shownText(const char* text) {
    if (*text == '\0') return "<em class=\"empty\">(empty)</em>";
    std::string html;
    for (const char* at = text; *at != '\0'; ++at) {
        const char* escape = *at == '\t'   ? "tab"
                             : *at == '\n' ? "line feed"
                             : *at == '\r' ? "carriage return"
                                           : nullptr;
        if (escape != nullptr) {
            html += std::string("<span class=\"ws\" title=\"") + escape + "\">\\" +
                    (*at == '\t'   ? "t"
                     : *at == '\n' ? "n"
                                   : "r") +
                    "</span>";
        } else if (*at == '\\') {
            // A backslash is doubled so that the reader can tell a tab, shown as \t, from a real
            // backslash followed by a t, shown as \\t.
            html += "<span class=\"ws\" title=\"backslash\">\\\\</span>";
        } else {
            // htmlEscaped takes a C string, so the byte gets a terminator. Bytes of a multi-byte
            // character pass one at a time and come out unchanged, as just ASCII characters are
            // replaced.
            const char one[2] = {*at, '\0'};
            html += htmlEscaped(one);
        }
    }
    return html;
}

std::string scriptJson(const char* text) {
    std::string json;
    std::string plain;
    appendJsonString(plain, text);
    for (char c : plain) json += c == '<' ? std::string("\\u003c") : std::string(1, c);
    return json;
}

std::string htmlEscaped(const char* text) {
    std::string html;
    // One pass over the input, so the & of an entity just written is not escaped again: `a<b`
    // gives `a&lt;b`. The apostrophe is left alone, so the result belongs in element text or in
    // attributes with double quotes.
    for (; *text != '\0'; ++text) {
        switch (*text) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += *text;
        }
    }
    return html;
}

std::string pageId(const char* name) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string id;
    // Read as unsigned, since a byte above 0x7F could be negative as char and `c >> 4` would then
    // not be a valid index.
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(name); *at != 0; ++at) {
        const unsigned char c = *at;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.') {
            id += static_cast<char>(c);
        } else {
            // The underscore starts an escape and is itself escaped, as _5F, so two different
            // names never share an id. A blank is 0x20, and "a b" becomes "a_20b".
            id += '_';
            id += kDigits[c >> 4];
            id += kDigits[c & 0xF];
        }
    }
    return id;
}

std::string classPart(const char* propertyName) {
    const std::string name(propertyName);
    // Without a dot find gives npos and the whole name is the class;
    // "CZynVordaAIChannel.VoltageUnits" gives "CZynVordaAIChannel".
    return name.substr(0, name.find('.'));
}

std::string referencePage(std::string& error) {
    tListing listing;
    if (!readListing(listing, error)) return "";

    // Groups by class part in byte order, each attribute in the order listed.
    std::map<std::string, std::vector<const tAttribute*>> groups;
    std::vector<const tAttribute*> unnamed;
    // Pointers into listing.attributes are kept from here on, so nothing may be added to that
    // vector any more.
    for (const tAttribute& attribute : listing.attributes) {
        if (attribute.property != nullptr)
            groups[classPart(attribute.property)].push_back(&attribute);
        else
            unnamed.push_back(&attribute);
    }

    char version[kVexaVersionTextSize];
    vexaVersionText(kVexaVersionPack, version);
    const std::string title = std::string("zynvexau ") + version + " reference";

    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<meta name=\"color-scheme\" content=\"light dark\">\n<title>" +
        htmlEscaped(title.c_str()) + "</title>\n<style>\n" + kReferenceStyle +
        "</style>\n</head>\n<body>\n<header>\n<h1>" + htmlEscaped(title.c_str()) +
        "</h1>\n<p>Every text of the English string pack: " + std::to_string(listing.attributes.size()) +
        " attributes, " + std::to_string(listing.labels.size()) + " error property labels, " +
        std::to_string(listing.fragments.size()) + " report fragments, " + std::to_string(listing.types.size()) +
        " enum type names, " + std::to_string(sizeof kStatusCodes / sizeof kStatusCodes[0]) +
        " status codes. In the texts, \\t stands for a tab and \\n for a line feed.</p>\n</header>\n";
    // The search needs the script: it stays hidden until the script shows it.
    // It is a child of the body, so that it sticks while the whole page
    // scrolls (inside the header it would leave with the header).
    html +=
        "<form id=\"search\" role=\"search\" hidden>\n"
        "<label for=\"word\">Search</label> <input id=\"word\" type=\"search\" autocomplete=\"off\" "
        "spellcheck=\"false\" aria-describedby=\"search-help\">\n"
        "<label for=\"kind\">in</label> <select id=\"kind\"><option value=\"\">every kind</option>";
    // The kinds of `vexa search --kind`; the status codes only when chosen.
    for (const tTextKind& kind : kSearchKinds)
        html += std::string("<option value=\"") + kind.singular + "\">" + kind.singular + "</option>";
    // `<main>` opens here and closes after the status table, so each section between has to close
    // what it opens.
    html +=
        "</select>\n<output id=\"count\" for=\"word kind\" aria-live=\"polite\"></output>\n"
        "<p id=\"search-help\">Every text that holds the word, ASCII case ignored; \\t is a tab, \\n a line feed. "
        "Press / to search, Escape to clear.</p>\n</form>\n<main>\n"
        "<section id=\"results\" aria-labelledby=\"results-heading\" hidden>\n"
        "<h2 id=\"results-heading\">Search results</h2>\n<ol id=\"hits\"></ol>\n</section>\n";

    html +=
        "<nav aria-labelledby=\"contents-heading\">\n<h2 id=\"contents-heading\">Contents</h2>\n<ol>\n"
        "<li><a href=\"#attributes\">Attributes by class</a>\n<ol class=\"classes\">\n";
    // The same "class-" and pageId form the ids of the sections below; the two have to change
    // together.
    for (const auto& group : groups)
        html += "<li><a href=\"#class-" + pageId(group.first.c_str()) + "\">" + htmlEscaped(group.first.c_str()) +
                "</a> (" + std::to_string(group.second.size()) + ")</li>\n";
    if (!unnamed.empty())
        html +=
            "<li><a href=\"#class-none\">Without a property name</a> (" + std::to_string(unnamed.size()) + ")</li>\n";
    html +=
        "</ol></li>\n<li><a href=\"#labels\">Error property labels</a></li>\n"
        "<li><a href=\"#fragments\">Report fragments</a></li>\n"
        "<li><a href=\"#types\">Enum type names</a></li>\n"
        "<li><a href=\"#statuses\">Status codes</a></li>\n</ol>\n</nav>\n";

    html +=
        "<section id=\"attributes\" aria-labelledby=\"attributes-heading\">\n"
        "<h2 id=\"attributes-heading\">Attributes by class</h2>\n";
    const auto section = [&html](const std::string& id, const std::string& heading,
                                 const std::vector<const tAttribute*>& members) {
        html += "<section id=\"" + id + "\">\n<h3>" + heading + "</h3>\n" + kAttributeHead;
        for (const tAttribute* attribute : members) html += attributeRow(*attribute);
        html += "</tbody>\n</table>\n</section>\n";
    };
    for (const auto& group : groups)
        section("class-" + pageId(group.first.c_str()), htmlEscaped(group.first.c_str()), group.second);
    if (!unnamed.empty()) section("class-none", "Without a property name", unnamed);
    html += "</section>\n";

    html +=
        "<section id=\"labels\" aria-labelledby=\"labels-heading\">\n"
        "<h2 id=\"labels-heading\">Error property labels</h2>\n" +
        keyedTable("label", "Label", listing.labels) + "</section>\n";
    html +=
        "<section id=\"fragments\" aria-labelledby=\"fragments-heading\">\n"
        "<h2 id=\"fragments-heading\">Report fragments</h2>\n" +
        keyedTable("fragment", "Fragment", listing.fragments) + "</section>\n";

    html +=
        "<section id=\"types\" aria-labelledby=\"types-heading\">\n<h2 id=\"types-heading\">Enum type names</h2>\n"
        "<table>\n<thead><tr><th scope=\"col\">Enum type</th><th scope=\"col\">Attribute</th></tr></thead>\n"
        "<tbody>\n";
    // Together with attributeRow this makes links both ways: the type's row points to its
    // attribute, and the attribute's cell points back here.
    for (const tListedRow& type : listing.types) {
        const std::string id = std::to_string(type.key);
        html += "<tr id=\"type-" + pageId(type.text) + "\"><td>" + htmlEscaped(type.text) +
                "</td><td><a href=\"#attribute-" + id + "\">" + id + "</a></td></tr>\n";
    }
    html += "</tbody>\n</table>\n</section>\n";

    // Not texts of the string pack, but what a report's status code means.
    html +=
        "<section id=\"statuses\" aria-labelledby=\"statuses-heading\">\n"
        "<h2 id=\"statuses-heading\">Status codes</h2>\n<p>The status codes this library and its host "
        "libraries set; searched when the kind status is chosen, by code, name or meaning.</p>\n"
        "<table>\n<thead><tr><th scope=\"col\">Code</th><th scope=\"col\">Name</th><th scope=\"col\">Meaning"
        "</th></tr></thead>\n<tbody>\n";
    for (const tStatusCode& code : kStatusCodes) {
        const std::string number = std::to_string(code.code);
        html += "<tr id=\"status-" + number + "\"><td>" + number + "</td><td><code>" + htmlEscaped(code.name) +
                "</code></td><td>" + shownText(code.text) + "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n</section>\n</main>\n";

    // The browser does not run a script element of type application/json, nor does it decode
    // entities in it, which is why the data is not HTML-escaped. It stands before the real script,
    // so it is already in the document when that runs.
    html += "<script type=\"application/json\" id=\"texts\">" + searchData(listing) + "</script>\n<script>\n" +
            kReferenceScript + "</script>\n</body>\n</html>\n";
    return html;
}

int runHtml(tContext& context) {
    const tCommand& command = context.command;
    std::FILE* const out = context.out;
    std::FILE* const err = context.err;
    std::string error;
    const std::string page = referencePage(error);
    // A finished page begins with its doctype and is never empty, so emptiness can serve as the
    // sign of failure.
    if (page.empty()) {
        write(err, "vexa html: " + error + "\n");
        return kExitLibraryFailure;
    }
    // No file, or "-" as programs take it: standard output.
    if (command.name.empty() || command.name == "-") {
        write(out, page);
        return kExitAnswered;
    }
    // The system's reason, taken when the first step fails.
    int reason = 0;
    // fwrite need not set errno when it fails. Cleared here, it can stay 0 in that case, and the
    // message then leaves out the reason.
    errno = 0;
    // Binary mode keeps line feeds as they are on systems that would otherwise translate them; a
    // file that exists is replaced.
    std::FILE* file = std::fopen(command.name.c_str(), "wb");
    bool written = file != nullptr && std::fwrite(page.data(), 1, page.size(), file) == page.size();
    // Taken at once, because the fclose below may change errno.
    if (!written) reason = errno;
    // fclose writes what is still buffered, so a full disk may show up only here. It stands before
    // `written` in the condition so that the file is closed even after a failed write, whose
    // reason is then kept.
    if (file != nullptr && std::fclose(file) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (!written) {
        write(err, "vexa html: could not write " + quoteArgument(command.name) +
                       (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) + "\n");
        return kExitWriteFailure;
    }
    return kExitAnswered;
}

}  // namespace nVexaTool
