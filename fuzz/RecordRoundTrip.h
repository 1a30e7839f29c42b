#pragma once
// The check shared by the saved-record targets: text the reader accepts must write back (ToJson) to
// text that reads back to the same text, and text it refuses must come with a reason.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Data/DataExtensions.h"
#include "FuzzSupport.h"

namespace fuzz {

template <class Record>
void CheckRecordRoundTrip(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto record = game::DataExtensions::ToDeserialized<Record>(AsText(data, size), &error);
    if (record == nullptr) {
        if (error.empty()) {
            Fail("a refused record gives no reason");
        }
        return;
    }
    const std::string written = game::DataExtensions::ToJson(*record);
    const auto again = game::DataExtensions::ToDeserialized<Record>(written, &error);
    if (again == nullptr || game::DataExtensions::ToJson(*again) != written) {
        Fail("a record the game wrote does not read back the same");
    }
}

}  // namespace fuzz
