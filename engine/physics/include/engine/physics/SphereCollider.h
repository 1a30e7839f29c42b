#pragma once
// SphereCollider: a sphere of `radius` around `center`; the radius scales with the largest axis of
// the transform's scale. Fields: isTrigger, center, radius.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void Reflect(Fields& fields) override;

protected:
    void CheckFields() override;

private:
    void DescribeShape(detail::ColliderShape& shape) const override;

    float _radius = 0.5f;
};

}  // namespace engine
