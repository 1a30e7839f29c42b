/*
 * Turns a JSON course layout into the parts of a playable level: scene objects, a level
 * description, a route of steps through the course, and camera timelines. Generate runs a Builder,
 * which reads the pieces in order and moves a cursor forward; each piece places its objects from
 * the cursor and the last platform, and widens the bounds if it adds ground. The intro, decor and
 * kill floor come after the course because they need the finished bounds. Bot links and triggers
 * gather in a list of their own, which Assemble appends to the scene. SceneText and
 * DescriptionText then write the results as text.
 */
#include "LevelLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "Data/GuidText.h"

namespace tools {
namespace {

using Json = nlohmann::ordered_json;

// What a hero can play, with a margin: a jump flies about 7.8 m on flat ground and rises 3 m.
constexpr float kMaxGap = 5.0f;
constexpr float kMaxRise = 2.0f;
constexpr float kMaxRiseWithLongGap = 1.2f;  // over gaps above 3 m
// The bots' navigation: how high a step they walk up, and how far in from a ground's edge a link
// starts or ends (the mesh keeps about 0.6 m clear of every edge). The mesh keeps islands down to
// 0.16 m² (the default drops them below 2.56 m²), so that stepping stones are part of it.
constexpr float kBotClimb = 0.3f;
constexpr float kLinkInset = 1.0f;

// Rounds in double to three decimals, so 0.1f is written as 0.1 and not as its longer float value.
// Whole results become integers, so 2.0f is written 2 and a negative zero 0. The 1e9 limit keeps
// the cast well inside long long.
Json Number(float value) {
    const double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e9) {
        return Json(static_cast<long long>(rounded));
    }
    return Json(rounded);
}

Json Vec(float x, float y, float z) {
    return Json::array({Number(x), Number(y), Number(z)});
}

// FNV-1a over the bytes. Reading them as unsigned char gives the same hash for text beyond ASCII
// whether or not plain char is signed. Stable ids and decor placement both rest on this result, so
// any change here moves both.
std::uint64_t Fnv1a64(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Builds one level: a cursor walks along the course and each piece adds its objects, its route steps
// and its save points.
class Builder {
public:
    // Keeps references only, so the layout, the level and the error text must outlive the builder.
    Builder(const Json& layout, GeneratedLevel& level, std::string& error)
        : _layout(layout), _level(level), _error(error) {}

    // The name is read before any piece because ids and timeline paths are made from it. The steps
    // after the course have an order too: Intro, Look and KillFloor read the final bounds, and
    // Assemble comes last because it copies the object list as it stands then.
    bool Run() {
        if (!_layout.is_object()) {
            return Fail("the layout is not a JSON object");
        }
        // ReadString accepts a missing key and leaves the text alone, so the test for an empty
        // name is what catches a layout without one.
        if (!ReadString(_layout, "Name", _level.Name) || _level.Name.empty()) {
            return Fail("\"Name\" must be a non-empty text");
        }
        float number = 0;
        if (!ReadNumber(_layout, "Number", number, 0, 1, 999) || number != std::trunc(number)) {
            return Fail("\"Number\" must be a whole level number from 1");
        }
        _level.Number = static_cast<int>(number);
        const Json* course = _layout.contains("Course") ? &_layout["Course"] : nullptr;
        if (course == nullptr || !course->is_array() || course->empty()) {
            return Fail("\"Course\" must be a list of pieces");
        }
        for (std::size_t i = 0; i < course->size(); ++i) {
            _piece = i;
            const Json& piece = (*course)[i];
            std::string kind;
            if (!piece.is_object() || !ReadString(piece, "Piece", kind)) {
                return Fail("each piece is an object with a \"Piece\" name");
            }
            _pieceName = kind;
            // One comparison catches both faults: a first piece that is not a Start, and a Start
            // anywhere later. The index then picks the message.
            if ((i == 0) != (kind == "Start")) {
                return Fail(i == 0 ? "the course begins with a Start piece" : "only the first piece is a Start");
            }
            if (_finished) {
                return Fail("nothing follows the Finish piece");
            }
            if (!Piece(kind, piece)) {
                return false;
            }
        }
        if (!_finished) {
            return Fail("the course ends with a Finish piece");
        }
        // The largest index stands for no piece, so that Fail leaves out the piece prefix for
        // faults found after the course.
        _piece = std::numeric_limits<std::size_t>::max();
        return Intro() && Look() && KillFloor() && Sound() && Assemble();
    }

private:
    // Returns false in every case, so a caller can write return Fail(...) in one go. The piece
    // number in the message counts from 1.
    bool Fail(const std::string& message) {
        std::string where;
        if (_piece != std::numeric_limits<std::size_t>::max()) {
            where = "piece " + std::to_string(_piece + 1) + " (" + _pieceName + "): ";
        }
        _error = where + message;
        return false;
    }

    // False only when the key is there with something other than text. A missing key counts as
    // success and leaves out unchanged, so callers that need a value must test for it themselves.
    static bool ReadString(const Json& object, const char* key, std::string& out) {
        if (!object.contains(key)) {
            return true;
        }
        if (!object[key].is_string()) {
            return false;
        }
        out = object[key].get<std::string>();
        return true;
    }

    // A number field, `fallback` when absent; false (with the fault named) when it is not a finite
    // number within [low, high].
    bool ReadNumber(const Json& object, const char* key, float& out, float fallback, float low, float high) {
        out = fallback;
        // Indexing a const JSON object needs the key to exist, so contains has to be asked first.
        if (!object.contains(key)) {
            return true;
        }
        const Json& value = object[key];
        if (!value.is_number()) {
            return Fail("\"" + std::string(key) + "\" must be a number");
        }
        const double number = value.get<double>();
        // The range is tested on the double, before narrowing, so a huge number is refused and
        // never reaches the float cast.
        if (!std::isfinite(number) || number < low || number > high) {
            char text[96];
            std::snprintf(text, sizeof text, "\"%s\" must lie within %g..%g", key, static_cast<double>(low),
                          static_cast<double>(high));
            return Fail(text);
        }
        out = static_cast<float>(number);
        return true;
    }

    // Names match exactly, case included. A new kind of piece needs a line here and a place in the
    // message below. Each handler returns false only after the fault has been named through Fail.
    bool Piece(const std::string& kind, const Json& p) {
        if (kind == "Start") return Start(p);
        if (kind == "Platform") return Platform(p);
        if (kind == "Save") return Save();
        if (kind == "Stones") return Stones(p);
        if (kind == "Ferry") return Ferry(p);
        if (kind == "Lift") return Lift(p);
        if (kind == "Turntable") return Turntable(p);
        if (kind == "Strip") return Strip(p);
        if (kind == "Hazard") return Hazard(p);
        if (kind == "Pad") return Pad(p);
        if (kind == "Gems") return Gems(p);
        if (kind == "Detour") return Detour(p);
        if (kind == "Cutscene") return CutscenePiece(p);
        if (kind == "Finish") return Finish(p);
        return Fail("unknown piece (Start, Platform, Save, Stones, Ferry, Lift, Turntable, Strip, Hazard, Pad, "
                    "Gems, Detour, Cutscene, Finish)");
    }

    // One counter serves all prefixes, so numbers do not run on within a prefix: the Start's
    // platform is platform-1 and a ferry right after it is ferry-2. Object names built from
    // _counter must therefore be made before the next call. A piece put in early renumbers the
    // later ones, and with them the stable ids of cutscenes, which are made from this id.
    std::string NextId(const std::string& prefix) { return prefix + "-" + std::to_string(++_counter); }

    void Add(Json object) { _objects.push_back(std::move(object)); }

    // Keeps the box around all ground in x and z, but only the lowest height, which is what the
    // kill floor needs. Whatever a hero can stand on should be reported here, or decor may overlap
    // it and the kill floor may lie too high or too short.
    void Grow(float x0, float x1, float z0, float z1, float y) {
        _minX = std::min(_minX, x0);
        _maxX = std::max(_maxX, x1);
        _minZ = std::min(_minZ, z0);
        _maxZ = std::max(_maxZ, z1);
        _minY = std::min(_minY, y);
    }

    // A static platform whose top lies at y, from z0 to z1, centred on x.
    void AddPlatform(float x, float y, float z0, float z1, float width) {
        // The position is the middle of the top and the scale gives the size in metres: z0 15 and
        // z1 27 give a position z of 21 and a length of 12.
        Add(Json{{"id", NextId("platform")}, {"template", "Course/StaticPlatform"},
                 {"position", Vec(x, y, (z0 + z1) * 0.5f)}, {"scale", Vec(width, 1, z1 - z0)}});
        Grow(x - width * 0.5f, x + width * 0.5f, z0, z1, y);
        Ground(x, y, z0, z1, width);
        // From here on the cursor is the middle of the new far edge, and the _last fields describe
        // this platform for the pieces that place things on or beside it (Save, Pad, Gems, Detour,
        // Cutscene). Route steps that start from the old edge have to be added before AddPlatform
        // is called.
        _lastStart = z0;
        _lastEnd = z1;
        _lastWidth = width;
        _x = x;
        _y = y;
        _z = z1;
    }

    // Bots walk the navigation mesh, which covers the static ground. Where the course leaves the
    // ground (a gap, a rise, a ride on a moving piece) an off-mesh link leaps them from the far end
    // of the last ground to the near end of the next. Ground met by walking (no gap, a step the
    // bots can climb) needs none.
    void Ground(float x, float y, float z0, float z1, float width) {
        // _groundEnd lies inset from the edge, so adding _groundInset gives back the real edge:
        // ground ending at 12 is stored as 11 with inset 1, and a next z0 of 12 leaves a
        // difference of 0. The height is compared both ways, so a platform 2 m lower without a gap
        // still gets a link. Sideways, the two grounds must overlap by more than 1 m, since the
        // mesh keeps clear of both edges.
        const bool walkedOnto = _onGround && std::fabs(z0 - _groundEnd[2] - _groundInset) < 0.01f &&
                                std::fabs(y - _groundEnd[1]) <= kBotClimb &&
                                std::fabs(x - _groundEnd[0]) < (width + _groundWidth) * 0.5f - 1.0f;
        // Half the length is the limit for short ground, so a point never passes the middle: a 1.5
        // m stone gets an inset of 0.75, and links arrive at and leave from its centre.
        const float inset = std::min(kLinkInset, (z1 - z0) * 0.5f);
        // The first ground has nothing to be linked from. The name uses _links + 1 because AddLink
        // raises the count itself; detour links take numbers as well, so the NavLink names can
        // skip some.
        if (_hasGround && !walkedOnto) {
            AddLink("NavLink" + std::to_string(_links + 1), {_groundEnd[0], _groundEnd[1], _groundEnd[2]}, {x, y, z0 + inset});
        }
        _hasGround = true;
        _onGround = true;
        _groundEnd = {x, y, z1 - inset};
        _groundInset = inset;
        _groundWidth = width;
    }

    // Something bots cannot walk (a turntable): the next ground is linked from the last.
    void LeaveGround() { _onGround = false; }

    // Links go into _nav and not _objects, so they follow the whole course in the scene. The count
    // gives each link its id, whatever name the caller chose.
    void AddLink(const std::string& name, std::array<float, 3> from, std::array<float, 3> to) {
        const int n = ++_links;
        _nav.push_back(Json{{"id", "nav-link-" + std::to_string(n)}, {"name", name},
                            {"components", Json::array({Json{{"type", "NavMeshLink"},
                                                             {"startPoint", Vec(from[0], from[1], from[2])},
                                                             {"endPoint", Vec(to[0], to[1], to[2])}}})}});
    }

    void Step(Json step) { _route.push_back(std::move(step)); }
    void GoTo(float x, float z, float tolerance = 0.3f) {
        Step(Json{{"Do", "GoTo"}, {"X", Number(x)}, {"Z", Number(z)}, {"Tolerance", Number(tolerance)}});
    }
    void JumpTo(float x, float z, float tolerance = 0.3f) {
        Step(Json{{"Do", "JumpTo"}, {"X", Number(x)}, {"Z", Number(z)}, {"Tolerance", Number(tolerance)}});
    }
    // The platform is the name AddMover returned, and the point is an index into its _points list:
    // 0 for the near end, 1 for the far end.
    void Wait(const char* what, const std::string& platform, int point) {
        Step(Json{{"Do", what}, {"Platform", platform}, {"Point", point}});
    }

    // From the end of the last walkable piece over a gap to a landing at (x, z).
    void Cross(float toX, float landZ, bool jump) {
        // A jump takes off 0.8 m before the last edge. The cursor must still be on the old ground
        // here, so callers cross first and add the new platform afterwards.
        if (jump) {
            GoTo(_x, _z - 0.8f);
            JumpTo(toX, landZ);
        } else {
            GoTo(toX, landZ);
        }
    }

    // The separate limits on gap and rise are held by the callers' ReadNumber ranges; this refuses
    // the pairs that are too hard together. A gap of 3 with a rise of 1.5 passes, a gap of 4 with
    // the same rise does not.
    bool CheckJump(float gap, float rise) {
        if (gap > 3.0f && rise > kMaxRiseWithLongGap) {
            return Fail("a rise above 1.2 m needs a gap of at most 3 m");
        }
        return true;
    }

    bool Start(const Json& p) {
        float length = 0, width = 0;
        if (!ReadNumber(p, "Length", length, 16, 8, 200) || !ReadNumber(p, "Width", width, 6, 3, 30)) {
            return false;
        }
        // The ground begins 4 m behind the origin, so the hero start at z 2 has floor all round
        // it. The default length of 16 gives -4 to 12, and even the shortest, 8, reaches z 4.
        AddPlatform(0, 0, -4, length - 4, width);
        Add(Json{{"id", "start"}, {"template", "Course/HeroStart"}, {"position", Vec(0, 0, 2)}});
        // A text beginning with # refers to another scene object by its id, here the hero start
        // added just above.
        Add(Json{{"id", "level"}, {"name", "LevelData"},
                 {"components", Json::array({Json{{"type", "LevelData"}, {"_initialHeroPosition", "#start"}}})}});
        // Must be the first save point added, since its index is the number of save points so far,
        // and the start has to be index 0.
        AddSavePoint(0, 0, 2, true);
        // Has to stay the first step of the route: Intro inserts its own wait right behind it.
        Step(Json{{"Do", "WaitPlaying"}});
        return true;
    }

    // The scene object and the description entry are made together from the same index and
    // position, so the two cannot disagree. The stable id comes from the level name and the index,
    // so renaming the level or putting a save point in earlier changes it. The sound source it
    // refers to is added later, by Sound.
    void AddSavePoint(float x, float y, float z, bool start) {
        const int index = static_cast<int>(_savePoints.size());
        Add(Json{{"id", "save-" + std::to_string(index)},
                 {"template", start ? "Course/StartSavePoint" : "Course/SavePoint"},
                 {"name", "SavePoint" + std::to_string(index)},
                 {"position", Vec(x, y, z)},
                 {"overrides", Json{{"SaveTrigger", Json{{"_id", LevelLayout::StableId(_level.Name + "/save/" + std::to_string(index))},
                                                         {"_index", index},
                                                         {"_source", "#audio-sounds"}}}}}});
        _savePoints.push_back(Json{{"Position", Vec(x, y, z)}, {"Rotation", Vec(0, 0, 0)}});
    }

    bool Platform(const Json& p) {
        float gap = 0, length = 0, width = 0, rise = 0, shift = 0;
        // The checks run left to right and stop at the first failure, so CheckJump only sees a gap
        // and a rise that are already in range.
        if (!ReadNumber(p, "Gap", gap, 3, 0, kMaxGap) || !ReadNumber(p, "Length", length, 12, 3, 200) ||
            !ReadNumber(p, "Width", width, 5, 2, 30) || !ReadNumber(p, "Rise", rise, 0, -20, kMaxRise) ||
            !ReadNumber(p, "Shift", shift, 0, -20, 20) || !CheckJump(gap, rise)) {
            return false;
        }
        // Without a gap the route walks across, so the step must be one the bots can climb and the
        // sides must overlap by at least 1 m. Widths of 5 and 6 allow a shift of up to 4.5.
        if (gap == 0 && (rise > 0.3f || std::fabs(shift) > (width + _lastWidth) * 0.5f - 1.0f)) {
            return Fail("a platform without a gap must meet the last one (rise at most 0.3 m, overlapping)");
        }
        const float z0 = _z + gap;
        const float x = _x + shift;
        const bool jump = gap > 0 || rise > 0.3f;
        // A jump aims 1.8 m in from the new edge, a walk only 0.5 m. With the cursor at 12 and a
        // gap of 3, the route takes off at 11.2 and lands at 16.8.
        Cross(x, z0 + (jump ? 1.8f : 0.5f), jump);
        AddPlatform(x, _y + rise, z0, z0 + length, width);
        // The cursor has moved to the new platform by now, so this walks to 1 m before its far
        // edge.
        GoTo(x, _z - 1.0f);
        return true;
    }

    // Takes no fields and adds no route step, and the cursor stays where it is. A platform from 15
    // to 27 gets its save point at 18; one from 15 to 19 gets it at 17, its middle.
    bool Save() {
        if (_lastEnd - _lastStart < 2.0f) {
            return Fail("a save point needs a platform of at least 2 m before it");
        }
        // On the last platform, a little in from its start, where the route passes.
        const float z = std::min(_lastStart + 3.0f, (_lastStart + _lastEnd) * 0.5f);
        AddSavePoint(_x, _y, z, false);
        return true;
    }

    bool Stones(const Json& p) {
        float count = 0, gap = 0, size = 0, rise = 0;
        if (!ReadNumber(p, "Count", count, 3, 1, 12) || !ReadNumber(p, "Gap", gap, 3, 1, kMaxGap) ||
            !ReadNumber(p, "Size", size, 2.5f, 1.5f, 6) || !ReadNumber(p, "Rise", rise, 0, -5, 1) ||
            !CheckJump(gap, rise)) {
            return false;
        }
        // A fraction in the count is dropped. Each stone moves the cursor, so gap and rise are
        // measured from the stone before: from z 12 the defaults give stones at 15 to 17.5, 20.5
        // to 23 and 26 to 28.5, and a rise of 1 puts the third one 3 m up. The route jumps to the
        // middle of each.
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const float z0 = _z + gap;
            Cross(_x, z0 + size * 0.5f, true);
            AddPlatform(_x, _y + rise, z0, z0 + size, size);
        }
        return true;
    }

    // A waypoint platform going from `from` to `to` (each an x, y, z), ridden with waits.
    std::string AddMover(const std::string& prefix, float fx, float fy, float fz, float tx, float ty, float tz) {
        // Both points and the platform share one number, so the names must be built before NextId
        // runs again. Any prefix other than ferry is named Lift.
        const std::string id = NextId(prefix);
        const std::string name = prefix == "ferry" ? "Ferry" + std::to_string(_counter) : "Lift" + std::to_string(_counter);
        Add(Json{{"id", id + "-a"}, {"name", name + "PointA"}, {"position", Vec(fx, fy, fz)},
                 {"components", Json::array({Json{{"type", "FlyingPoint"}}})}});
        Add(Json{{"id", id + "-b"}, {"name", name + "PointB"}, {"position", Vec(tx, ty, tz)},
                 {"components", Json::array({Json{{"type", "FlyingPoint"}}})}});
        // The platform is placed on point A, and _points lists A before B; the indexes in the
        // route's waits depend on that order.
        Add(Json{{"id", id}, {"template", "Course/WaypointPlatform"}, {"name", name}, {"position", Vec(fx, fy, fz)},
                 {"overrides", Json{{"FlyingPlatform", Json{{"_points", Json::array({"#" + id + "-a", "#" + id + "-b"})}}}}}});
        // Covers the whole path with 2 m on each side for the platform itself, and the lower of
        // the two ends for the kill floor.
        Grow(std::min(fx, tx) - 2, std::max(fx, tx) + 2, std::min(fz, tz) - 2, std::max(fz, tz) + 2, std::min(fy, ty));
        return name;
    }

    bool Ferry(const Json& p) {
        float length = 0, land = 0;
        if (!ReadNumber(p, "Length", length, 16, 4, 60) || !ReadNumber(p, "Land", land, 10, 4, 100)) {
            return false;
        }
        // The platform's centre stops 2 m from the ground at either end. With the cursor at 12 and
        // the default length of 16 it travels from 14 to 30, and the landing runs from 32 to 42.
        const float from = _z + 2.0f;
        const float to = from + length;
        const std::string name = AddMover("ferry", _x, _y, from, _x, _y, to);
        // The route waits on solid ground until the ferry is at the near point, steps on, and gets
        // off only once it stands at the far one. These steps come before AddPlatform because they
        // use the old edge.
        GoTo(_x, _z - 0.7f);
        Wait("WaitArrived", name, 0);
        GoTo(_x, from);
        Wait("WaitStanding", name, 1);
        // The landing is at least 4 m wide, because the last piece may be a narrow stone, or a
        // turntable, which leaves a width of 0. The distance from the last ground makes Ground add
        // a link for the bots, who do not ride.
        AddPlatform(_x, _y, to + 2.0f, to + 2.0f + land, std::max(_lastWidth, 4.0f));
        GoTo(_x, _lastStart + 2.0f);
        GoTo(_x, _z - 1.0f);
        return true;
    }

    bool Lift(const Json& p) {
        float rise = 0, land = 0;
        if (!ReadNumber(p, "Rise", rise, 3, 1, 20) || !ReadNumber(p, "Land", land, 10, 4, 100)) {
            return false;
        }
        // Both points share this z, so the platform only goes up and down. With the cursor at 12
        // it stands at 14, and the landing starts at 16, higher by the rise.
        const float at = _z + 2.0f;
        const std::string name = AddMover("lift", _x, _y, at, _x, _y + rise, at);
        GoTo(_x, _z - 0.7f);
        Wait("WaitArrived", name, 0);
        GoTo(_x, at);
        Wait("WaitStanding", name, 1);
        AddPlatform(_x, _y + rise, at + 2.0f, at + 2.0f + land, std::max(_lastWidth, 4.0f));
        GoTo(_x, _lastStart + 2.0f);
        GoTo(_x, _z - 1.0f);
        return true;
    }

    bool Turntable(const Json& p) {
        float gap = 0, speed = 0;
        if (!ReadNumber(p, "Gap", gap, 2, 0.5f, 3.5f) || !ReadNumber(p, "Speed", speed, 45, -180, 180)) {
            return false;
        }
        // The table counts as 3.5 m from centre to edge. With the cursor at 12 and a gap of 2, the
        // centre is at 17.5, the table reaches from 14 to 21, and the jump lands at 16.5.
        const float center = _z + gap + 3.5f;
        Cross(_x, center - 1.0f, true);
        Add(Json{{"id", NextId("turntable")}, {"template", "Course/RotatingPlatform"}, {"name", "Turntable" + std::to_string(_counter)},
                 {"position", Vec(_x, _y, center)}, {"overrides", Json{{"RotatingPlatform", Json{{"_speed", Number(speed)}}}}}});
        Grow(_x - 3.5f, _x + 3.5f, center - 3.5f, center + 3.5f, _y);
        // AddPlatform is not used here, so the _last fields and the cursor are set by hand. The
        // width of 0 is what makes Pad, Gems and Detour refuse to follow a turntable directly.
        _lastStart = center - 3.5f;
        _lastEnd = center + 3.5f;
        _lastWidth = 0;  // nothing is placed on a turntable
        LeaveGround();
        _z = center + 3.5f;
        GoTo(_x, center + 1.5f, 0.4f);
        return true;
    }

    bool Strip(const Json& p) {
        float speed = 0, runOut = 0;
        if (!ReadNumber(p, "Speed", speed, 5, 1, 12) || !ReadNumber(p, "RunOut", runOut, 8, 6, 60)) {
            return false;
        }
        // The strip is its own ground, 4 m wide and 12 m long, flush with the last platform.
        const float z0 = _z;
        Add(Json{{"id", NextId("strip")}, {"template", "Course/SpeedStrip"}, {"name", "SpeedStrip" + std::to_string(_counter)},
                 {"position", Vec(_x, _y, z0 + 6.0f)}, {"overrides", Json{{"SpeedPlatform", Json{{"_speed", Number(speed)}}}}}});
        Grow(_x - 2, _x + 2, z0, z0 + 12, _y);
        // The strip registers as ground without becoming the last platform. It is flush with the
        // ground before it, so bots walk onto it without a link unless a turntable came before.
        Ground(_x, _y, z0, z0 + 12, 4);
        _z = z0 + 12.0f;
        GoTo(_x, z0 + 11.0f, 0.6f);
        // The run-out becomes the last platform, so a save point or pad that follows lands on it
        // and not on the strip. From z 12 the strip ends at 24 and the default run-out at 32.
        AddPlatform(_x, _y, _z, _z + runOut, 5);
        GoTo(_x, _z - 1.0f, 0.6f);
        return true;
    }

    bool Hazard(const Json& p) {
        float length = 0, width = 0, side = 0;
        if (!ReadNumber(p, "Length", length, 14, 8, 60) || !ReadNumber(p, "Width", width, 6, 6, 30) ||
            !ReadNumber(p, "Side", side, 1, -1, 1) || side == 0) {
            return side == 0 ? Fail("\"Side\" is 1 or -1") : false;
        }
        // Kept because AddPlatform moves _z to the far end, while the hazard is placed from the
        // near one.
        const float z0 = _z;
        AddPlatform(_x, _y, z0, z0 + length, width);
        const float mid = z0 + length * 0.5f;
        Add(Json{{"id", NextId("hazard")}, {"template", "Course/HazardVolume"},
                 {"position", Vec(_x + side * 1.5f, _y, mid)}, {"scale", Vec(2.5f, 1.5f, 3)}});
        // The route passes on the side away from the hazard. At the smallest width, 6, the path
        // 1.8 m off centre still has 1.2 m of floor beside it. With z0 12, length 14 and side 1 it
        // goes through (-1.8, 15) and (-1.8, 22) when the course is at x 0, then back to the
        // middle at 25.
        const float away = _x - side * 1.8f;
        GoTo(away, mid - 4.0f, 0.4f);
        GoTo(away, mid + 3.0f, 0.4f);
        GoTo(_x, _z - 1.0f);
        return true;
    }

    bool Pad(const Json& p) {
        float side = 0;
        // ReadNumber writes the fallback before it checks, so a Side that is out of range or not a
        // number leaves -1 here and keeps its own message. Only a 0, which lies within the range,
        // gets the message below.
        if (!ReadNumber(p, "Side", side, -1, -1, 1) || side == 0) {
            return side == 0 ? Fail("\"Side\" is 1 or -1") : false;
        }
        if (_lastWidth < 6.0f || _lastEnd - _lastStart < 4.0f) {
            return Fail("a pad needs the last platform at least 6 m wide and 4 m long");
        }
        // Sits 1.2 m in from the side edge, halfway along: on a 6 m platform with side -1 that is
        // 1.8 m left of the centre. The route has no step for it.
        Add(Json{{"id", NextId("pad")}, {"template", "Course/JumpBoostPad"},
                 {"position", Vec(_x + side * (_lastWidth * 0.5f - 1.2f), _y, (_lastStart + _lastEnd) * 0.5f)}});
        return true;
    }

    // A side ledge off the last platform, a short jump away from the route, with a row of gems on it.
    // The route does not go there: gems are the player's detour.
    bool Gems(const Json& p) {
        float side = 0, count = 0;
        if (!ReadNumber(p, "Side", side, 1, -1, 1) || side == 0 || !ReadNumber(p, "Count", count, 3, 1, 6)) {
            return side == 0 ? Fail("\"Side\" is 1 or -1") : false;
        }
        if (_lastWidth <= 0 || _lastEnd - _lastStart < 4.0f) {
            return Fail("gems need a static platform of at least 4 m before them");
        }
        const int gems = static_cast<int>(count);
        // Leaves 2 m for each gem and 1.5 m at both ends: three gems make a 7 m ledge with gems at
        // 1.5, 3.5 and 5.5.
        const float length = 2.0f * static_cast<float>(gems) + 1.0f;
        // The ledge is 2 m wide, so its near edge is 1.5 m from the platform. Beside a 6 m
        // platform at x 0 it spans 4.5 to 6.5. Neither the cursor nor the last platform changes,
        // so the course goes on from the platform, and Ground is not told, so the bots get no link
        // here.
        const float x = _x + side * (_lastWidth * 0.5f + 2.5f);
        const float mid = (_lastStart + _lastEnd) * 0.5f;
        Add(Json{{"id", NextId("gem-ledge")}, {"template", "Course/StaticPlatform"},
                 {"position", Vec(x, _y, mid)}, {"scale", Vec(2, 1, length)}});
        Grow(x - 1.0f, x + 1.0f, mid - length * 0.5f, mid + length * 0.5f, _y);
        for (int i = 0; i < gems; ++i) {
            // Counts over the whole level, not per ledge, so that ids stay unique. A gem row put
            // in earlier shifts the numbers of later gems and so their stable ids.
            const int n = _gems++;
            Add(Json{{"id", "gem-" + std::to_string(n)}, {"template", "Course/Gem"},
                     {"position", Vec(x, _y, mid - length * 0.5f + 1.5f + 2.0f * static_cast<float>(i))},
                     {"overrides", Json{{"Gem", Json{{"_id", LevelLayout::StableId(_level.Name + "/gem/" + std::to_string(n))}}}}}});
        }
        return true;
    }

    // The bots' side route: a lower ledge beside the last platform, with a link down to it and one
    // back up. A jump-down point across the platform sends each bot down with `Chance`; a go-up point
    // on the ledge sends it on to the finish. The player's route stays on the platform.
    bool Detour(const Json& p) {
        float side = 0, drop = 0, chance = 0;
        if (!ReadNumber(p, "Side", side, 1, -1, 1) || side == 0 || !ReadNumber(p, "Drop", drop, 1.5f, 1, 4) ||
            !ReadNumber(p, "Chance", chance, 0.5f, 0, 1)) {
            return side == 0 ? Fail("\"Side\" is 1 or -1") : false;
        }
        // The ledge is 8 m shorter than the platform, so 16 m leaves a ledge of at least 8 m,
        // enough for both links and the go-up trigger between them.
        if (_lastWidth <= 0 || _lastEnd - _lastStart < 16.0f) {
            return Fail("a detour needs a static platform of at least 16 m before it");
        }
        const int n = ++_detours;
        const std::string id = "detour-" + std::to_string(n);
        const std::string name = "Detour" + std::to_string(n);
        // Link ends on the platform lie 1 m in from its side, where the mesh reaches. The ledge is
        // 4 m wide with its centre 3 m out, which leaves 1 m of open space: for a 6 m platform at
        // x 0 and side 1, the edge point is at 2 and the ledge spans 4 to 8.
        const float edge = _x + side * (_lastWidth * 0.5f - 1.0f);
        const float lowX = _x + side * (_lastWidth * 0.5f + 3.0f);
        const float lowY = _y - drop;
        const float z0 = _lastStart + 5.0f;
        const float z1 = _lastEnd - 3.0f;
        const float mid = (z0 + z1) * 0.5f;
        Add(Json{{"id", id}, {"template", "Course/StaticPlatform"}, {"name", name + "Ledge"},
                 {"position", Vec(lowX, lowY, mid)}, {"scale", Vec(4, 1, z1 - z0)}});
        Grow(lowX - 2.0f, lowX + 2.0f, z0, z1, lowY);
        // Down leads onto the near end of the ledge and Up leaves from its far end, so a bot moves
        // forward along the course while it is below.
        AddLink(name + "Down", {edge, _y, z0}, {lowX, lowY, z0 + 1.5f});
        AddLink(name + "Up", {lowX, lowY, z1 - 1.5f}, {edge, _y, z1});
        // A bare marker in the middle of the ledge, which the jump-down trigger refers to as its
        // _point.
        _nav.push_back(Json{{"id", id + "-point"}, {"name", name + "Point"}, {"position", Vec(lowX, lowY, mid)}});
        // Shared start for both triggers. A centre 1 m up with a height of 2 makes the volume
        // stand on the ground; each copy then gets its own size.
        const Json trigger{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Vec(0, 1, 0)}};
        Json across = trigger;
        across["size"] = Vec(_lastWidth, 2, 1);
        // Lies 2 m before the start of the Down link and spans the platform's full width, so a bot
        // coming along the course meets it before it reaches the link. References of the form
        // #id/Type name a component on that object.
        _nav.push_back(Json{{"id", id + "-jump"}, {"name", name + "JumpDownPoint"}, {"layer", "Trigger"},
                            {"position", Vec(_x, _y, _lastStart + 3.0f)},
                            {"components", Json::array({across, Json{{"type", "NPCTriggerEnter"}},
                                                        Json{{"type", "NavMeshLinkJumpDown"}, {"_chanceToJumpDown", Number(chance)}},
                                                        Json{{"type", "JumpDownPointTrigger"},
                                                             {"_triggerEnter", "#" + id + "-jump/NPCTriggerEnter"},
                                                             {"_point", "#" + id + "-point"},
                                                             {"_jumpDown", "#" + id + "-jump/NavMeshLinkJumpDown"}}})}});
        Json onLedge = trigger;
        onLedge["size"] = Vec(4, 2, 3);
        _nav.push_back(Json{{"id", id + "-goup"}, {"name", name + "GoUpPoint"}, {"layer", "Trigger"},
                            {"position", Vec(lowX, lowY, mid)},
                            {"components", Json::array({onLedge, Json{{"type", "NPCTriggerEnter"}},
                                                        Json{{"type", "GoUpPointTrigger"},
                                                             {"_triggerEnter", "#" + id + "-goup/NPCTriggerEnter"}}})}});
        return true;
    }

    // Called by every piece that needs a cutscene. The ids are fixed, so a second manager or
    // camera would be a duplicate; the flag keeps it to one. The camera's name must match the
    // Target in AddTimeline, and it starts inactive, with an activation track over the whole
    // duration.
    void EnsureCutsceneRig() {
        if (_hasRig) {
            return;
        }
        _hasRig = true;
        Add(Json{{"id", "cutscenes"}, {"name", "CutsceneManager"},
                 {"components", Json::array({Json{{"type", "CutsceneManager"}}})}});
        Add(Json{{"id", "cutscene-camera"}, {"name", "CutsceneCamera"}, {"tag", "MainCamera"}, {"active", false},
                 {"components", Json::array({Json{{"type", "Camera"}}})}});
    }

    // A camera flight as a timeline asset; `keys` are (time, x, y, z, pitch, yaw).
    std::string AddTimeline(const std::string& suffix, float duration, const std::vector<std::array<float, 6>>& keys) {
        // The suffix must differ for each timeline in a level, or two assets share one path. The
        // asset itself is handed over through _level.Timelines, and the scene holds only the
        // returned path. Keys are written in the order given, so callers list them by time.
        const std::string path = "Timelines/" + _level.Name + suffix;
        Json keyList = Json::array();
        for (const auto& k : keys) {
            keyList.push_back(Json{{"Time", Number(k[0])}, {"Position", Vec(k[1], k[2], k[3])}, {"Rotation", Vec(k[4], k[5], 0)}});
        }
        Json asset{{"type", "TimelineAsset"}, {"Duration", Number(duration)},
                   {"Tracks", Json::array({Json{{"Kind", "Transform"}, {"Target", "CutsceneCamera"}, {"Keys", keyList}},
                                           Json{{"Kind", "Activation"}, {"Target", "CutsceneCamera"},
                                                {"Clips", Json::array({Json{{"Start", 0}, {"End", Number(duration)}}})}},
                                           Json{{"Kind", "Cue"}, {"Cues", Json::array({Json{{"Time", 0}, {"Key", "Whoosh"}}})}}})}};
        _level.Timelines.emplace_back(path, std::move(asset));
        return path;
    }

    bool CutscenePiece(const Json& p) {
        float duration = 0;
        if (!ReadNumber(p, "Duration", duration, 4, 1, 30)) {
            return false;
        }
        EnsureCutsceneRig();
        const std::string id = NextId("cutscene");
        const float z = _z;
        // _counter still holds the number NextId just gave out, so the timeline, the object's name
        // and its id all agree.
        const std::string path = AddTimeline("Look" + std::to_string(_counter), duration,
                                             {{0, _x - 6, _y + 5, z - 8, 20, 20},
                                              {duration * 0.5f, _x + 8, _y + 10, z + 8, 35, -30},
                                              {duration, _x, _y + 14, z + 26, 45, 180}});
        Add(Json{{"id", id}, {"name", "Cutscene" + std::to_string(_counter)},
                 {"components", Json::array({Json{{"type", "TimelinePlayer"}, {"_asset", path}},
                                             Json{{"type", "Cutscene"}, {"_cutscene", "#" + id + "/TimelinePlayer"},
                                                  {"_id", LevelLayout::StableId(_level.Name + "/" + id)}}})}});
        // The trigger is widened with the platform: 6 m wide gives a scale of 1.5, and 4 m or less
        // gives 1. After a Platform piece the route already stands 1 m before the end, past this
        // trigger at 3 m, so the wait below covers the flight.
        Add(Json{{"id", id + "-trigger"}, {"template", "Course/CutsceneTrigger"}, {"position", Vec(_x, _y, _lastEnd - 3.0f)},
                 {"scale", Vec(std::max(_lastWidth, 4.0f) / 4.0f, 1, 1)},
                 {"overrides", Json{{"CutsceneTrigger", Json{{"_cutscene", "#" + id + "/Cutscene"}}}}}});
        Step(Json{{"Do", "WaitNoCutscene"}});
        return true;
    }

    bool Finish(const Json& p) {
        float gap = 0, length = 0, width = 0;
        if (!ReadNumber(p, "Gap", gap, 3, 0, kMaxGap) || !ReadNumber(p, "Length", length, 16, 10, 100) ||
            !ReadNumber(p, "Width", width, 8, 6, 40)) {
            return false;
        }
        const float z0 = _z + gap;
        Cross(_x, z0 + 1.8f, gap > 0);
        AddPlatform(_x, _y, z0, z0 + length, width);
        // The line is 5 m before the platform's end, and the route runs 1 m past it. From z 12 the
        // defaults give a platform from 15 to 31, the line at 26 and a last step to 27.
        const float line = _z - 5.0f;
        Add(Json{{"id", "finish"}, {"template", "Course/Finish"}, {"position", Vec(_x, _y, line)}});
        // Kept for later: the intro flight starts here, and Assemble writes it as the bots' finish
        // position.
        _finishAt = {_x, _y, line};
        Step(Json{{"Do", "Finish"}, {"X", Number(_x)}, {"Z", Number(line + 1.0f)}});
        _finished = true;
        return true;
    }

    bool Intro() {
        if (!_layout.contains("Intro")) {
            return true;
        }
        _piece = std::numeric_limits<std::size_t>::max();
        float duration = 0;
        if (!_layout["Intro"].is_object() || !ReadNumber(_layout["Intro"], "Duration", duration, 6, 2, 30)) {
            // An empty error text means ReadNumber never ran, so the Intro was not an object;
            // otherwise its own message stands. This relies on Generate clearing the text first.
            return _error.empty() ? Fail("\"Intro\" must be an object") : false;
        }
        EnsureCutsceneRig();
        const float midZ = (_minZ + _maxZ) * 0.5f;
        const float side = std::max(_maxX - _minX, 20.0f);
        // The flight starts above and beyond the finish, swings out beside the course and ends
        // behind and above the hero start. The sideways distance counts the course as at least 20
        // m wide: with bounds of -3 to 3 the middle key is at x 15.
        const std::string path =
            AddTimeline("Intro", duration,
                        {{0, _finishAt[0], _finishAt[1] + 18, _finishAt[2] + 12, 40, 180},
                         {duration * 0.5f, _maxX + side * 0.6f, 22, midZ, 35, 250},
                         {duration, 0, 6, -9, 18, 0}});
        Add(Json{{"id", "intro"}, {"name", "IntroCutscene"},
                 {"components", Json::array({Json{{"type", "TimelinePlayer"}, {"_asset", path}},
                                             Json{{"type", "Cutscene"}, {"_cutscene", "#intro/TimelinePlayer"},
                                                  {"_playOnStart", true}, {"_id", LevelLayout::StableId(_level.Name + "/intro")}}})}});
        // Goes right after the WaitPlaying step that Start put first, because the cutscene plays
        // as the level begins and the route must not move before it ends.
        _route.insert(_route.begin() + 1, Json{{"Do", "WaitNoCutscene"}});
        return true;
    }

    bool Look() {
        if (!_layout.contains("Look")) {
            return true;
        }
        const Json& look = _layout["Look"];
        if (!look.is_object()) {
            return Fail("\"Look\" must be an object");
        }
        if (look.contains("Lighting")) {
            Json lighting = look["Lighting"];
            if (!lighting.is_object()) {
                return Fail("\"Look\".\"Lighting\" must be an object of lighting fields");
            }
            lighting["type"] = "SceneLighting";
            // Built as a new object so that type comes first in the written scene, and so that a
            // type given in the layout is dropped.
            Json component{{"type", "SceneLighting"}};
            for (const auto& [key, value] : lighting.items()) {
                if (key != "type") {
                    component[key] = value;
                }
            }
            Add(Json{{"id", "lighting"}, {"name", "Lighting"}, {"components", Json::array({component})}});
        }
        if (look.contains("Decor")) {
            const Json& decor = look["Decor"];
            if (!decor.is_array()) {
                return Fail("\"Look\".\"Decor\" must be a list of voxel model paths");
            }
            // Beside the course, alternating sides, every 9 m, outside the walkable band.
            int n = 0;
            // An empty list is allowed and places nothing; testing it in the loop condition also
            // keeps the remainder below from dividing by zero. The models repeat in order when
            // there are more places than entries.
            for (float z = _minZ + 4.0f; z < _maxZ && !decor.empty(); z += 9.0f, ++n) {
                const Json& model = decor[static_cast<std::size_t>(n) % decor.size()];
                if (!model.is_string()) {
                    return Fail("\"Look\".\"Decor\" must be a list of voxel model paths");
                }
                // A hash takes the place of random numbers, so the same layout gives the same
                // scene each time. Different bits feed the three values: 6.0 to 11.9 m outside the
                // bounds, 3.0 to 5.9 m below zero, and a turn of 0 to 359 degrees.
                const std::uint64_t h = Fnv1a64(_level.Name + std::to_string(n));
                const float side = n % 2 == 0 ? -1.0f : 1.0f;
                const float x = (side < 0 ? _minX : _maxX) + side * (6.0f + static_cast<float>(h % 60) / 10.0f);
                const float y = -3.0f - static_cast<float>((h >> 8) % 30) / 10.0f;
                Add(Json{{"id", "deco-" + std::to_string(n)}, {"name", "Decor"}, {"position", Vec(x, y, z)},
                         {"rotation", Vec(0, static_cast<float>((h >> 16) % 360), 0)}, {"scale", Vec(1.5f, 1.5f, 1.5f)},
                         {"components", Json::array({Json{{"type", "MeshRenderer"}, {"shape", "voxel"}, {"model", model}}})}});
            }
        }
        return true;
    }

    // Centred under the course, 12 m below its lowest ground and 40 m wider on every side, so that
    // a hero who leaps off the edge still falls into it.
    bool KillFloor() {
        const float cx = (_minX + _maxX) * 0.5f;
        const float cz = (_minZ + _maxZ) * 0.5f;
        Add(Json{{"id", "kill-floor"}, {"template", "Course/KillFloor"}, {"position", Vec(cx, _minY - 12.0f, cz)},
                 {"scale", Vec(_maxX - _minX + 80.0f, 4, _maxZ - _minZ + 80.0f)}});
        return true;
    }

    // The level's sound source, which the save points play through (they vanish when reached, so it
    // cannot be on them), and the setter that puts the saved volumes into the mixer.
    bool Sound() {
        const Json mixer{{"mixer", "Audio/GameMixer"}, {"group", "Sound"}};
        // This id is the one AddSavePoint writes into each save trigger, so the two must change
        // together.
        Add(Json{{"id", "audio-sounds"}, {"name", "CourseSounds"},
                 {"components", Json::array({Json{{"type", "SourceAudio"}, {"_output", mixer}}})}});
        Add(Json{{"id", "audio-settings"}, {"name", "SettingsSetter"},
                 {"components", Json::array({Json{{"type", "SettingsSetter"}, {"_mixer", "Audio/GameMixer"}}})}});
        return true;
    }

    bool Assemble() {
        Json objects = _objects;
        // The surface and everything in _nav follow the course's own objects.
        objects.push_back(Json{{"id", "nav-surface"}, {"name", "NavMeshSurface"},
                               {"components", Json::array({Json{{"type", "NavMeshSurface"}, {"minRegionArea", 0.16}}})}});
        for (const Json& object : _nav) {
            objects.push_back(object);
        }
        _level.Scene = Json{{"name", _level.Name}, {"objects", objects}};
        Json description{{"type", "LevelStaticData"}, {"LevelNumber", _level.Number}, {"Name", "Level " + std::to_string(_level.Number)},
                         {"Sprite", ""}, {"UseTimer", false}, {"OpenForAds", false}, {"OpenForGems", false},
                         {"GemsCost", 0}, {"SavePointsCount", static_cast<int>(_savePoints.size())}, {"SpawnBots", false},
                         {"BotsSpawnRange", 2}};
        // The layout may replace the defaults above or add fields. Those worked out from the
        // course are refused, since a value typed by hand could then differ from the scene. A
        // replaced field keeps its place in the order, and a new one goes to the end.
        if (_layout.contains("Description")) {
            const Json& extra = _layout["Description"];
            if (!extra.is_object()) {
                return Fail("\"Description\" must be an object of level description fields");
            }
            for (const auto& [key, value] : extra.items()) {
                if (key == "LevelNumber" || key == "SavePoints" || key == "SavePointsCount" ||
                    key == "InitialHeroPosition" || key == "FinishBotPosition" || key == "type") {
                    return Fail("\"Description\": \"" + key + "\" comes from the course itself");
                }
                description[key] = value;
            }
        }
        // Repeats the position Start gives the hero start object, so a change to one needs the
        // same change in the other.
        description["InitialHeroPosition"] = Json{{"Position", Vec(0, 0, 2)}, {"Rotation", Vec(0, 0, 0)}};
        description["FinishBotPosition"] = Vec(_finishAt[0], _finishAt[1], _finishAt[2]);
        description["SavePoints"] = _savePoints;
        _level.Description = std::move(description);
        _level.Route = Json{{"Level", _level.Number}, {"Steps", _route}};
        return true;
    }

    const Json& _layout;
    GeneratedLevel& _level;
    std::string& _error;
    std::size_t _piece = 0;
    std::string _pieceName;
    Json _objects = Json::array();
    Json _route = Json::array();
    Json _savePoints = Json::array();
    int _counter = 0;
    int _gems = 0;
    // The cursor: the centre of the far edge of the last piece on the course, at the height of its
    // top.
    float _x = 0, _y = 0, _z = 0;
    float _lastStart = 0, _lastEnd = 0, _lastWidth = 0;
    // Start at 0, so the bounds include the origin, where the first platform lies anyway.
    float _minX = 0, _maxX = 0, _minZ = 0, _maxZ = 0, _minY = 0;
    std::array<float, 3> _finishAt{0, 0, 0};
    bool _finished = false;
    bool _hasRig = false;
    // Navigation (appended after the course, so the course's own objects keep their order).
    Json _nav = Json::array();
    int _links = 0;
    int _detours = 0;
    // _hasGround says that some ground exists to link from; _onGround says that the last piece was
    // ground, which a turntable makes false until the next ground.
    bool _hasGround = false;
    bool _onGround = false;
    // Where the next link starts: the middle of the last ground's far end, already moved in by
    // _groundInset.
    std::array<float, 3> _groundEnd{0, 0, 0};
    float _groundInset = 0;
    float _groundWidth = 0;
};

// Compact JSON with a space after each colon and comma, as content files are written by hand.
std::string Compact(const Json& value) {
    // Goes down through objects and lists and leaves plain values to dump. Keys pass through dump
    // as well, so quotes and special characters in them are escaped.
    if (value.is_object()) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            text += (first ? "" : ", ") + Json(key).dump() + ": " + Compact(item);
            first = false;
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            text += (i ? ", " : "") + Compact(value[i]);
        }
        return text + "]";
    }
    return value.dump();
}

}  // namespace

// Clears both outputs first, so nothing of an earlier run remains. Use the level only when this
// returns true: a failure part of the way can leave it partly filled. Errors thrown by the JSON
// library while building become a false result with a message.
bool LevelLayout::Generate(const nlohmann::ordered_json& layout, GeneratedLevel& level, std::string& error) {
    level = GeneratedLevel{};
    error.clear();
    try {
        return Builder(layout, level, error).Run();
    } catch (const nlohmann::json::exception& e) {
        error = std::string("the layout cannot be read: ") + e.what();
        return false;
    }
}

// Writes one object per line, so a change to one object shows as one changed line. The scene must
// have both name and objects, as Assemble makes it, because a const lookup needs the keys to
// exist.
std::string LevelLayout::SceneText(const nlohmann::ordered_json& scene) {
    std::string text = "{\n  \"name\": " + scene["name"].dump() + ",\n  \"objects\": [\n";
    const auto& objects = scene["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        text += "    " + Compact(objects[i]) + (i + 1 < objects.size() ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}

// Writes one top-level field per line, with nested values in dump's form, which has no spaces,
// unlike the scene text.
std::string LevelLayout::DescriptionText(const nlohmann::ordered_json& description) {
    std::string text = "{\n";
    bool first = true;
    for (const auto& [key, value] : description.items()) {
        text += first ? "" : ",\n";
        text += "  " + nlohmann::ordered_json(key).dump() + ": " + value.dump();  // as `collect` writes them
        first = false;
    }
    return text + "\n}\n";
}

// Two hashes of the seed, the second with a # added, fill the two halves of the id. The same seed
// gives the same id on every run, so the seed texts used by the pieces must stay as they are if
// existing ids are to remain valid.
std::string LevelLayout::StableId(const std::string& seed) {
    return game::GuidText(Fnv1a64(seed), Fnv1a64(seed + "#"));
}

}  // namespace tools
