#pragma once
// NavMeshDebugOverlay: draws the current navigation mesh's edges (green) and its off-mesh links as
// arcs (orange) in the world, for designers checking a level (peakrun --nav-debug, or F3 in the
// window). The drawing is a tree of thin boxes under one object in the mesh's scene, rebuilt when a
// new mesh is built while the overlay is shown; it goes with the scene. Main thread only.

namespace engine {

class NavMeshDebugOverlay {
public:
    static void SetVisible(bool visible);
    static bool IsVisible();
    static void Toggle() { SetVisible(!IsVisible()); }

    // Called by the navigation system each frame: builds or drops the drawing as needed.
    static void Refresh();
    // The number of boxes drawn now (tests).
    static int PieceCount();
};

}  // namespace engine
