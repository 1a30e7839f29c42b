#pragma once
// CapsuleCollider: a capsule around `center` along a local axis (`direction`: 0 = X, 1 = Y, 2 = Z),
// `height` long end to end (at least 2 × radius), turned with its object. The height scales with that
// axis of the transform's scale, the radius with the larger of the other two.
// Fields: isTrigger, center, radius, height, direction.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    static constexpr int XAxis = 0;
    static constexpr int YAxis = 1;
    static constexpr int ZAxis = 2;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int axis);

    void Reflect(Fields& fields) override;

protected:
    void CheckFields() override;

private:
    void DescribeShape(detail::ColliderShape& shape) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = YAxis;
};

}  // namespace engine
