#pragma once
// InputControlScheme: a named set of device requirements with the binding group that goes with it.
// Read and kept so that maps round-trip; the game's own map declares none.

#include <string>
#include <vector>

namespace engine {

struct InputControlScheme {
    struct DeviceRequirement {
        std::string DevicePath;  // "<Keyboard>"
        bool IsOptional = false;
        bool IsOr = false;
    };

    std::string Name;
    std::string BindingGroup;
    std::vector<DeviceRequirement> Devices;
};

}  // namespace engine
