#pragma once
// IService: the marker every service interface extends, so that only services enter AllServices.

namespace game {

class IService {
public:
    virtual ~IService() = default;
};

}  // namespace game
