#pragma once
// OffMeshLinkData: the off-mesh link an agent stands on, in world space: where it was entered and
// where it leads. Valid only while NavMeshAgent::IsOnOffMeshLink() is true.

#include "engine/core/Vector3.h"

namespace engine {

struct OffMeshLinkData {
    Vector3 StartPos;
    Vector3 EndPos;
    bool Valid = false;
};

}  // namespace engine
