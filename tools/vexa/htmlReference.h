// The reference page of `vexa html`: every text the library lists, as one
// self-contained HTML document (style, script and data inside, nothing
// fetched), built from the listing exports each time it is asked for.
#ifndef VEXA_HTMLREFERENCE_H
#define VEXA_HTMLREFERENCE_H

#include "arguments.h"

#include <cstdint>
#include <string>

namespace nVexaTool {

// `text` with &, <, > and " written as character references.
std::string htmlEscaped(const char* text);

// An id of the page for `name`: letters, digits, '-' and '.' as they are,
// every other byte as _XX (upper-case hex), so that different names never
// share an id and none holds a blank.
std::string pageId(const char* name);

// The class part of a property name: up to its first '.', or all of it.
std::string classPart(const char* propertyName);

// `number` in hexadecimal as the tool reads it back: 0x1094, -0x80000000.
std::string hexNumber(int32_t number);

// A text as the page shows it: tab, line feed, carriage return and
// backslash as the tool writes them (\t, \n, \r, \\), marked so that they
// stand out from the text around them; an empty text says so.
std::string shownText(const char* text);

// A JSON string fit to sit inside a script element: no "</" or "<!--" can
// end or bend it.
std::string scriptJson(const char* text);

// The whole page, or "" when a listing export gave a row it counted but
// did not return (`error` says which).
std::string referencePage(std::string& error);

// `vexa html [FILE]` is runHtml (dispatch.h): the page to FILE
// (command.name), or to standard output.

}  // namespace nVexaTool

#endif
