#pragma once
// LayerTable (physics-private): the layer names and the collision matrix, read from
// "<assets>/Layers.json" (format in engine/physics/LayerMask.h).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
public:
    static constexpr int kCount = 32;

    // The table for the current assets root, read on first use, after Reset, or when the root changed.
    static LayerTable& Current();
    // The table as last read, without looking at the assets root (hot paths, after Current()).
    static LayerTable& Loaded();
    // Forgets the table and every runtime change to the matrix (end of a run).
    static void Reset();

    int NameToLayer(std::string_view name) const;
    const std::string& Name(int layer) const;
    bool Collides(int layerA, int layerB) const {
        return (_matrix[static_cast<std::size_t>(layerA & 31)] >> (layerB & 31) & 1u) != 0;
    }
    void SetCollides(int layerA, int layerB, bool collide);

private:
    void LoadBuiltIn();
    void LoadFile(const std::string& root);

    std::array<std::string, kCount> _names;
    std::array<std::uint32_t, kCount> _matrix{};
    std::string _root;
    bool _loaded = false;
};

}  // namespace engine
