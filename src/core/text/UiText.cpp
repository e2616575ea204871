/*
 * Sends each user-facing text through one process-wide translator function, or returns it
 * unchanged when none is installed. It also fills numbered placeholders so that a translation can
 * reorder its parts. SetUiTextTranslator replaces the function that UiText and UiTextOf read.
 */
#include "text/UiText.h"

#include <utility>

namespace ferrolens {
namespace {

// Set once at start-up, before drawing starts on other threads; read-only afterwards.
UiTextTranslator& Translator()
{
    static UiTextTranslator translator;
    return translator;
}

}  // namespace

void SetUiTextTranslator(UiTextTranslator translator)
{
    Translator() = std::move(translator);
}

std::string UiText(const char* context, const char* source)
{
    const UiTextTranslator& translator = Translator();
    return translator ? translator(context, source) : std::string(source);
}

std::string UiTextOf(const char* context, std::string_view source)
{
    // The translator takes a zero-terminated text, so the view is copied into a string first.
    const std::string text(source);
    return UiText(context, text.c_str());
}

std::string UiFormat(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // For example, "%2 of %1" with {"x","y"} gives "y of x". A "%0", or a number past the
            // arguments, falls through and is copied as written.
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                text += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace ferrolens
