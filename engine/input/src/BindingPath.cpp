/*
 * Turns the text of a binding path into a device kind and control index, and the text of a
 * composite type into its kind and mode. Both parsers answer null to text they cannot accept, so
 * the caller decides what to report. Control names are matched against the tables of
 * ControlTable.cpp.
 */
#include "BindingPath.h"

#include <charconv>

#include "ControlTable.h"

namespace engine::detail {

std::optional<ControlPath> ParseControlPath(std::string_view path) {
    if (path.size() < 4 || path.front() != '<') {
        return std::nullopt;
    }
    const std::size_t close = path.find('>');
    // Only the slash right after the bracket separates device from control, so "<Gamepad>/dpad/up"
    // keeps "dpad/up" whole as the control name.
    if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') {
        return std::nullopt;
    }
    const std::optional<InputDeviceKind> device = ParseLayoutName(path.substr(1, close - 1));
    if (!device) {
        return std::nullopt;
    }
    const int control = FindControl(*device, path.substr(close + 2));
    if (control < 0) {
        return std::nullopt;
    }
    return ControlPath{*device, control};
}

std::optional<CompositePath> ParseCompositePath(std::string_view path) {
    std::string_view name = path;
    std::string_view parameters;
    if (const std::size_t open = path.find('('); open != std::string_view::npos) {
        // The closing bracket must be the last character, which also keeps the length below from
        // underflowing: "2DVector(mode=1)" has 16 characters with the bracket at 8, leaving the 6
        // of "mode=1".
        if (path.back() != ')') {
            return std::nullopt;
        }
        name = path.substr(0, open);
        parameters = path.substr(open + 1, path.size() - open - 2);
    }
    CompositePath composite;
    if (EqualsIgnoreCase(name, "2DVector") || EqualsIgnoreCase(name, "Dpad")) {
        composite.Type = CompositeType::Vector2D;
    } else if (EqualsIgnoreCase(name, "1DAxis") || EqualsIgnoreCase(name, "Axis")) {
        composite.Type = CompositeType::Axis1D;
    } else {
        return std::nullopt;
    }
    // Parameters are "key=value" pairs separated by commas; only a 2D vector's mode changes what we do.
    while (!parameters.empty()) {
        const std::size_t comma = parameters.find(',');
        std::string_view pair = parameters.substr(0, comma);
        parameters = comma == std::string_view::npos ? std::string_view{} : parameters.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        if (EqualsIgnoreCase(pair.substr(0, equals), "mode")) {
            const std::string_view value = pair.substr(equals + 1);
            int mode = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), mode);
            // from_chars stops at the first character that is no digit, so the end check is what
            // refuses "1x".
            if (error != std::errc{} || end != value.data() + value.size() || mode < 0 || mode > 2) {
                return std::nullopt;
            }
            composite.Mode = mode;
        }
    }
    return composite;
}

}  // namespace engine::detail
