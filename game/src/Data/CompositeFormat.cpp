/*
 * Expands a template in one left-to-right pass, copying whatever is not a usable placeholder;
 * inserted arguments are not scanned again.
 */
#include "Data/CompositeFormat.h"

#include <vector>

namespace game {

std::string CompositeFormat(std::string_view format, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> args(arguments);
    std::string out;
    out.reserve(format.size() + 32);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" yields the literal text "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            // Requires one to three characters between the braces: "{123}" has close - i = 4 and
            // passes, "{}" does not.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    digits = digits && format[k] >= '0' && format[k] <= '9';
                    index = index * 10 + static_cast<std::size_t>(format[k] - '0');
                }
                // A non-digit makes index meaningless, so digits is tested first.
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace game
