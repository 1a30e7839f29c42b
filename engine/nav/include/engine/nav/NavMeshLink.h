#pragma once
// NavMeshLink: an off-mesh link authored in a scene, joining two points of the navigation mesh that
// walking cannot join (a gap to leap, a ledge to drop from). `startPoint` and `endPoint` are in the
// object's local space; each end must lie on the mesh within `width` / 2 horizontally (at least one
// cell). One-way unless `bidirectional`. The surface reads links when it builds the mesh.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

class NavMeshLink final : public Behaviour {
public:
    Vector3 StartPoint() const { return _startPoint; }
    Vector3 EndPoint() const { return _endPoint; }
    Vector3 WorldStart() const;
    Vector3 WorldEnd() const;
    float Width() const { return _width; }
    bool Bidirectional() const { return _bidirectional; }
    // Read when a surface builds its mesh: change links before that (or build again).
    void SetPoints(Vector3 startPoint, Vector3 endPoint) {
        _startPoint = startPoint;
        _endPoint = endPoint;
    }
    void SetWidth(float width) { _width = width; }
    void SetBidirectional(bool bidirectional) { _bidirectional = bidirectional; }

    void Reflect(Fields& fields) override;

private:
    Vector3 _startPoint;
    Vector3 _endPoint{0, 0, 1};
    float _width = 2.0f;
    bool _bidirectional = false;
};

}  // namespace engine
