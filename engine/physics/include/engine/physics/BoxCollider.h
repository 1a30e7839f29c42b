#pragma once
// BoxCollider: a box of `size` (metres, before the transform's scale) around `center`, turned with
// its object. Fields: isTrigger, center, size.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    void Reflect(Fields& fields) override;

protected:
    void CheckFields() override;

private:
    void DescribeShape(detail::ColliderShape& shape) const override;

    Vector3 _size = Vector3::One();
};

}  // namespace engine
