#pragma once
// TimeSkinPanel: a skin that becomes free when a countdown of real time (_timeInMinutesToGetSkin)
// runs out. The countdown runs whenever a scene with the shop is loaded; at a scene change the time
// left is saved (whole minutes and seconds) and the next scene resumes from it, so it starts from
// the full time only when nothing was saved. When it ends the skin becomes owned quietly: not
// selected, no sound, no particles. Its text is the time left ("{00:00}{1:00}" by default).
// Fields: those of SkinPanel, "_timeInMinutesToGetSkin", "_timer" (a Timer), "_template".

#include "UI/SkinPanel.h"

namespace game {

class Timer;

class TimeSkinPanel : public SkinPanel {
public:
    ~TimeSkinPanel() override;

    void UpdateTime(const std::string& time);
    void OnTimeEnded();
    void OnBeforeSceneLoaded();

    Timer* GetTimer() const;
    std::string SkinText() const override;
    bool CanBuySkin() const override;

    void Reflect(engine::Fields& fields) override;

protected:
    void AfterInitialized() override;
    void OnPanelDestroyed() override;

private:
    void Unsubscribe();

    int _timeInMinutesToGetSkin = 10;
    engine::Ref<Timer> _timer;
    std::string _template = "{00:00}{1:00}";
    bool _isSubscribed = false;
    Timer* _subscribedTimer = nullptr;
};

}  // namespace game
