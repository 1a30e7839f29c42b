#pragma once
// NotificationPanel: a pop-up that reminds the player, at intervals, that the countdown skin will
// become free. From its first frame (after one more frame) it fires its animation trigger after
// _startDelay seconds of game time (default 10) and then every _delay seconds (default 40), skipping a
// turn while an advert has paused the game. GameInformation::LastNotificationTime carries the last
// pop-up across scenes, so a new scene does not pop up again before the interval has passed. Once the
// countdown skin is owned the pop-up goes away for good. The routine runs on the shared runner and is
// stopped when the panel is destroyed.
// Fields: "_triggerName", "_timeSkinPanel", "_animator", "_startDelay", "_delay".

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace game {

class AdsPauser;
class ICoroutineRunner;
class TimeSkinPanel;

class NotificationPanel : public engine::Behaviour {
public:
    ~NotificationPanel() override;

    void OnSkinBuyed();
    TimeSkinPanel* GetTimeSkinPanel() const;
    // How many times the pop-up has fired in this panel's life.
    int Shown() const { return _shown; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitAFrameAndStart();
    static engine::Routine Remind(engine::Ref<NotificationPanel> panel);
    bool AdvertIsShowing() const;
    void Fire();
    void Stop();

    std::string _triggerName = "Show";
    engine::Ref<TimeSkinPanel> _timeSkinPanel;
    engine::Ref<engine::Animator> _animator;
    int _startDelay = 10;
    int _delay = 40;
    engine::Coroutine _coroutine;
    ICoroutineRunner* _runner = nullptr;
    engine::Ref<AdsPauser> _adsPauser;
    TimeSkinPanel* _subscribedPanel = nullptr;
    int _shown = 0;
};

}  // namespace game
