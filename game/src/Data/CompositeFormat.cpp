#include "Data/CompositeFormat.h"

#include <cctype>

namespace game {

std::string CompositeFormat::Apply(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        const std::string_view inside = close == std::string_view::npos ? std::string_view{} : format.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view index = inside.substr(0, colon);
        const std::string_view pad = colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
        bool valid = !index.empty() && index.size() <= 4;
        std::size_t number = 0;
        for (char d : index) {
            valid = valid && std::isdigit(static_cast<unsigned char>(d));
            number = number * 10 + static_cast<std::size_t>(d - '0');
        }
        for (char z : pad) {
            valid = valid && z == '0';
        }
        if (!valid || number >= values.size()) {
            out += c;  // kept as written
            ++i;
            continue;
        }
        const std::string& value = values[number];
        if (value.size() < pad.size()) {
            const bool negative = !value.empty() && value[0] == '-';
            out += negative ? "-" : "";
            out.append(pad.size() - value.size(), '0');
            out += negative ? value.substr(1) : value;
        } else {
            out += value;
        }
        i = close + 1;
    }
    return out;
}

}  // namespace game
