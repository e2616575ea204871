#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ferrolens {

// Texts of the core that reach the user (chart titles, printed labels, the control panel's
// code texts, file messages) pass through here, so that a front end with translations shows
// them in its language. Without a translator every text stays as written; the command-line
// tool and the English edition install none.
using UiTextTranslator = std::function<std::string(const char* context, const char* source)>;

// Installed once at start, before anything is drawn; an empty function restores the written texts.
void SetUiTextTranslator(UiTextTranslator translator);

// The translation of a literal text; the call itself marks the text for translation.
std::string UiText(const char* context, const char* source);
// The translation of a text kept elsewhere, where UiTextNoop marked it (table entries,
// stored names such as the print settings' title items).
std::string UiTextOf(const char* context, std::string_view source);
// Marks a literal for translation where it is defined; the written text is what stays.
constexpr const char* UiTextNoop(const char* /*context*/, const char* source) { return source; }

// `pattern` with %1 ... %9 replaced by the arguments, so that a translation can put the
// parts in its own order. Other "%" signs stay as they are.
std::string UiFormat(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace ferrolens
