#pragma once

#include <string>

// The texts the program shows a person are written in German, the program's
// own language, and looked up in the message catalogue by that German text.
// Stored texts (file words, layouts, journal lines) never pass through here.

namespace orv {

inline constexpr const char* TextDomain = "orvanti";

// The shown text for the German key, as Windows-1252 bytes: the translation
// of the chosen language, or the German text itself.
[[nodiscard]] std::string tr(const char8_t* german);

// tr for a German word that another language says in two ways, told apart
// by a context written out for the catalogue: trIn("im Satz", u8"Datenbank")
// is the word inside a sentence, tr(u8"Datenbank") the title.
[[nodiscard]] std::string trIn(const char* context, const char8_t* german);

// tr for texts bound for the terminal, which speaks UTF-8.
[[nodiscard]] std::string trUtf8(const char8_t* german);

// A key kept in a table built at compile time and translated when shown:
// trKey marks it for the catalogue, tr(key) translates it later.
consteval const char8_t* trKey(const char8_t* german) { return german; }

// Switches the shown texts to the catalogue of the language (an ISO code
// such as "en") under the locale folder; German needs no catalogue. False
// when the language has no sound catalogue there (none, or a damaged one),
// and the texts stay German.
[[nodiscard]] bool useLanguage(const std::string& language, const std::string& localeFolder);

// "de" until useLanguage switched to another language.
[[nodiscard]] const std::string& shownLanguage();

}  // namespace orv
