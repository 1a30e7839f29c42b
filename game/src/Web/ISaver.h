#pragma once
// ISaver: what the save store asks to persist it. The store calls Save(false) after every integer
// write; the loader component implements it by writing the whole store to the preferences store.

namespace game {

class ISaver {
public:
    virtual ~ISaver() = default;
    // `saveWithoutConditions` is passed on for savers that throttle; the store always passes false.
    virtual void Save(bool saveWithoutConditions) = 0;
};

}  // namespace game
