#pragma once

// Every text a person reads or hears, in the player's language.
//
// The sources hold the English text, and it is the catalogue's key (gettext's
// msgid): a text is looked up where it is used (Tr), and marked where it
// stands in a table that is read later (N_). Sentences are whole, with named
// places ("{letters}") that Fill puts the values into, so a translator can
// order the words as the language wants; texts that depend on a number have
// the language's plural forms (TrN). The catalogues are gettext's: po/LANG.po
// in the tree, LANG/LC_MESSAGES/pravell.mo where the program finds them.
//
// Plain C++: the game's own code and the framework layer both use it.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Marks a text for the catalogue where it is not yet looked up.
#define N_(english) english

namespace text {

// The text in the player's language; the English text when the catalogue
// has none for it (or the player's language is English).
const char* Tr(const char* english);
// A text that English writes alike for two purposes, told apart by its context.
const char* TrC(const char* context, const char* english);
// The form of a text for the number n: English has two (n == 1 and the
// rest), other languages up to six, chosen by the catalogue's own rule.
const char* TrN(const char* singular, const char* plural, unsigned long n);

// A text with its named places filled: "{letters} swapped" with
// {"letters", "A and C"}. A place with no value is left as it stands. In a
// right-to-left language each value is isolated (Isolate), so that a Latin
// name, a date or a number reads in its place and in its own order.
std::string Fill(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string_view>> values);
// A piece of a mixed text set apart from its neighbours' direction (Unicode's
// first-strong isolate) in a right-to-left language; as it is otherwise.
std::string Isolate(std::string_view piece);

// The player's language, chosen once as the program starts, before any text
// is looked up, from the environment as gettext reads it: LC_ALL, else
// LC_MESSAGES, else LANG names the locale; in the C or POSIX locale the
// program speaks English, as every program does; otherwise LANGUAGE, when
// set, is the list of languages to try in order ("de:en"), else the
// locale's own. "pt_BR" falls back to "pt"; a language without a catalogue
// to the next, and at the end to English. `folders` are where the
// catalogues may be, tried in order.
void ChooseLanguage(std::initializer_list<std::string> folders);
// The catalogue's language ("de", "pt_BR"); empty for English.
const std::string& Language();
// Whether the language is written from right to left (Arabic, Hebrew, Persian, Urdu).
bool RightToLeft();

}  // namespace text
