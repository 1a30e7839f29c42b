#pragma once
// GetNextStringList: the string form of GetNextList (bot nicknames, chat phrases).

#include <string>

#include "StaticData/GetNextList.h"

namespace game {

class GetNextStringList : public GetNextList<std::string> {};

}  // namespace game
